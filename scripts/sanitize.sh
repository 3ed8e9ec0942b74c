#!/usr/bin/env bash
# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer (`asan`),
# then every fuzz target for a bounded time under libFuzzer (`fuzz`); with an argument, only
# that part. Both use one clang tree, compiled once: the libraries carry the fuzzers'
# coverage instrumentation, which the suite does not mind. The tree reuses the reference
# databases of the ci tree (built there first when they are missing) instead of building them
# twice.
set -euo pipefail
cd "$(dirname "$0")/.."
part=${1:-all}
scripts/install-deps.sh --test
cmake --preset asan
if [ "$part" = all ] || [ "$part" = asan ]; then
    if [ ! -f build/ci/share/vesperline/sermon.mdb ]; then
        cmake --preset ci
        cmake --build --preset ci --target reference_data
    fi
    cmake --build --preset asan
    ctest --preset asan
fi
if [ "$part" = all ] || [ "$part" = fuzz ]; then
    cmake --build --preset fuzz
    ctest --preset fuzz
fi
