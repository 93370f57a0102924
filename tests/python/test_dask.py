"""A million states on a Dask cluster of two worker processes, the same as in one process."""
import numpy as np
import pandas as pd
import pytest

import vaporin

dask_dataframe = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")

ROWS = 1_000_000


def test_a_local_cluster_of_two_processes_solves_a_million_rows_as_one_process(tmp_path):
    random = np.random.default_rng(1)
    path = tmp_path / "trend.csv"
    frame = pd.DataFrame({"db": np.round(random.uniform(-10.0, 45.0, ROWS), 2),
                          "rh": np.round(random.uniform(5.0, 100.0, ROWS), 1)})
    frame.to_csv(path, index=False)
    alone = vaporin.solve_frame(pd.read_csv(path), inputs=("db", "rh"))

    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster):
        rows = dask_dataframe.read_csv(path, blocksize=2_000_000)
        assert rows.npartitions >= 4
        solved = rows.map_partitions(vaporin.solve_frame, inputs=("db", "rh")).compute()

    solved = solved.reset_index(drop=True)
    assert len(solved) == ROWS
    pd.testing.assert_frame_equal(solved, alone, check_exact=True)
    assert (solved["status"] == "ok").all()
