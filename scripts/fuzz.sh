#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ (or $ZELVIK_FUZZ_BUILD) and runs them all at once for SECONDS each
# (default 600), growing their corpora in build-fuzz/corpus/<Name>/ from the seeds in
# Tests/fuzz/<Name>/. Inputs that crash are written to build-fuzz/corpus/<Name>-crash-*. Exits
# non-zero if any target failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-600}
targets=(WaveFile TranslationTable StoreFile LeaderboardFile SceneFile ReplayFile CommandLine SvgPicture
    ServerRequest)
build=${ZELVIK_FUZZ_BUILD:-build-fuzz}

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELVIK_FUZZ=ON -DZELVIK_BENCH=OFF -DZELVIK_SERVER=ON >/dev/null &&
    cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null || exit 1

declare -A pids
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    mkdir -p "$corpus"
    "$build/Tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$corpus-" "$corpus" "Tests/fuzz/$target" >"$corpus.log" 2>&1 &
    pids[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    if wait "${pids[$target]}"; then
        runs=$(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$build/corpus/$target.log")
        echo "fuzz_$target: clean, ${runs##* } runs"
    else
        echo "fuzz_$target: FAILED, see $build/corpus/$target.log"
        status=1
    fi
done
exit $status
