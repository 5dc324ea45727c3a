#!/usr/bin/env bash
# Two windows on one machine play a whole online match through the menu's online screens, each
# with its own profile, under Xvfb: the host's window hosts (Start once the other has joined),
# the other joins by the address and the join code; the autopilot plays each window's seat by the
# on-screen controls, and each window ends on the win panel. Not in CI (it takes minutes): it
# checks that both records are the same and both windows reached the win panel, and keeps the
# pictures in OUT: the lobby of both windows, pictures along the match (the waiting notice and
# the ping panel are in them) and each window's last picture, the result.
#
#   scripts/online-windows.sh            env: BIN=build/release/marbletrail OUT=<folder>
#                                             EVERY=600 (a picture every that many frames)
# Only 127.0.0.1 is used; every process it starts is stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=$(realpath "${BIN:-build/release/marbletrail}")
DATA=$(realpath data)
OUT=${OUT:-$(mktemp -d /tmp/marbletrail-online-windows-XXXXXX)}
EVERY=${EVERY:-600}
CODE=4711
mkdir -p "$OUT/host" "$OUT/join" "$OUT/lobby-host" "$OUT/lobby-join"
[ -x "$BIN" ] || { echo "online-windows: $BIN is missing: build the release preset" >&2; exit 1; }

display=""
for n in $(seq 140 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "online-windows: no free display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
pids=()
finish() {
  set +e
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap finish EXIT
sleep 1
export DISPLAY=$display

# The port the host named in its errors.
port_of() {
  for _ in $(seq 100); do
    p=$(grep -o 'hosting on port [0-9]*' "$1" 2>/dev/null | head -1 | awk '{print $4}')
    [ -n "$p" ] && { echo "$p"; return; }
    sleep 0.1
  done
  echo "online-windows: the host did not say its port" >&2
  exit 1
}

# The lobby: a host that waits, and a joiner that joins and waits; pictures of both.
"$BIN" --data "$DATA" --profile "$OUT/lobby1.db" --host 0 --name Ana --code $CODE \
  --frames 900 --screenshot-every 150 "$OUT/lobby-host" >/dev/null 2>"$OUT/lobby-host.err" &
pids+=($!)
port=$(port_of "$OUT/lobby-host.err")
"$BIN" --data "$DATA" --profile "$OUT/lobby2.db" --join "127.0.0.1:$port" --code $CODE \
  --name Budi --autopilot --frames 600 --screenshot-every 50 "$OUT/lobby-join" >/dev/null \
  2>"$OUT/lobby-join.err" &
pids+=($!)
wait "${pids[@]}" || true
pids=()

# The match.
start=$(date +%s)
"$BIN" --data "$DATA" --profile "$OUT/p1.db" --host 0 --name Ana --code $CODE --autopilot \
  --record "$OUT/host.mtrec" --screenshot-every "$EVERY" "$OUT/host" \
  --screenshot "$OUT/host-result.png" >"$OUT/host.out" 2>"$OUT/host.err" &
pids+=($!)
port=$(port_of "$OUT/host.err")
"$BIN" --data "$DATA" --profile "$OUT/p2.db" --join "127.0.0.1:$port" --code $CODE --name Budi \
  --autopilot --record "$OUT/join.mtrec" --screenshot-every "$EVERY" "$OUT/join" \
  --screenshot "$OUT/join-result.png" >"$OUT/join.out" 2>"$OUT/join.err" &
pids+=($!)
codes=0
for p in "${pids[@]}"; do wait "$p" || codes=$((codes + 1)); done
pids=()
seconds=$(( $(date +%s) - start ))

ok=1
cmp -s "$OUT/host.mtrec" "$OUT/join.mtrec" || { echo "online-windows: the records differ"; ok=0; }
grep -q '^finished ' "$OUT/host.mtrec" || { echo "online-windows: the match was not won"; ok=0; }
for w in host join; do
  grep -q 'win panel' "$OUT/$w.out" || { echo "online-windows: the $w window saw no win panel"; ok=0; }
done
[ "$codes" -eq 0 ] || { echo "online-windows: $codes window(s) ended with an error"; ok=0; }
frames=$(awk '/^finished /{print $2}' "$OUT/host.mtrec")
echo "online-windows: ${frames:-?} frames in ${seconds} s; records identical: $([ $ok = 1 ] && echo yes || echo no); pictures in $OUT"
[ $ok = 1 ]
