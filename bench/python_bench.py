#!/usr/bin/python3
"""The Python module against its yardsticks, in one run: a million dry bulb + relative humidity
pairs (-10 to 45 °C, 5 to 100 %) solved by vaporin.solve on one thread and on two, against the
engine's own C++ loop over pairs drawn alike and PsychroLib's CalcPsychrometricsFromRelHum
(bench/array_bench). Medians of repeated runs, as ratios.

    PYTHONPATH=build/default/python bench/python_bench.py build/default/bench/array_bench [runs]
"""
import json
import statistics
import subprocess
import sys
import time

import numpy as np

import vaporin

PAIRS = 1_000_000


def module_seconds(dry_bulbs, humidities, threads):
    start = time.perf_counter()
    vaporin.solve(db=dry_bulbs, rh=humidities, threads=threads)
    return time.perf_counter() - start


def yardstick_seconds(program):
    """One run of each yardstick, seconds by name."""
    done = subprocess.run([program, "--benchmark_format=json"], capture_output=True, text=True,
                          check=True)
    return {row["run_name"]: row["real_time"] / 1000.0  # ms
            for row in json.loads(done.stdout)["benchmarks"]}


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    random = np.random.default_rng(1)
    dry_bulbs = random.uniform(-10.0, 45.0, PAIRS)
    humidities = random.uniform(5.0, 100.0, PAIRS)
    # Rounds of all five alternate, so that a busy moment of the machine falls on each alike.
    rounds = []
    for _ in range(runs):
        yard = yardstick_seconds(program)
        rounds.append((module_seconds(dry_bulbs, humidities, 1),
                       module_seconds(dry_bulbs, humidities, 2),
                       yard["BM_EngineLoop/1/real_time"], yard["BM_EngineLoop/2/real_time"],
                       yard["BM_PsychroLibFromRelHum/real_time"]))
    one, two, engine, engine_two, psychrolib = (statistics.median(column)
                                                for column in zip(*rounds))
    per_state = lambda seconds: f"{seconds / PAIRS * 1e6:.2f} µs"
    print(f"medians of {runs} runs of {PAIRS:,} pairs")
    print(f"vaporin.solve, 1 thread    {per_state(one)}  {PAIRS / one:,.0f} states/s per core")
    print(f"vaporin.solve, 2 threads   {per_state(two)}  {one / two:.2f}x one thread")
    print(f"engine loop, 1 thread      {per_state(engine)}  module {one / engine:.2f}x")
    print(f"engine loop, 2 threads     {per_state(engine_two)}  {engine / engine_two:.2f}x one")
    print(f"PsychroLib from RH         {per_state(psychrolib)}  module {one / psychrolib:.2f}x")


if __name__ == "__main__":
    main()
