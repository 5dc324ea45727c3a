#!/usr/bin/env bash
# Installs the Debian packages Marble Trail needs, by group. Safe to run again: packages already
# present are left alone.
#
#   scripts/install-deps.sh play    what building and playing the game needs (scripts/run.sh)
#   scripts/install-deps.sh test    that, plus the tests, the checks and packaging (scripts/test.sh)
#   scripts/install-deps.sh         everything (CI)
#
# A new package goes in exactly one group below: `play` if the game itself builds or runs with
# it, `test` if only the tests, benchmarks or developer checks use it, `packaging` if only
# scripts/package.sh and its checks do.
set -euo pipefail

# The game: compiler and build tools, the libraries it links, the font it draws its text with.
play=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev
  libfontconfig-dev fontconfig fonts-dejavu-core
  libenet-dev libjemalloc-dev
)
# The tests, benchmarks and developer checks.
test=(
  git python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-image-dev
  xvfb xauth
  clang-format clang-tidy
)
# Building and checking the Debian package.
packaging=(
  dpkg-dev lintian appstream desktop-file-utils
)

case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  test | all) packages=("${play[@]}" "${test[@]}" "${packaging[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [play|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: missing ${missing[*]}; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
