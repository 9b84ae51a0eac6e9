#!/usr/bin/env bash
# Builds the libraries of the browser build with emscripten from Debian's own source packages and
# installs them into a cache folder outside the build tree, named after a hash of the package
# versions, the compiler and this script, so they are built once and again only when one of those
# changes. Prints the folder (the CMake prefix) on its last line. Sourcing is not needed:
#   prefix=$(bash scripts/web-libs.sh | tail -n 1)
# emscripten's own ports (-sUSE_SDL=2 and the like) download at build time, which the packaged
# emscripten cannot do, hence the libraries are built here.
set -euo pipefail

packages=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image box2d
    nlohmann-json3)

cache_root=${ZELVIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvik-web}
jobs=${ZELVIK_JOBS:-$(nproc)}
(( jobs > 8 )) && jobs=8
# The packaged emscripten runs its optimiser under the system node, which finds its modules here.
export NODE_PATH=/usr/share/nodejs

log() { echo "web-libs: $*" >&2; }

# apt-get source needs a deb-src entry; one is added for the Debian suite already configured.
ensure_deb_src() {
    if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
        return
    fi
    local suite
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    local as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    log "adding /etc/apt/sources.list.d/zelvik-deb-src.sources for $suite"
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: $suite" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        "${as_root[@]}" tee /etc/apt/sources.list.d/zelvik-deb-src.sources >/dev/null
    "${as_root[@]}" apt-get update -qq
}

source_version() {
    apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

ensure_deb_src
versions=""
for package in "${packages[@]}"; do
    versions+="$package $(source_version "$package")"$'\n'
done
# The key covers what the libraries are made from: the source versions, the compiler and the
# build recipe (this script from the line below its own marker on).
recipe=$(sed -n '/^# --- recipe ---$/,$p' "${BASH_SOURCE[0]}")
key=$( { echo "$versions"; emcc --version | awk 'NR == 1'; echo "$recipe"; } |
    sha256sum | cut -c1-16)
prefix=$cache_root/$key
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

# --- recipe ---
log "building into $prefix"
rm -rf "$prefix"
work=$cache_root/work-$key
rm -rf "$work"
mkdir -p "$work" "$prefix"
cd "$work"
apt-get source -qq "${packages[@]}" >/dev/null 2>&1 || apt-get source -qq "${packages[@]}"

tree() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

cmake_lib() {
    local dir=$1
    shift
    log "$dir"
    emcmake cmake -S "$dir" -B "$dir/build-web" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir.log" 2>&1 ||
        { tail -n 30 "$dir.log" >&2; return 1; }
    cmake --build "$dir/build-web" -j "$jobs" >>"$dir.log" 2>&1 &&
        cmake --install "$dir/build-web" >>"$dir.log" 2>&1 ||
        { tail -n 30 "$dir.log" >&2; return 1; }
}

# zlib's +dfsg tree lacks the files its CMake build refers to; its own configure script works.
zlib=$(tree zlib)
log "$zlib"
(cd "$zlib" && emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" install) >"$zlib.log" 2>&1 || { tail -n 30 "$zlib.log" >&2; exit 1; }

zlib_args=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
cmake_lib "$(tree libpng1.6)" "${zlib_args[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF
cmake_lib "$(tree freetype)" "${zlib_args[@]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
# No threads in the browser build (no SharedArrayBuffer requirement on the page).
cmake_lib "$(tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_lib "$(tree libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
# WAV sounds and Ogg Vorbis music through the decoder built into SDL2_mixer; nothing else.
cmake_lib "$(tree libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON
# PNG through libpng, SVG through the built-in parser; nothing else.
image_off=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do
    image_off+=("-DSDL2IMAGE_$format=OFF")
done
cmake_lib "$(tree libsdl2-image)" "${zlib_args[@]}" -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${image_off[@]}"
cmake_lib "$(tree box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
cmake_lib "$(tree nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

echo "$versions" >"$prefix/versions.txt"
touch "$prefix/.complete"
cd /
rm -rf "$work"
log "done"
echo "$prefix"
