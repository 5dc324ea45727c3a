#!/usr/bin/env bash
# The window's figures beside the bare window's, measured in one run: RUNS interleaved runs of
# the game's first screen, the bare window and the bare window drawing one picture, then the
# medians and the game's ratios to both. Then STAGE_RUNS runs of a whole campaign stage played by
# the autopilot (menu, character selection, loading, storyline, match, result; about 80 s each):
# its frame figures, each scene's build time and the time of the frame it came in, each scene's
# own frame figures (the match apart from the menus) and the frames over twice the 60 Hz budget
# with where their time went (step, drawing, presenting). Then, with MATCHES, one run of that
# many campaign stages in one process (the person's turns rushed, about 70 s a stage): the memory
# held at each result screen, to show whether it grows from match to match, and the run's peak.
# Then the processor time the game takes over 10 s while it waits for the person's first move of
# a match.
#
#   bash scripts/window-figures.sh [BUILD_DIR] [RUNS] [EARLIER_GAME] [STAGE_RUNS] [MATCHES]
#                                  (default build/release, 10, none, 3, 0; 0 skips them)
#
# EARLIER_GAME, a copy of the game's executable from before a change (kept beside the new one so
# it finds the same content), joins the interleaved runs as the column "earlier".
# Without a display it starts a virtual one (xvfb-run). The profile is a throw-away one.
set -euo pipefail
build=${1:-build/release}
runs=${2:-10}
earlier=${3:-}
stageRuns=${4:-3}
matches=${5:-0}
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

# A whole campaign stage, each run on a fresh profile, the earlier game's runs between the game's.
stages=$(mktemp)
trap 'rm -rf "$XDG_DATA_HOME" "$out" "$stages"' EXIT
stage() {
    local exe=$1 kind=$2 home
    home=$(mktemp -d)
    XDG_DATA_HOME=$home "$exe" --frame-stats --autopilot --campaign --stages 1 2>&1 >/dev/null |
        grep -E '^(frames|scene-build|scene-frames|slow-frame) ' | sed "s/^/$kind /" >>"$stages" || true
    echo "$kind end" >>"$stages"
    rm -rf "$home"
}
for _ in $(seq "$stageRuns"); do
    stage "$game" game
    if [ -n "$earlier" ]; then stage "$earlier" earlier; fi
done
if [ "$stageRuns" -gt 0 ]; then
    python3 - "$stages" <<'EOF'
import re, statistics, sys
frames, builds, order = {}, {}, []
scenes, scene_order, slow, slow_runs = {}, [], {}, {}
for line in open(sys.argv[1]):
    kind, what, rest = (line.rstrip('\n') + ' ').split(' ', 2)
    if what == 'end':
        slow_runs.setdefault(kind, []).append(slow.pop(kind, []))
        continue
    if what == 'scene-frames':
        m = re.match(r'([0-9]+) median ([0-9.]+) ms p99 ([0-9.]+) ms worst ([0-9.]+) ms '
                     r'cpu-per-frame ([0-9.]+) ms (.*)', rest.strip())
        name = m.group(6)
        if name not in scene_order:
            scene_order.append(name)
        cells = scenes.setdefault(kind, {}).setdefault(name, [[], [], [], [], []])
        for i in range(5):
            cells[i].append(float(m.group(i + 1)))
        continue
    if what == 'slow-frame':
        m = re.match(r'([0-9]+) ([0-9.]+) ms step ([0-9.]+) ms draw ([0-9.]+) ms present '
                     r'([0-9.]+) ms painted ([0-9]+) texts ([0-9]+)'
                     r'(?: step-cpu ([0-9.]+) ms waits ([0-9]+) preempted ([0-9]+))? (.*)',
                     rest.strip())
        slow.setdefault(kind, []).append(m.groups())
        continue
    if what == 'frames':
        for m in re.finditer(r'([a-z0-9-]+) ([0-9.]+) (?:ms|MB)', rest):
            frames.setdefault(kind, {}).setdefault(m.group(1), []).append(float(m.group(2)))
    else:
        m = re.match(r'([0-9.]+) ms frame (-?[0-9.]+) ms (.*)', rest.strip())
        name = m.group(3)
        if name not in order:
            order.append(name)
        b = builds.setdefault(kind, {}).setdefault(name, ([], []))
        b[0].append(float(m.group(1)))
        if float(m.group(2)) >= 0:
            b[1].append(float(m.group(2)))
kinds = [k for k in ('game', 'earlier') if k in frames]
med = lambda v: f"{statistics.median(v):9.2f}" if v else f"{'-':>9}"
print("\nwhole campaign stage, median of runs " + ''.join(f"{k:>9}" for k in kinds))
for key in ['median', 'p99', 'worst', 'worst-of-first-120', 'cpu-per-frame', 'peak-rss']:
    print(f"{key:36} " + ''.join(med(frames[k].get(key, [])) for k in kinds))
print("\nscene build (ms), and the frame it came in (ms; the first scene comes before the first frame)")
print(f"{'scene':36} " + ''.join(f"{k + ' build':>16}{k + ' frame':>16}" for k in kinds))
for name in order:
    cells = ''
    for k in kinds:
        b, f = builds.get(k, {}).get(name, ([], []))
        cells += f"{med(b):>16}{med(f):>16}"
    print(f"{name[:36]:36} {cells}")
print("\neach scene's own frames (ms), median of runs: median / p99 / worst / cpu per frame")
for name in scene_order:
    cells = ''
    for k in kinds:
        v = scenes.get(k, {}).get(name)
        cells += f"  {k} " + (' / '.join(f"{statistics.median(x):.2f}" for x in v[1:]) if v else '-')
    print(f"{name[:36]:36}{cells}")
print("\nframes over 33.3 ms in a stage (each run): when, how long, step / draw / present ms, "
      "pictures painted, texts rendered; the game thread's processor time in the step, and how "
      "often it waited or was put aside in it")
for k in kinds:
    for i, run in enumerate(slow_runs.get(k, [])):
        over = [f for f in run if float(f[1]) > 100.0 / 3.0]
        print(f"{k} run {i + 1}: {len(over)} frames over 33.3 ms")
        for f in over:
            thread = f"  step-cpu {f[7]} waits {f[8]} preempted {f[9]}" if f[7] else ""
            print(f"    frame {f[0]:>6} {float(f[1]):7.2f} ms  step {f[2]} draw {f[3]} present {f[4]}"
                  f"  painted {f[5]} texts {f[6]}{thread}  {f[10]}")
EOF
fi

# Memory over several matches in one run: the resident memory once each result screen is up.
many() {
    local exe=$1 kind=$2 home
    home=$(mktemp -d)
    XDG_DATA_HOME=$home "$exe" --frame-stats --autopilot --campaign --rush-person --seed 3 \
        --stages "$matches" 2>&1 >/dev/null |
        awk -v kind="$kind" '/^scene-rss .* resultscreen$/ { rss = rss " " $2 }
            /^frames / { for (i = 1; i < NF; i++) if ($i == "peak-rss") peak = $(i + 1) }
            END { printf "%-8s MB at each result screen:%s; peak %s MB\n", kind, rss, peak }' || true
    rm -rf "$home"
}
if [ "$matches" -gt 0 ]; then
    echo
    many "$game" game
    if [ -n "$earlier" ]; then many "$earlier" earlier; fi
fi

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
