#!/usr/bin/env bash
# The balance lab for the computer strengths: N simulated matches with the given strengths
# (seat 0 first), split over J processes with consecutive seeds, and the summed win table.
#   bash scripts/ai-strengths.sh [LEVELS] [N] [J] [SEED] [GAME]
# e.g. bash scripts/ai-strengths.sh hard,normal,normal,normal 1000 8
# LOOK_AHEAD=N in the environment passes --look-ahead N (a Hard seat's play-outs).
set -euo pipefail
levels="${1:-hard,normal,normal,normal}"
n="${2:-1000}"
jobs="${3:-$(nproc)}"
seed="${4:-1}"
game="${5:-$(dirname "$0")/../build/release/marbletrail}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
per=$(( (n + jobs - 1) / jobs ))
start=0
j=0
while [ "$start" -lt "$n" ]; do
  count=$(( n - start < per ? n - start : per ))
  "$game" --headless --simulate "$count" --seed $(( seed + start )) --levels "$levels" \
    ${LOOK_AHEAD:+--look-ahead "$LOOK_AHEAD"} \
    > "$out/$j.out" 2> "$out/$j.err" &
  start=$(( start + count ))
  j=$(( j + 1 ))
done
wait
python3 - "$out" "$levels" <<'PY'
import glob, re, sys
out, levels = sys.argv[1], sys.argv[2].split(',')
wins = [0, 0, 0, 0]; finished = 0; matches = 0
decisions = 0; total_ms = 0.0; slowest = 0.0; late = 0; without = 0
for f in glob.glob(out + '/*.out'):
    for line in open(f):
        m = re.match(r'summary matches (\d+) finished (\d+)', line)
        if m: matches += int(m[1]); finished += int(m[2])
        m = re.match(r'strengths wins s0 \w+ (\d+) s1 \w+ (\d+) s2 \w+ (\d+) s3 \w+ (\d+)', line)
        if m: wins = [w + int(x) for w, x in zip(wins, m.groups())]
for f in glob.glob(out + '/*.err'):
    for line in open(f):
        m = re.match(r'look-ahead decisions (\d+) mean ([\d.]+) ms slowest ([\d.]+) ms out of time (\d+)', line)
        if m:
            d = int(m[1]); decisions += d; total_ms += d * float(m[2])
            slowest = max(slowest, float(m[3])); late += int(m[4])
        m = re.search(r'(\d+) more with nothing to weigh', line)
        if m: without += int(m[1])
print(f'matches {matches} finished {finished}')
for s in range(4):
    share = 100.0 * wins[s] / finished if finished else 0.0
    print(f'seat {s} {levels[s]:6} wins {wins[s]:5} ({share:.1f}%)')
if decisions or without:
    mean = total_ms / decisions if decisions else 0.0
    print(f'look-ahead decisions {decisions} mean {mean:.1f} ms slowest {slowest:.1f} ms out of time {late}; '
          f'{without} more with nothing to weigh')
PY
