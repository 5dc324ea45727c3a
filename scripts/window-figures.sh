#!/usr/bin/env bash
# The window's figures beside the bare window's, measured in one run: RUNS interleaved runs of
# the game's first screen, the bare window and the bare window drawing one picture, then the
# medians and the game's ratios to both. Then the processor time the game takes over 10 s while
# it waits for the person's first move of a match.
#
#   bash scripts/window-figures.sh [BUILD_DIR] [RUNS] [EARLIER_GAME]   (default build/release, 10)
#
# EARLIER_GAME, a copy of the game's executable from before a change (kept beside the new one so
# it finds the same content), joins the interleaved runs as the column "earlier".
# Without a display it starts a virtual one (xvfb-run). The profile is a throw-away one.
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
earlier=${3:-}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"; fi
game="$build/marbletrail"
bare="$build/mt_bare_window"
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
out=$(mktemp)
trap 'rm -rf "$XDG_DATA_HOME" "$out"' EXIT

for _ in $(seq "$runs"); do
    echo "game $("$game" --frame-stats --frames 300 2>&1 >/dev/null | grep first-frame)" >>"$out"
    echo "bare $("$bare" 300 2>&1 >/dev/null | grep first-frame)" >>"$out"
    echo "picture $("$bare" 300 --picture 2>&1 >/dev/null | grep first-frame)" >>"$out"
    if [ -n "$earlier" ]; then
        echo "earlier $("$earlier" --frame-stats --frames 300 2>&1 >/dev/null | grep first-frame)" >>"$out"
    fi
done

python3 - "$out" <<'EOF'
import re, statistics, sys
runs = {}
for line in open(sys.argv[1]):
    kind = line.split()[0]
    for m in re.finditer(r'([a-z0-9-]+) ([0-9.]+) (?:ms|MB)', line):
        runs.setdefault(kind, {}).setdefault(m.group(1), []).append(float(m.group(2)))
has_earlier = 'earlier' in runs
head = f"{'median of runs':20} {'game':>9} {'bare':>9} {'picture':>9} {'game/bare':>10} {'game/picture':>13}"
if has_earlier:
    head += f" {'earlier':>9} {'earlier/bare':>13}"
print(head)
ratio = lambda x, y: f"{x / y:.2f}" if y else "-"
for key in ['first-frame', 'peak-rss', 'median', 'p99', 'worst', 'worst-of-first-120', 'cpu-per-frame']:
    g, b, p = (statistics.median(runs[k][key]) for k in ('game', 'bare', 'picture'))
    line = f"{key:20} {g:9.2f} {b:9.2f} {p:9.2f} {ratio(g, b):>10} {ratio(g, p):>13}"
    if has_earlier:
        e = statistics.median(runs['earlier'][key])
        line += f" {e:9.2f} {ratio(e, b):>13}"
    print(line)
EOF

# Waiting for a move: a match of map 0 with the person's seat, its first prompt on screen.
"$game" --map 0 >/dev/null 2>&1 &
pid=$!
sleep 8
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
sleep 10
t1=$(ticks)
kill "$pid"
wait "$pid" 2>/dev/null || true
python3 -c "print(f'idle at the first prompt: {($t1 - $t0) / $(getconf CLK_TCK) / 10 * 100:.1f}% of a core over 10 s')"
