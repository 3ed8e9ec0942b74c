#!/usr/bin/env bash
# Installs what is missing, builds Vesperline with its reference data and runs every test:
# the offscreen suites, the checks of the built databases and the desktop smoke test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
