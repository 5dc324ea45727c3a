#!/usr/bin/env bash
# Soak: N simulated matches of four computer seats in the sanitizer build (AddressSanitizer,
# UndefinedBehaviorSanitizer, leak check), spread over every map and many seeds, several games
# at a time. Prints what the runs found and the number of sanitizer reports, which must be 0.
# Not part of CI.
#
#   scripts/soak.sh N [JOBS]      e.g. scripts/soak.sh 2000
#
# SOAK_BATCH sets the matches per game run (default 10). The logs stay in the folder printed at
# the end when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."

n=${1:?usage: scripts/soak.sh N [JOBS]}
jobs=${2:-6}
batch=${SOAK_BATCH:-10}
[[ "$n" =~ ^[0-9]+$ && "$n" -gt 0 ]] || { echo "soak: N must be a number of matches" >&2; exit 2; }

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" --target marbletrail >/dev/null
exe="$PWD/build/dev/marbletrail"
maps=$(grep -c '"mapIndex"' data/maps.json)

logs=$(mktemp -d /tmp/marbletrail-soak-XXXXXX)
# One line per game run: map, first seed, matches, and every other run all six characters taking
# turns in the seats (so the two extra characters' special cards are played too). Seeds never
# repeat across runs.
plan="$logs/plan"
: >"$plan"
run=0
for ((done = 0; done < n; done += batch)); do
    count=$((n - done < batch ? n - done : batch))
    mix=$(((run / maps) % 2 ? 1 : 0))
    echo "$((run % maps)) $((run * batch + 1)) $count $mix" >>"$plan"
    run=$((run + 1))
done

start=$(date +%s)
export exe logs
xargs -P "$jobs" -L 1 bash -c '
    map=$0 seed=$1 count=$2 mix=$3
    log="$logs/run-$map-$seed"
    mixed=()
    [[ "$mix" == 1 ]] && mixed=(--mix-characters)
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$exe" --headless --simulate "$count" --map "$map" --seed "$seed" "${mixed[@]}" \
        >"$log.out" 2>"$log.err"
    echo $? >"$log.rc"
' <"$plan"
seconds=$(($(date +%s) - start))

sum() { awk -v key="$1" '/^summary /{for (i = 1; i < NF; i++) if ($i == key) s += $(i + 1)} END {print s + 0}' "$logs"/*.out; }
finished=$(sum finished)
unfinished=$(sum unfinished)
ranked=$(sum by-ranking)
reports=$(cat "$logs"/*.err | grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' || true)
failed=0
for rc in "$logs"/*.rc; do
    [[ "$(cat "$rc")" == 0 ]] || failed=$((failed + 1))
done

echo "soak: $n matches on $maps maps in $run runs, about half with all six characters, ${seconds} s"
echo "soak: finished $finished, unfinished $unfinished, ended by the cycle limit $ranked"
# Card play: uses per card type from the runs' summaries, gathered per effect of data/cards.json.
cat "$logs"/*.out | python3 -c '
import json, re, sys
cards = json.load(open("data/cards.json"))["cards"]
effect = {c["cardType"]: c["effect"] for c in cards}
normal, special, total = {}, {}, 0
for line in sys.stdin:
    if not line.startswith("cards used "):
        continue
    total += int(line.split()[2])
    for t, n, sp in re.findall(r" t(\d+) (\d+)/(\d+)", line):
        e = effect.get(int(t), "type " + t)
        normal[e] = normal.get(e, 0) + int(n)
        special[e] = special.get(e, 0) + int(sp)
# Marble cards pay out when drawn and are never played, so they are not counted as missing.
played = sorted(e for e in set(effect.values()) if e != "Point")
print("soak: cards played %d; by effect (normal/special) %s" % (total, " ".join(
    "%s %d/%d" % (e, normal.get(e, 0), special.get(e, 0)) for e in played)))
missing = [e for e in played if normal.get(e, 0) + special.get(e, 0) == 0]
print("soak: effects never played: " + (", ".join(missing) if missing else "none"))
'
echo "soak: runs that failed $failed"
echo "soak: sanitizer reports $reports"
if ((reports > 0 || failed > 0 || unfinished > 0)); then
    echo "soak: logs in $logs"
    exit 1
fi
rm -rf "$logs"
