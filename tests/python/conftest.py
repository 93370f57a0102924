import csv
import io
import os
import subprocess

import numpy as np
import pytest


@pytest.fixture(scope="session")
def calc():
    """Runs vaporin-calc --batch --precision full on rows of two quantities; gives the eight
    columns as float64 arrays (NaN for an empty cell) and the statuses."""
    program = os.environ["VAPORIN_CALC"]

    def run(first, second, a, b, pressure, units=None):
        options = ["--batch", "--precision", "full", "--pressure", f"{pressure!r}Pa"]
        for kind, unit in (units or {}).items():
            options += ["--" + kind.replace("_", "-"), unit]
        rows = "".join(f"{x!r},{y!r}\n" for x, y in zip(a, b))
        done = subprocess.run([program, *options], input=f"{first},{second}\n{rows}",
                              capture_output=True, text=True, check=True)
        table = list(csv.reader(io.StringIO(done.stdout)))
        header, body = table[0], table[1:]
        columns = {name: np.array([float(row[i]) if row[i] else np.nan for row in body])
                   for i, name in enumerate(header[:-1])}
        columns["status"] = np.array([row[-1] for row in body])
        return columns

    return run


def same_bits(a, b):
    """Equal to the last bit, NaN where the other is NaN."""
    a = np.asarray(a, dtype=np.float64)
    b = np.asarray(b, dtype=np.float64)
    return a.shape == b.shape and np.array_equal(a.view(np.int64), b.view(np.int64)) or (
        np.array_equal(np.isnan(a), np.isnan(b))
        and np.array_equal(a[~np.isnan(a)].view(np.int64), b[~np.isnan(b)].view(np.int64)))
