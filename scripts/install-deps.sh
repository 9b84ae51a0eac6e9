#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs, by group, so that playing does not pull in the
# test and browser tool chains. Silent when all of them are already present; only then does it
# touch apt.
#   bash scripts/install-deps.sh play        the compiler, CMake, the SDL2 family, Box2D, JSON, libcurl, fonts
#   bash scripts/install-deps.sh test        play, plus everything scripts/test.sh runs
#   bash scripts/install-deps.sh web         play, plus the browser build's tool chain
#   bash scripts/install-deps.sh server      the game service's build and databases
# Several groups may be named at once; with none, every group is installed.
set -euo pipefail

play=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev
    fonts-noto-core fonts-noto-cjk
)
test=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool imagemagick clang-format
    # CI's second build and the fuzz targets: clang with its sanitizer and libFuzzer run-times.
    clang libclang-rt-14-dev
    # Bench/startup.sh reads peak memory through /usr/bin/time.
    time
)
# The browser build (scripts/web.sh): the compiler, dpkg-source for the libraries' Debian source
# packages, the Ogg encoder and font cutter for its assets, and headless Chromium with a DevTools
# client for its test.
web=(
    emscripten nodejs dpkg-dev vorbis-tools fonttools python3-fonttools chromium
    python3-websockets
)
# The game service (Server/): Boost.Beast/Asio, OpenSSL, SQLite and libpq to build it; PostgreSQL
# (with pgbench) for its tests and larger deployments; the openssl tool for the HTTPS test's
# certificate; Python for the test cluster's free port; wrk, nginx and curl for its benchmark.
server=(
    libboost-dev libssl-dev libsqlite3-dev libpq-dev nlohmann-json3-dev
    postgresql openssl python3 wrk nginx-light curl
)

groups=("$@")
if [[ ${#groups[@]} -eq 0 ]]; then
    groups=(test web server)
fi

packages=("${play[@]}")
for group in "${groups[@]}"; do
    case $group in
        play) ;;
        test) packages+=("${test[@]}" "${web[@]}" "${server[@]}") ;;
        web) packages+=("${web[@]}") ;;
        server) packages+=("${server[@]}") ;;
        *) echo "install-deps: unknown group '$group' (play, test, web, server)" >&2; exit 2 ;;
    esac
done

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
