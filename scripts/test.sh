#!/usr/bin/env bash
# Builds everything with the sanitizer preset, and the optimised game for the window test, and
# runs the whole test suite; then the optimised build's own test program, in the same shards, so
# a test that passes in only one of the two builds is caught.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
cmake --preset dev
cmake --build --preset dev -j "$jobs"
MT_BUILD_JOBS=$jobs bash scripts/build-release-game.sh
ctest --preset dev -j "$jobs"
cmake --preset release -DMT_BUILD_TESTS=ON >/dev/null
cmake --build --preset release -j "$jobs" --target mt_tests
# The window test and the installed game ran above, on this very game.
ctest --preset release -j "$jobs" -R '^mt_tests\.shard'
