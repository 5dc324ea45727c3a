#!/usr/bin/env bash
# Builds the web game into build/web/: index.html, marbletrail.js, .wasm and .data.
#
# Everything comes from Debian: the emscripten package, and the libraries the game links (SDL2,
# SDL2_ttf, FreeType, HarfBuzz, libpng, zlib, SQLite) built from Debian's source packages with
# emcc into a prefix under build/web-deps/, once; a later run reuses the prefix. Emscripten's own
# "ports" download from elsewhere and are never used.
#
#   bash scripts/build-web.sh            # libraries (first time only), then the game
#   MT_WEB_JOBS=2 bash scripts/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${MT_WEB_JOBS:-$(nproc)}
deps=$root/build/web-deps
prefix=$deps/prefix
out=$root/build/web

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# ---- What the build needs from Debian ----------------------------------------------------------
packages=(emscripten dpkg-dev cmake make tcl fonts-dejavu-core nlohmann-json3-dev xz-utils gzip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
src_list=/etc/apt/sources.list.d/marbletrail-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # The libraries are built from Debian's source packages: name the same archive for them.
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  $SUDO tee "$src_list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  $SUDO apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's emcc runs its JavaScript tools with node; a node installed from elsewhere does not look
# in Debian's folder of JavaScript modules (acorn, terser...) unless told.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs:/usr/lib/nodejs
# Debian ships emcc's system libraries prebuilt in a cache it never rebuilds (FROZEN_CACHE).
# Every object is built for threads: the linker refuses to mix objects without shared memory.
export CFLAGS="-O2 -pthread"
export CXXFLAGS="-O2 -pthread"

# ---- The libraries, once, into the prefix ------------------------------------------------------
mkdir -p "$deps/src" "$prefix"
# A library is rebuilt when its source version or this script's recipe for it changes.
recipe_version=2

fetch() { # fetch SOURCE-PACKAGE: unpacks Debian's source of it once; prints its folder
  local pkg=$1
  local dir
  dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$deps/src" && apt-get source -qq "$pkg" >/dev/null 2>&1)
    dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  fi
  [ -n "$dir" ] || { echo "build-web: no source of $pkg" >&2; exit 1; }
  echo "$dir"
}

built() { [ -f "$prefix/.built-$1" ] && [ "$(cat "$prefix/.built-$1")" = "$2 $recipe_version" ]; }
mark() { echo "$2 $recipe_version" >"$prefix/.built-$1"; }

run_logged() { # run_logged LOG COMMAND...: appends the output to LOG, shows its end on failure
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || { tail -40 "$log" >&2; echo "build-web: failed: $*" >&2; exit 1; }
}

cmake_lib() { # cmake_lib SOURCE BUILD-DIR [CMAKE OPTIONS...]: configure, build, install
  local src=$1 dir=$2
  shift 2
  emcmake cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    "$@" >"$dir.log" 2>&1 || { tail -30 "$dir.log"; exit 1; }
}

lib_zlib() {
  local src
  src=$(fetch zlib)
  built zlib "$src" && return 0
  echo "build-web: zlib"
  # Debian's source leaves out the Windows resource file that the CMake list names.
  mkdir -p "$src/win32" && touch "$src/win32/zlib1.rc"
  cmake_lib "$src" "$deps/b-zlib"
  # Its CMake list builds the shared and the static library from one set of objects, and the two
  # race when built at once: one job.
  run_logged "$deps/b-zlib.log" cmake --build "$deps/b-zlib" -j1 --target zlibstatic
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$deps/b-zlib/libz.a" "$prefix/lib/libz.a"
  cp "$src/zlib.h" "$deps/b-zlib/zconf.h" "$prefix/include/"
  mark zlib "$src"
}

lib_png() {
  local src
  src=$(fetch libpng1.6)
  built png "$src" && return 0
  echo "build-web: libpng"
  cmake_lib "$src" "$deps/b-png" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DSKIP_INSTALL_PROGRAMS=ON
  run_logged "$deps/b-png.log" cmake --build "$deps/b-png" -j"$jobs" --target install
  mark png "$src"
}

lib_freetype() {
  local src
  src=$(fetch freetype)
  built freetype "$src" && return 0
  echo "build-web: FreeType"
  cmake_lib "$src" "$deps/b-freetype" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
  run_logged "$deps/b-freetype.log" cmake --build "$deps/b-freetype" -j"$jobs" --target install
  mark freetype "$src"
}

lib_harfbuzz() {
  local src
  src=$(fetch harfbuzz)
  built harfbuzz "$src" && return 0
  echo "build-web: HarfBuzz"
  cmake_lib "$src" "$deps/b-harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
  run_logged "$deps/b-harfbuzz.log" cmake --build "$deps/b-harfbuzz" -j"$jobs" --target install
  # Its CMake package names its headers' folder without the prefix.
  sed -i 's|INTERFACE_INCLUDE_DIRECTORIES "/harfbuzz"|INTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/include/harfbuzz"|' \
    "$prefix/lib/cmake/harfbuzz/harfbuzzConfig.cmake"
  mark harfbuzz "$src"
}

lib_sdl2() {
  local src
  src=$(fetch libsdl2)
  built sdl2 "$src" && return 0
  echo "build-web: SDL2"
  cmake_lib "$src" "$deps/b-sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=ON -DSDL_THREADS=ON
  run_logged "$deps/b-sdl2.log" cmake --build "$deps/b-sdl2" -j"$jobs" --target install
  mark sdl2 "$src"
}

lib_sdl2_ttf() {
  local src
  src=$(fetch libsdl2-ttf)
  built sdl2_ttf "$src" && return 0
  echo "build-web: SDL2_ttf"
  cmake_lib "$src" "$deps/b-sdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  run_logged "$deps/b-sdl2-ttf.log" cmake --build "$deps/b-sdl2-ttf" -j"$jobs" --target install
  mark sdl2_ttf "$src"
}

lib_sqlite() {
  local src
  src=$(fetch sqlite3)
  built sqlite "$src" && return 0
  echo "build-web: SQLite"
  # The source tree makes its one-file form with tools of its own, built for this machine.
  mkdir -p "$deps/b-sqlite"
  (cd "$deps/b-sqlite" && CFLAGS= "$src/configure" >configure.log 2>&1 && make sqlite3.c >make.log 2>&1)
  # No fsync: in a page the files live in memory, and the emscripten runtime would answer an
  # fsync by copying the whole folder to IndexedDB, waiting in the middle of SQLite's commit
  # (the page copies the profile itself after each save: web/pre.js).
  emcc -O2 -pthread -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -DSQLITE_DQS=0 -DSQLITE_NO_SYNC=1 \
    -c "$deps/b-sqlite/sqlite3.c" -o "$deps/b-sqlite/sqlite3.o"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/b-sqlite/sqlite3.o"
  cp "$deps/b-sqlite/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$deps/b-sqlite/sqlite3.h" "$prefix/include/"
  mark sqlite "$src"
}

lib_zlib
lib_png
lib_freetype
lib_harfbuzz
lib_sdl2
lib_sdl2_ttf
lib_sqlite
# nlohmann's JSON is headers only: Debian's copy, put where the cross build looks.
if [ ! -f "$prefix/include/nlohmann/json.hpp" ] || [ /usr/include/nlohmann/json.hpp -nt "$prefix/include/nlohmann/json.hpp" ]; then
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi
echo "build-web: libraries ready in $prefix"

# ---- The game ----------------------------------------------------------------------------------
game=$root/build/web-build
if [ ! -f "$game/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  emcmake cmake -S "$root" -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMT_WERROR=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "${launcher[@]}" \
    >"$game.log" 2>&1 || { tail -30 "$game.log" >&2; exit 1; }
fi
cmake --build "$game" -j"$jobs" --target marbletrail
mkdir -p "$out"
for f in marbletrail.js marbletrail.wasm marbletrail.data marbletrail.worker.js; do
  [ -f "$game/$f" ] && cp "$game/$f" "$out/$f"
done
cp "$root/web/index.html" "$out/index.html"
total=0
for f in "$out"/*; do total=$((total + $(gzip -9c "$f" | wc -c))); done
echo "build-web: $out ($(du -sk "$out" | cut -f1) KB, $((total / 1024)) KB compressed with gzip -9)"
