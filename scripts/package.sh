#!/usr/bin/env bash
# Builds the Debian package of the game: the optimised executable (hardened as Debian builds its
# packages) in /usr/games, its content in /usr/share/games/marbletrail, the desktop entry, the
# painted icons, the manual page, the software-centre listing, the copyright file and the
# changelog. Then checks it with lintian (no errors allowed) and prints the package's path.
# Usage: scripts/package.sh [BUILD_DIR]   (default: build/package)
# Install it with `sudo apt install ./build/package/marbletrail_*.deb`.
#
# The package is signed as its maintainer by MARBLETRAIL_MAINTAINER ("Name <address>"), else by
# DEBFULLNAME and DEBEMAIL as Debian's tools use them, else as "Marble Trail local build".
# Set MT_SCREENSHOTS=1 to also write the listing's screenshots beside it (needs xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/package}

maintainer=${MARBLETRAIL_MAINTAINER:-}
if [ -z "$maintainer" ] && [ -n "${DEBFULLNAME:-}" ] && [ -n "${DEBEMAIL:-}" ]; then
  maintainer="$DEBFULLNAME <$DEBEMAIL>"
fi
if [ -z "$maintainer" ]; then
  maintainer="Marble Trail local build <local-build@marbletrail.invalid>"
  echo "package: maintainer: $maintainer (set MARBLETRAIL_MAINTAINER to sign it)" >&2
fi
form='^[^<>]+ <[^<> ]+@[^<> ]+>$'
[[ "$maintainer" =~ $form ]] || {
  echo "package: the maintainer is 'Name <address>', not '$maintainer'" >&2
  exit 2
}
# The package's dates (changelog, manual page) are the last commit's, so a build repeats.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

# Debian's own compiler and linker flags, with every hardening feature (fortified functions,
# stack protector, read-only relocations bound at start).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Only what the package holds is built; the tests are not part of it.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMT_SANITIZE=OFF -DMT_BUILD_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DMT_INSTALL_DATADIR=share/games/marbletrail/data \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DMT_PACKAGE_MAINTAINER="$maintainer" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" >/dev/null
cmake --build "$dir" --target marbletrail mt_icon_files mt_manual mt_changelog \
  -j "${MT_BUILD_JOBS:-$(nproc)}"
rm -f "$dir"/marbletrail_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/marbletrail_*.deb)

# Every library the executable links must come from a package the package depends on, so a
# library added to the build without adding it to CPACK_DEBIAN_PACKAGE_DEPENDS stops here.
declared=$(dpkg-deb -f "$deb" Depends)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/debian"
printf 'Source: marbletrail\n\nPackage: marbletrail\nArchitecture: any\n' >"$scratch/debian/control"
exe=$(realpath "$dir/marbletrail")
needed=$(cd "$scratch" && dpkg-shlibdeps -O "$exe" 2>/dev/null | sed 's/^shlibs:Depends=//')
names() { tr ',|' '\n\n' | awk 'NF {print $1}' | sort -u; }
missing=$(comm -23 <(names <<<"$needed") <(names <<<"$declared") | tr '\n' ' ')
if [ -n "$missing" ]; then
  echo "package: the executable needs ${missing}(dpkg-shlibdeps: $needed); add it to" \
    "CPACK_DEBIAN_PACKAGE_DEPENDS" >&2
  exit 1
fi

# Debian's checks: an error stops the package; warnings are printed for whoever ships it.
if command -v lintian >/dev/null; then
  status=0
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian.out" 2>&1 || status=$?
  # (Its remark on running as root is left out.)
  grep -v 'root privileges' "$scratch/lintian.out" >"$scratch/lintian" || true
  if [ "$status" -ne 0 ]; then
    cat "$scratch/lintian" >&2
    echo "package: lintian found errors in $deb" >&2
    exit 1
  fi
  sed 's/^/package: lintian: /' "$scratch/lintian" >&2
else
  echo "package: lintian is not installed (scripts/install-deps.sh test); not checked" >&2
fi

if [ "${MT_SCREENSHOTS:-0}" = 1 ]; then
  bash scripts/screenshots.sh "$dir/marbletrail" "$dir/screenshots" >&2
fi
echo "$deb"
