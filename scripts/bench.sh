#!/usr/bin/env bash
# Installs what is missing, builds the release benchmarks with the reference data and runs
# every figure beside its floor, printing one table: the ratios with their quartiles, the goals
# and whether each is met, with the date, the machine and its load (also written to
# build/bench/bench-results.md, with the raw times beside it as .json).
# Options go to bench/run_benchmarks.py, e.g. --runs 21, --rows save, --only launch, or
# --readme to put the table of a full run into bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --preset bench
cmake --build --preset bench
exec python3 bench/run_benchmarks.py build/bench --out build/bench/bench-results.md "$@"
