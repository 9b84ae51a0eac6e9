#!/usr/bin/env bash
# Builds the browser game into build-web/dist/ (index.html, zelvik.js, zelvik.wasm, zelvik.data,
# manifest and service worker), a folder any static file server can serve. Installs what is
# missing and builds the libraries once into a cache folder outside the build tree
# (scripts/web-libs.sh).
#   bash scripts/web.sh            build
#   bash scripts/web.sh --serve    build, then serve dist/ on 127.0.0.1 and print the address
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

serve=0
for argument in "$@"; do
    case $argument in
        --serve) serve=1 ;;
        *) echo "usage: bash scripts/web.sh [--serve]" >&2; exit 2 ;;
    esac
done

bash scripts/install-deps.sh web
# The packaged emscripten runs its optimiser under the system node, which finds its modules here.
export NODE_PATH=/usr/share/nodejs
prefix=$(bash scripts/web-libs.sh | tail -n 1)
jobs=$(nproc)
(( jobs > 8 )) && jobs=8
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVIK_WERROR=ON \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
cmake --build build-web -j "$jobs"
echo "web.sh: built $PWD/build-web/dist"

if (( serve )); then
    exec /usr/bin/python3 scripts/web-serve.py build-web/dist
fi
