#!/usr/bin/env bash
# Everything CI checks: formatting, the warnings-as-errors build with all tests, and the same
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer. Runs every step even after a
# failure, then exits non-zero if any failed.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/install-deps.sh || exit 1

export SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
jobs=$(nproc)
failures=()

# Window tests need an X server; without one, a private Xvfb is started on a free display.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null' EXIT
    for _ in $(seq 100); do
        [[ -s "$display_file" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$display_file" ]]; then
        echo "test.sh: Xvfb did not start" >&2
        rm -f "$display_file"
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$display_file")"
    rm -f "$display_file"
}

build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" &&
        cmake --build "$dir" -j "$jobs" &&
        ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 300 -j "$jobs"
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
step "build and test" build_and_test build \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVIK_WERROR=ON
step "sanitizer build and test" build_and_test build-asan \
    -DCMAKE_BUILD_TYPE=Debug -DZELVIK_SANITIZE=ON -DZELVIK_BENCH=OFF -DZELVIK_WERROR=ON

if [[ ${#failures[@]} -gt 0 ]]; then
    printf 'test.sh: FAILED: %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "test.sh: all passed"
