#!/usr/bin/env bash
# Installs a build into a scratch folder and runs the installed game on its own: the files land
# in the standard places, --version names the installed content, a headless match plays on it,
# MARBLETRAIL_DATA moves it elsewhere, and with the installed content broken the game stops
# naming the installed file, so it never falls back on the build tree or the source.
# Usage: scripts/test-install.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mt-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "test-install: $*" >&2
  exit 1
}

root=$scratch/root
prefix=/usr
DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  fail "cmake --install failed: $(cat "$scratch/install.log")"
installed=$root$prefix
# Where this build puts the game and its content (a Debian package: games/, share/games/...).
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
bindir=$(cached CMAKE_INSTALL_BINDIR)
datadir=$(cached MT_INSTALL_DATADIR)
data=$installed/$datadir
metainfo=share/metainfo/org.marbletrail.MarbleTrail.metainfo.xml
for f in "$bindir/marbletrail" share/applications/marbletrail.desktop \
  share/doc/marbletrail/README.md "$datadir/content.json" "$datadir/maps.json" "$metainfo"; do
  [ -f "$installed/$f" ] || fail "not installed: $prefix/$f"
done
[ -x "$installed/$bindir/marbletrail" ] || fail "$prefix/$bindir/marbletrail is not executable"
grep -qx 'Exec=marbletrail' "$installed/share/applications/marbletrail.desktop" ||
  fail "the desktop entry does not start marbletrail"

# The listing, the desktop entry and the manual page pass their own tools' checks (where those
# tools are installed: scripts/install-deps.sh test), and the listing's newest release is this
# version of the game.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$installed/$metainfo" >"$scratch/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$scratch/appstream")"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$installed/share/applications/marbletrail.desktop" >"$scratch/desktop" 2>&1 ||
    fail "desktop-file-validate: $(cat "$scratch/desktop")"
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
newest=$(grep -o '<release version="[^"]*"' "$installed/$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the listing's newest release is $newest, the game is $version"
if [ -f "$build/man/marbletrail.6.gz" ]; then
  page=$installed/share/man/man6/marbletrail.6.gz
  [ -f "$page" ] || fail "not installed: $prefix/share/man/man6/marbletrail.6.gz"
  if command -v man >/dev/null; then
    LC_ALL=C MANWIDTH=80 man --warnings -l "$page" >"$scratch/man" 2>"$scratch/man.err" ||
      fail "man cannot show the page: $(cat "$scratch/man.err")"
    [ ! -s "$scratch/man.err" ] || fail "the manual page has faults: $(cat "$scratch/man.err")"
    # Every option of --help is on the page.
    "$build/marbletrail" --help | grep -o '^  -[^ ]*\( --[^ ]*\)\?' | grep -o -- '--[a-z-]*' |
      while read -r flag; do
        grep -qF -- "$flag" "$scratch/man" || fail "the manual page lacks $flag"
      done
  fi
fi
if [ -x "$build/mt_icons" ]; then
  # A build with the window has painted the icons. Each is a PNG of its size (the width and height of its header).
  for size in 16 32 48 64 128 256 512; do
    icon=$installed/share/icons/hicolor/${size}x${size}/apps/marbletrail.png
    [ -f "$icon" ] || fail "not installed: $icon"
    python3 - "$icon" "$size" <<'PY' || fail "$icon is not a ${size}x${size} PNG"
import struct, sys
head = open(sys.argv[1], "rb").read(24)
size = int(sys.argv[2])
sys.exit(0 if head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == (size, size) else 1)
PY
  done
fi

# Run from elsewhere, with nothing naming a content folder.
cd "$scratch"
unset MARBLETRAIL_DATA
game=$installed/$bindir/marbletrail
version=$("$game" --version) || fail "--version failed"
grep -qx "content [0-9]* from $data" <<<"$version" ||
  fail "--version does not name the installed content: $version"
"$game" --headless --trace --seed 7 --frames 900 --profile "$scratch/profile.db" >"$scratch/trace" ||
  fail "the installed game did not run headless"
[ -s "$scratch/trace" ] || fail "the headless match logged nothing"

# MARBLETRAIL_DATA names another folder.
cp -r "$data" "$scratch/moved"
MARBLETRAIL_DATA=$scratch/moved "$game" --version | grep -qx "content [0-9]* from $scratch/moved" ||
  fail "MARBLETRAIL_DATA is not followed"

# Without its installed maps the game stops and says which file it missed.
rm "$data/maps.json"
if "$game" --headless --frames 1 --profile "$scratch/profile.db" 2>"$scratch/err"; then
  fail "the installed game ran without its maps"
fi
grep -q "maps.json: cannot be read from '$data/maps.json'" "$scratch/err" ||
  fail "unexpected message: $(cat "$scratch/err")"
MARBLETRAIL_DATA=$scratch/moved "$game" --headless --frames 1 --profile "$scratch/profile.db" ||
  fail "the moved content did not run"
echo "test-install: the installed game runs on its own content"
