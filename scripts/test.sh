#!/usr/bin/env bash
# Builds everything with the sanitizer preset, and the optimised game for the window test, and
# runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
cmake --preset dev
cmake --build --preset dev -j "$jobs"
MT_BUILD_JOBS=$jobs bash scripts/build-release-game.sh
ctest --preset dev -j "$jobs"
