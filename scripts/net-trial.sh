#!/usr/bin/env bash
# Online matches through a faulty network, not in CI: a host and its joiners, each in a network
# namespace of its own on one bridge, the joiners' links delayed with jitter and losing packets
# (vde_switch and wirefilter between a tap pair, as this kernel has no netem), and once per round
# one joiner cut off for a while (nftables). Plays MATCHES matches, ROUNDS at a time in parallel,
# and reports matches finished, identical records, desyncs, the longest wait a device saw between
# frames from the host, and the traffic per match. Traffic goes only to addresses inside these
# namespaces, and everything it made is taken down at the end. Needs root.
#
#   scripts/net-trial.sh [MATCHES]          (default 50)
#   env: DELAY=150 JITTER=50 LOSS=5 PARTITION=10 PARTITION_AT=20 JOINERS=2 PARALLEL=10
#        INPUT_DELAY=120 BIN=build/release/marbletrail OUT=<folder kept for a look>
#        JOIN_ARGS="--real-time" (more joiner flags), MATCH_SECONDS=N (stop each match after N
#        seconds and report the frames a second the host stepped instead; PARTITION=0: none)
set -euo pipefail
cd "$(dirname "$0")/.."

MATCHES=${1:-50}
DELAY=${DELAY:-150}
JITTER=${JITTER:-50}
LOSS=${LOSS:-5}
PARTITION=${PARTITION:-10}
PARTITION_AT=${PARTITION_AT:-20}
JOINERS=${JOINERS:-2}
PARALLEL=${PARALLEL:-10}
INPUT_DELAY=${INPUT_DELAY:-120}
JOIN_ARGS=${JOIN_ARGS:-}
MATCH_SECONDS=${MATCH_SECONDS:-900}
BIN=$(realpath "${BIN:-build/release/marbletrail}")
DATA=$(realpath data)
OUT=${OUT:-$(mktemp -d /tmp/marbletrail-net-trial-XXXXXX)}
mkdir -p "$OUT"

[ "$(id -u)" -eq 0 ] || { echo "net-trial: needs root (network namespaces)" >&2; exit 1; }
[ -x "$BIN" ] || { echo "net-trial: $BIN is missing: build the release preset" >&2; exit 1; }
need=()
for p in nftables vde-switch vde-wirefilter iproute2 iputils-ping; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

P="mtt$$"           # names of everything made here start with it
NET=10.77.$(( $$ % 200 + 20 ))
BR="${P}b"          # the namespace of the bridges and the faulty links
HOSTS=$((JOINERS + 1))

teardown() {
  set +e
  for ns in "$BR" $(for i in $(seq 0 $JOINERS); do echo "${P}h$i"; done); do
    # Only the processes inside our own namespaces.
    for pid in $(ip netns pids "$ns" 2>/dev/null); do kill "$pid" 2>/dev/null; done
  done
  sleep 0.3
  for ns in "$BR" $(for i in $(seq 0 $JOINERS); do echo "${P}h$i"; done); do
    for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -9 "$pid" 2>/dev/null; done
    ip netns del "$ns" 2>/dev/null
  done
}
trap teardown EXIT

ip netns add "$BR"
ip -n "$BR" link add br0 type bridge
ip -n "$BR" link set br0 up
ip -n "$BR" link set lo up
for i in $(seq 0 $JOINERS); do
  ns="${P}h$i"
  ip netns add "$ns"
  ip link add "${P}v$i" type veth peer name "${P}e$i"
  ip link set "${P}v$i" netns "$BR"
  ip link set "${P}e$i" netns "$ns"
  ip -n "$ns" link set "${P}e$i" name eth0
  ip -n "$ns" addr add "$NET.$((10 + i))/24" dev eth0
  ip -n "$ns" link set eth0 up
  ip -n "$ns" link set lo up
  if [ "$i" -eq 0 ]; then
    ip -n "$BR" link set "${P}v$i" master br0
  else
    # The joiner's link goes through a tap pair with the wire filter between them.
    ip -n "$BR" link add "bl$i" type bridge
    ip -n "$BR" tuntap add "ta$i" mode tap
    ip -n "$BR" tuntap add "tb$i" mode tap
    ip -n "$BR" link set "${P}v$i" master "bl$i"
    ip -n "$BR" link set "ta$i" master "bl$i"
    ip -n "$BR" link set "tb$i" master br0
    for l in "bl$i" "ta$i" "tb$i"; do ip -n "$BR" link set "$l" up; done
    sock="$OUT/vde$i"
    ip netns exec "$BR" vde_switch --daemon --hub --tap "ta$i" --sock "$sock" \
      </dev/null >"$OUT/vde$i.log" 2>&1
    sleep 0.2
    ip netns exec "$BR" setsid -f sh -c \
      "sleep infinity | wirefilter -v $sock:tap://tb$i -d $DELAY+$JITTER -l $LOSS" \
      </dev/null >"$OUT/wirefilter$i.log" 2>&1
  fi
  ip -n "$BR" link set "${P}v$i" up
done
# Static neighbours, so no address lookup is lost on the faulty links.
for i in $(seq 0 $JOINERS); do
  for k in $(seq 0 $JOINERS); do
    [ "$i" -eq "$k" ] && continue
    mac=$(ip -n "${P}h$k" link show eth0 | awk '/link\/ether/ {print $2}')
    ip -n "${P}h$i" neigh replace "$NET.$((10 + k))" lladdr "$mac" dev eth0 nud permanent
  done
done
sleep 1
echo "net-trial: round trip host to joiner 1:"
ip netns exec "${P}h0" ping -c 5 -i 0.3 -q "$NET.11" | tail -2

partition() {  # cuts joiner 1 off for PARTITION seconds
  local ns="${P}h1"
  ip netns exec "$ns" nft -f - <<EOF
table inet mttrial {
  chain in { type filter hook input priority 0; policy drop; }
  chain out { type filter hook output priority 0; policy drop; }
}
EOF
  sleep "$PARTITION"
  ip netns exec "$ns" nft delete table inet mttrial
}

play() {  # plays match $1 on port $2
  local m=$1 port=$2 dir="$OUT/match-$1"
  mkdir -p "$dir"
  ip netns exec "${P}h0" timeout "$MATCH_SECONDS" "$BIN" --headless --data "$DATA" --host "$port" --players "$JOINERS" \
    --seed "$m" --input-delay "$INPUT_DELAY" --drop-wait 60 --record "$dir/h0.mtrec" \
    >"$dir/h0.out" 2>"$dir/h0.err" &
  local pids=($!)
  sleep 0.3
  for i in $(seq 1 $JOINERS); do
    # shellcheck disable=SC2086
    ip netns exec "${P}h$i" timeout "$MATCH_SECONDS" "$BIN" --headless --data "$DATA" \
      --join "$NET.10:$port" --name "Joiner $i" --drop-wait 60 --record "$dir/h$i.mtrec" $JOIN_ARGS \
      >"$dir/h$i.out" 2>"$dir/h$i.err" &
    pids+=($!)
  done
  local codes=""
  for p in "${pids[@]}"; do
    if wait "$p"; then codes+="0 "; else codes+="$? "; fi
  done
  echo "$codes" >"$dir/codes"
}

start=$(date +%s)
m=1
while [ "$m" -le "$MATCHES" ]; do
  round=()
  for k in $(seq 1 "$PARALLEL"); do
    [ "$m" -le "$MATCHES" ] || break
    play "$m" $((21000 + m)) &
    round+=($!)
    m=$((m + 1))
  done
  if [ "$PARTITION" -gt 0 ]; then (sleep "$PARTITION_AT"; partition) & else (true) & fi
  cutter=$!
  for p in "${round[@]}"; do wait "$p" || true; done
  wait "$cutter" || true
done
seconds=$(( $(date +%s) - start ))

finished=0; same=0; desyncs=0; longest=0; bytes=0; partitioned=0
for m in $(seq 1 "$MATCHES"); do
  dir="$OUT/match-$m"
  codes=$(cat "$dir/codes" 2>/dev/null || echo "x")
  if [ "$codes" = "$(printf '0 %.0s' $(seq 0 $JOINERS))" ] && grep -q '^finished ' "$dir/h0.mtrec"; then
    finished=$((finished + 1))
  fi
  all=1
  for i in $(seq 1 $JOINERS); do cmp -s "$dir/h0.mtrec" "$dir/h$i.mtrec" || all=0; done
  same=$((same + all))
  if grep -q "went differently" "$dir"/*.err; then desyncs=$((desyncs + 1)); fi
  if grep -q "out of reach\|waiting for" "$dir"/*.err; then partitioned=$((partitioned + 1)); fi
  for i in $(seq 1 $JOINERS); do
    w=$(grep -o 'longest wait [0-9]*' "$dir/h$i.err" | awk '{print $3}' | tail -1 || true)
    [ -n "$w" ] && [ "$w" -gt "$longest" ] && longest=$w
  done
  b=$(grep -o 'sent [0-9]* bytes, received [0-9]*' "$dir/h0.err" | awk '{print $2 + $5}' | tail -1 ||
    true)
  bytes=$((bytes + ${b:-0}))
done
echo "net-trial: $MATCHES matches, $JOINERS joiners each, links ${DELAY} ms +- ${JITTER} ms, ${LOSS} % loss, a ${PARTITION} s partition of joiner 1 per round; ${seconds} s"
echo "net-trial: finished $finished/$MATCHES, identical records $same/$MATCHES, desyncs $desyncs, matches that saw the partition $partitioned"
echo "net-trial: longest wait a device saw for the host's frames ${longest} ms; host traffic $((bytes / MATCHES)) bytes per match (both ways)"
if [ "$MATCH_SECONDS" -lt 900 ]; then
  rates=""
  for m in $(seq 1 "$MATCHES"); do
    f=$(awk '$1 == "f" {n += $3} END {print n + 0}' "$OUT/match-$m/h0.mtrec")
    rates+="$(awk -v f="$f" -v s="$MATCH_SECONDS" 'BEGIN {printf "%.1f", f / s}') "
  done
  echo "net-trial: frames a second the host stepped in ${MATCH_SECONDS} s (60 is the speed of play): $rates"
fi
echo "net-trial: logs and records in $OUT"
