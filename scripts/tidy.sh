#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the sources, several files at once, with the
# dev build's compile commands. CI runs it over the whole tree (about 14 minutes on two cores).
# Usage: scripts/tidy.sh [FILE...]   (default: every file in build/dev/compile_commands.json)
# Set MT_TIDY_JOBS to choose how many run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
db=build/dev/compile_commands.json
[ -f "$db" ] || cmake --preset dev >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" | sort -u)
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Each file's findings go to a file of their own; a header's appear once per file including it.
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${MT_TIDY_JOBS:-$(nproc)}" sh -c '
  clang-tidy -p build/dev --quiet --warnings-as-errors="*" \
    --extra-arg=-Wno-unknown-warning-option "$2" >"$1/$(echo "$2" | md5sum | cut -c1-16).log" 2>&1 \
    || echo "$2" >>"$1/failed"' sh "$out"
# Print each finding once: a finding is its first line and the lines up to the next finding.
cat "$out"/*.log | awk '
  / (warning|error): / { key = $0; show = !seen[key]++ }
  /^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$/ || /^Suppressed [0-9]+ warnings/ ||
    /^Use -header-filter=/ || /^[0-9]+ warnings? treated as errors?$/ { next }
  key != "" && show { print }'
if [ -f "$out/failed" ]; then
  echo "tidy: findings in $(sort -u "$out/failed" | wc -l) of ${#files[@]} files" >&2
  exit 1
fi
echo "tidy: ${#files[@]} files clean"
