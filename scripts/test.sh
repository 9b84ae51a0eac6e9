#!/usr/bin/env bash
# Everything CI checks: formatting, a reason given for each mutable static kept outside the run
# state, the GCC warnings-as-errors build with all tests, a clang warnings-as-errors build running
# the same tests again under AddressSanitizer and UndefinedBehaviorSanitizer with the fuzz
# targets' seeds, and the browser build played in headless Chromium. Runs every step even after a
# failure, then exits non-zero if any failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh test || exit 1

export SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
jobs=$(nproc)
failures=()

# Window tests need an X server; without one, a private Xvfb is started on a free display.
source scripts/xvfb.sh

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" &&
        cmake --build "$dir" -j "$jobs" &&
        ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 300 -j "$jobs"
}

# ctest runs every test in a process of its own. Each test program is also run whole once, its
# tests in a shuffled order, so that a test leaning on what another left behind in the process (an
# open face, a warning already given, a static) fails here. The seed is printed for a replay
# (--gtest_random_seed).
shuffled_programs() {
    local dir=$1 status=0 program
    # In the environment ctest gives each: the window tests open real windows.
    for program in zelvik_engine_tests zelvik_tests zelvik_window_tests; do
        echo "--- $program, shuffled"
        if [[ $program == zelvik_window_tests ]]; then
            (cd "$dir" && "./$program" --gtest_shuffle --gtest_brief=1) || status=1
        else
            (cd "$dir" && SDL_VIDEODRIVER=dummy "./$program" --gtest_shuffle --gtest_brief=1) ||
                status=1
        fi
    done
    # The service's tests meet a PostgreSQL of their own, as under ctest.
    if [[ -x "$dir/Server/zelvik_server_tests" ]]; then
        echo "--- zelvik_server_tests, shuffled"
        local postgres
        postgres="$(realpath "$dir")/Server/postgres-shuffled"
        if bash Tests/Server/postgres.sh start "$postgres"; then
            (cd "$dir/Server" && ZELVIK_TEST_POSTGRES_DIR="$postgres" ./zelvik_server_tests \
                --gtest_shuffle --gtest_brief=1) || status=1
            bash Tests/Server/postgres.sh stop "$postgres" || status=1
        else
            status=1
        fi
    fi
    return "$status"
}

# The page is also played as served by the GCC build's zelvik-server, with which it plays online.
browser_build_and_test() {
    bash scripts/web.sh &&
        /usr/bin/python3 Tests/Web/browser_test.py build-web/dist --server build/Server/zelvik-server
}

step() {
    local name=$1
    shift
    echo "=== $name"
    if ! "$@"; then
        failures+=("$name")
    fi
}

if [[ -z "${DISPLAY:-}" ]]; then
    step "start Xvfb" start_xvfb
fi
step "format check" bash scripts/format.sh --check
step "mutable statics check" bash scripts/check-statics.sh
step "build and test" build_and_test build \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVIK_WERROR=ON -DZELVIK_TESTS=ON -DZELVIK_BENCH=ON \
    -DZELVIK_SERVER=ON
step "test programs whole, shuffled" shuffled_programs build
# The second build is clang's, so that both compilers' warnings are errors; it also builds the
# fuzz targets and replays their seed corpora as tests.
step "clang sanitizer build and test" build_and_test build-clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DZELVIK_SANITIZE=ON -DZELVIK_FUZZ=ON \
    -DZELVIK_TESTS=ON -DZELVIK_BENCH=OFF -DZELVIK_WERROR=ON -DZELVIK_SERVER=ON
# The browser build (its libraries come from a cache folder, built on the first run), then the
# game played in headless Chromium.
step "browser build and test" browser_build_and_test

if [[ ${#failures[@]} -gt 0 ]]; then
    printf 'test.sh: FAILED: %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "test.sh: all passed"
