#!/usr/bin/env bash
# Writes the game's screenshots for its software-centre listing, taken by the game itself in a
# virtual screen at the design size, in each of its languages: OUTDIR/menu-LANG.png and
# OUTDIR/match-LANG.png (the menu, and a match of the first map under way) for LANG en and id.
# Usage: scripts/screenshots.sh GAME OUTDIR
set -euo pipefail
game=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mt-shots-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
command -v xvfb-run >/dev/null || {
  echo "screenshots: xvfb-run is missing (scripts/install-deps.sh test installs it)" >&2
  exit 1
}
shoot() {
  local name=$1
  shift
  SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' "$game" --profile "$scratch/p.db" \
    --draw-shots-only --screenshot "$out/$name.png" "$@" >"$scratch/log" 2>&1 ||
    { echo "screenshots: $name failed: $(tail -n 3 "$scratch/log")" >&2; exit 1; }
}
for lang in en id; do
  shoot "menu-$lang" --lang "$lang" --scene menuscreen --frames 90
  shoot "match-$lang" --lang "$lang" --map 0 --frames 1500
done
echo "screenshots: $(ls "$out" | tr '\n' ' ')"
