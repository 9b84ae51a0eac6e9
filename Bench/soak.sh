#!/usr/bin/env bash
# The soak: long headless runs of the game with the built-in player at the controls.
#
#   bash Bench/soak.sh SANITIZER_BUILD RELEASE_BUILD [OUT_DIR]
#
# 1. Leaks and errors. With the sanitizer build (ZELVIK_SANITIZE=ON: AddressSanitizer,
#    UndefinedBehaviorSanitizer, LeakSanitizer at exit), every battle in turn (Scene_1, then
#    Scene1 to Scene12), one process each, bounded by SOAK_LEVEL_SECONDS of game time (default
#    140) and repeated until SOAK_SANITIZED_SECONDS (default 1800) are covered. Each process
#    starts on a fresh data folder with the level number and five lives stored, so the level
#    screen after the battle knows the planet. Any sanitizer report, any "error:" line in the
#    log, or a non-zero exit fails the script.
# 2. Memory over time. With the release build, one process for SOAK_RELEASE_SECONDS of game time
#    (default 3600): --levels plays every battle in turn, Scene_1 then Scene1 to Scene12, and
#    starts the list again after the last, so every round plays every planet.
#    VmRSS from /proc/<pid>/status is sampled every 0.5 s of wall time into OUT_DIR/rss.tsv
#    (wall seconds, kB); the script prints the samples and the peak of the first sixth of the run
#    against the peak of its second half.
#
# Frames are the headless default of 1/60 s. Logs go to OUT_DIR (default a fresh folder in /tmp).
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 SANITIZER_BUILD RELEASE_BUILD [OUT_DIR]" >&2
    exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitized="$1/zelvik"
release="$2/zelvik"
out="${3:-$(mktemp -d /tmp/zelvik-soak.XXXXXX)}"
mkdir -p "$out"
level_seconds="${SOAK_LEVEL_SECONDS:-140}"
sanitized_seconds="${SOAK_SANITIZED_SECONDS:-1800}"
release_seconds="${SOAK_RELEASE_SECONDS:-3600}"

export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=dummy
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS=detect_leaks=1

levels=(-1 1 2 3 4 5 6 7 8 9 10 11 12)

scene_of() {
    if [[ "$1" == -1 ]]; then echo Scene_1; else echo "Scene$1"; fi
}

# One battle under the sanitizers; fails on a non-zero exit or any report in its log.
play_sanitized() {
    local level="$1" run="$2"
    local scene log data
    scene="$(scene_of "$level")"
    log="$out/sanitized-$run-$scene.log"
    data="$(mktemp -d "$out/data.XXXXXX")"
    if ! "$sanitized" --headless --autoplay --data-dir "$data" --scene "$scene" \
        --set "int:LevelNumber=$level" --set int:LifeNumber=5 \
        --seconds "$level_seconds" >"$log" 2>&1; then
        echo "soak: $scene exited non-zero, see $log" >&2
        return 1
    fi
    if grep -Eq 'Sanitizer|runtime error|^error: ' "$log"; then
        echo "soak: $scene reported a problem, see $log" >&2
        grep -E 'Sanitizer|runtime error|^error: ' "$log" | head -5 >&2
        return 1
    fi
    rm -rf "$data"
}

echo "=== sanitized: ${level_seconds} s a battle until ${sanitized_seconds} s are covered"
covered=0
run=0
start=$SECONDS
while ((covered < sanitized_seconds)); do
    run=$((run + 1))
    for level in "${levels[@]}"; do
        play_sanitized "$level" "$run"
        covered=$((covered + level_seconds))
        echo "  round $run $(scene_of "$level"): ok (${covered} s covered)"
    done
done
echo "sanitized: ${covered} s of game time in $((SECONDS - start)) s of wall time, no report"

echo "=== release: one process, ${release_seconds} s of game time"
data="$(mktemp -d "$out/data.XXXXXX")"
rss="$out/rss.tsv"
: >"$rss"
begin="$EPOCHREALTIME"
"$release" --headless --autoplay --data-dir "$data" --levels "$(IFS=,; echo "${levels[*]}")" \
    --seconds "$release_seconds" --dump-store \
    >"$out/release.out" 2>"$out/release.log" &
pid=$!
while kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) && [[ -n "$kb" ]]; do
    awk -v now="$EPOCHREALTIME" -v begin="$begin" -v kb="$kb" \
        'BEGIN { printf "%.1f\t%s\n", now - begin, kb }' >>"$rss"
    sleep 0.5
done
status=0
wait "$pid" || status=$?
wall=$(awk -v now="$EPOCHREALTIME" -v begin="$begin" 'BEGIN { printf "%.1f", now - begin }')
if ((status != 0)) || grep -q '^error: ' "$out/release.log"; then
    echo "soak: the release run failed (status $status), see $out/release.log" >&2
    exit 1
fi
echo "release: ${release_seconds} s of game time in ${wall} s of wall time"
grep -E '^(LevelNumber|levelPlayed|LifeNumber)\b' "$out/release.out" || true
cat "$rss"
awk -F '\t' '{ t[NR] = $1; k[NR] = $2 }
    END {
        if (NR == 0) { print "no RSS sample"; exit }
        for (i = 1; i <= NR; i++) {
            if (i <= (NR + 5) / 6 && k[i] > first) first = k[i]
            if (i > NR / 2 && k[i] > late) late = k[i]
        }
        printf "RSS peak, first sixth: %d kB; second half: %d kB\n", first, late
    }' "$rss"
echo "soak: passed; logs in $out"
