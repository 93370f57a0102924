#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised build), reporting medians of repeated runs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
cmake --preset default
cmake --build --preset default --target engine_bench verdict_bench window_bench chart_bench processes_bench cli_bench margin_audit worst_case_search array_bench _vaporin
for bench in engine_bench verdict_bench window_bench chart_bench processes_bench cli_bench; do
  build/default/bench/$bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true "$@"
done
# The Python module against the engine's own loop and PsychroLib, rounds alternating.
PYTHONPATH=build/default/python /usr/bin/python3 bench/python_bench.py build/default/bench/array_bench 10
# The margin factors' evidence: each probe's worst rounding error over a million points per row.
build/default/bench/margin_audit
# Each code's slowest realistic state, two seconds of search per code.
build/default/bench/worst_case_search
