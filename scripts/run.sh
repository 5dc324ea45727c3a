#!/usr/bin/env bash
# Installs what the game needs to build and run (nothing of the tests), builds the release game
# and nothing else, and opens it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target marbletrail -j "$(nproc)"
exec ./build/release/marbletrail "$@"
