#!/usr/bin/env bash
# Builds zelvik-server (release) and runs it: by default on 127.0.0.1:8787 with its SQLite
# database in ${XDG_DATA_HOME:-~/.local/share}/zelvik-server/. Arguments go to the server
# (--listen, --database, --web, --origin, --tls-cert/--tls-key; see --help and docs/SERVER.md).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh server
cmake -S . -B build-server -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVIK_SERVER=ON \
    -DZELVIK_TESTS=OFF -DZELVIK_BENCH=OFF >/dev/null
cmake --build build-server -j "$(nproc)" --target zelvik-server
exec build-server/Server/zelvik-server "$@"
