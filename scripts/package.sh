#!/usr/bin/env bash
# Builds the Debian package of the game: the optimised executable, its content, the desktop
# entry and the painted icons, installed under /usr. Prints the package's path.
# Usage: scripts/package.sh [BUILD_DIR]   (default: build/package)
# Install it with `sudo apt install ./build/package/marbletrail_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/package}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Only what the package holds is built; the tests are not part of it.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMT_SANITIZE=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" >/dev/null
cmake --build "$dir" --target marbletrail mt_icon_files -j "${MT_BUILD_JOBS:-6}"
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
echo "$deb"
