#!/usr/bin/env bash
# Start-up time and peak memory of the windowed game, on a private Xvfb: with SDL's software
# renderer, which the game chooses there by itself, or with Mesa's OpenGL when
# SDL_RENDER_DRIVER=opengl is in the environment. With the default choice the peak is that of
# the helper asking the OpenGL driver its name (ru_maxrss counts the largest process of the
# run, about 83 MB with Mesa's driver); Bench/goals.sh reads the game's own VmHWM instead.
#
#   bash Bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 10)
#
# Each run starts the game as a player does (at the home screen "Scene0"), with a fresh data
# folder and the dummy sound driver, and reads the time at which the windowed back end logs
# 'first frame of "<scene>" presented': right after the first SDL_RenderPresent of that scene.
# The clock starts just before the process is started (through /usr/bin/time, which also gives
# the peak resident memory, ru_maxrss). One warm-up run first, not counted, so that every counted
# run finds the files in the page cache.
#
# Three kinds of run, RUNS of each, medians and maxima printed:
#   home       the home screen for 1.5 s of game time;
#   languages  the home screen with the language menu opened at 1 s, which draws every
#              language's name in its own font (every CJK face of the collection opened);
#   empty      an empty scene: the memory taken by SDL, the X client and the OpenGL driver
#              before the game draws anything, for comparison.
# Goals: home screen's first frame within 300 ms; peak memory below 40 MB.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source Bench/window-run.sh

build=${1:-build}
runs=${2:-10}
begin_window_run startup.sh "$build"

# The language button of the home screen in a 540 x 960 window, from the top-left corner.
printf '1.0 down 240 925\n1.05 up 240 925\n' >"$work/languages.replay"

# One run; prints "<ms to the home screen's first frame> <peak KB> <renderer> <ms to the
# renderer's line, logged once the window and renderer are made>", with "-" for a scene never
# drawn.
run_once() {
    local data="$work/data" start
    rm -rf "$data"
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/rss" "$zelvik" --data-dir "$data" "$@" 2>&1 >/dev/null |
        while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done >"$work/lines"
    awk -v start="$start" -v rss="$(tail -n 1 "$work/rss")" '
        / first frame of "Scene0" presented$/ && !home { home = ($1 - start) * 1000 }
        / renderer "/ { split($0, q, "\""); renderer = q[2]; made = ($1 - start) * 1000 }
        END {
            printf "%s %s %s %.0f\n", home ? sprintf("%.0f", home) : "-", rss,
                renderer ? renderer : "-", made
        }' "$work/lines"
}

# Median and maximum of a column of numbers ("-" counts as missing).
summary() {
    grep -v '^-$' | sort -n | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "none"; exit }
        printf "median %s, max %s (%d runs)\n", v[int((NR + 1) / 2)], v[NR], NR }'
}

measure() {
    local name=$1
    shift
    : >"$work/$name"
    for _ in $(seq "$runs"); do run_once "$@" >>"$work/$name"; done
    echo "$name: renderer $(cut -d' ' -f3 "$work/$name" | sort -u | paste -sd,)"
    echo "  window and renderer made (ms): $(cut -d' ' -f4 "$work/$name" | summary)"
    echo "  first frame of home (ms):    $(cut -d' ' -f1 "$work/$name" | summary)"
    echo "  peak resident memory (KB):   $(cut -d' ' -f2 "$work/$name" | summary)"
}

run_once --seconds 1.5 >/dev/null
measure home --seconds 1.5
measure languages --seconds 2.5 --replay "$work/languages.replay"
measure empty --seconds 1.5 --assets Tests/data/Assets --scene Level
