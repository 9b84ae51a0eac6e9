#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and play Zelvik. Silent when all of them
# are already present; only then does it touch apt.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libbox2d-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-core fonts-noto-cjk
    xvfb xdotool imagemagick clang-format
    # CI's second build and the fuzz targets: clang with its sanitizer and libFuzzer run-times.
    clang libclang-rt-14-dev
    # Bench/startup.sh reads peak memory through /usr/bin/time.
    time
    # The browser build (scripts/web.sh): the compiler, dpkg-source for the libraries' Debian
    # source packages, the Ogg encoder and font cutter for its assets, and headless Chromium
    # with a DevTools client for its test.
    emscripten nodejs dpkg-dev vorbis-tools fonttools python3-fonttools chromium
    python3-websockets
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
