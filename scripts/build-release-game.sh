#!/usr/bin/env bash
# Builds the optimised game executable (nothing else), which the window test plays.
# Usage: scripts/build-release-game.sh [BUILD_DIR]   (default: build/release, the release preset)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/release}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  if [ "$(realpath -m "$dir")" != "$(realpath -m build/release)" ]; then
    echo "build-release-game: $dir is not a configured build" >&2
    exit 1
  fi
  cmake --preset release
fi
cmake --build "$dir" --target marbletrail -j "${MT_BUILD_JOBS:-$(nproc)}"
