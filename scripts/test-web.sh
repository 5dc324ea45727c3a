#!/usr/bin/env bash
# Builds the web game and checks it: under node it must play the desktop game's matches byte for
# byte (--simulate 200 --seed 11, --trace for seeds 1-5), and in Debian's Chromium (driven by
# playwright-core from npm) it must play a whole match, be played by taps on a phone-sized
# screen and keep its profile over a reload (web/test/browser-test.cjs). Screenshots in
# build/web-test/shots/. Not part of CI: see the note in ARCHITECTURE.md (the web build).
#
#   bash scripts/test-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

bash scripts/build-web.sh
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

# ---- The same matches as the desktop game ------------------------------------------------------
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --target marbletrail >/dev/null
same=0
differ=0
compare() { # compare NAME ARGS...: the desktop's and the page's stdout
  local name=$1
  shift
  if cmp -s <(build/release/marbletrail "$@" 2>/dev/null) <(node build/web/marbletrail.js "$@" 2>/dev/null); then
    same=$((same + 1))
    echo "same     $name"
  else
    differ=$((differ + 1))
    echo "DIFFERS  $name"
  fi
}
compare "simulate 200 seed 11" --headless --simulate 200 --seed 11
for s in 1 2 3 4 5; do compare "trace seed $s" --headless --trace --seed "$s"; done

# ---- In the browser ----------------------------------------------------------------------------
if ! command -v chromium >/dev/null && [ -z "${MT_CHROMIUM:-}" ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium
fi
tests=$root/build/web-test
if [ ! -d "$tests/node_modules/playwright-core" ]; then
  mkdir -p "$tests"
  [ -f "$tests/package.json" ] || echo '{"name":"marbletrail-web-test","private":true}' >"$tests/package.json"
  (cd "$tests" && npm install --no-audit --no-fund --silent playwright-core@1.66.1)
fi
server_log=$tests/server.log
python3 scripts/serve-web.py --port 0 --quiet >"$server_log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
url=""
for _ in $(seq 50); do
  url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$server_log" || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { cat "$server_log"; echo "test-web: the server did not start" >&2; exit 1; }
rm -rf "$tests/shots"
browser=0
NODE_PATH=$tests/node_modules node web/test/browser-test.cjs "$url" "$tests/shots" || browser=1

echo "node: $same same, $differ differing; screenshots in $tests/shots"
[ $differ -eq 0 ] && [ $browser -eq 0 ]
