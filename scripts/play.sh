#!/usr/bin/env bash
# Builds Zelvik for playing and starts it; arguments go to the game (see README.md).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVIK_TESTS=OFF -DZELVIK_BENCH=OFF
cmake --build build -j "$(nproc)" --target zelvik
exec build/zelvik "$@"
