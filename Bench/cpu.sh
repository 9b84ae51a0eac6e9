#!/usr/bin/env bash
# Processor time per second of wall time of the windowed game at 60 frames per second, on a
# private Xvfb, whose OpenGL is Mesa's llvmpipe (drawn on the processor): by default the game
# then draws with SDL's software renderer; SDL_RENDER_DRIVER=opengl in the environment keeps
# llvmpipe, which draws in the game's own process. The renderer is printed with the figures.
#
#   bash Bench/cpu.sh [BUILD_DIR] [RUNS] [PLANET] [SECONDS]      (defaults: build, 3, 8, 10)
#
# Two cases, RUNS runs of each, every run with a fresh data folder and the dummy sound driver:
#   home    the home screen, started as a player starts the game;
#   battle  planet PLANET's battle with the built-in player (--autoplay) and five lives.
# A run waits for the windowed back end's line 'first frame of "<scene>" presented', lets 2 s
# pass (the first textures and shaders are made then), and reads utime + stime of the game's
# process (all its threads, Mesa's included) from /proc/PID/stat at the start and the end of a
# window of SECONDS of wall time; the X server's own time over the same window is shown beside
# it. At the end of the window the game's peak resident memory so far (VmHWM, of its own process:
# not of the short-lived child that asks the OpenGL driver its name) is read as well. A battle
# that ends inside the window fails the run. Medians of the runs are printed.
# Goal: a windowed battle below 0.2 processor seconds per second.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source Bench/window-run.sh

build=${1:-build}
runs=${2:-3}
planet=${3:-8}
window=${4:-10}
begin_window_run cpu.sh "$build"
ticks_per_second=$(getconf CLK_TCK)

# utime + stime in clock ticks; the fields are counted after the command name's closing ')'.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    awk '{ print $12 + $13 }' <<<"$stat"
}

# Waits until the game's log has the given line; fails if the game exits first.
wait_for_line() {
    until grep -qF "$1" "$work/log"; do
        kill -0 "$game_pid" 2>/dev/null || { echo "cpu.sh: the game ended early" >&2; return 1; }
        sleep 0.05
    done
}

# One run; prints "<game cpu s/s> <X server cpu s/s> <renderer> <peak kB>".
run_once() {
    local scene=$1
    shift
    rm -rf "$work/data"
    "$zelvik" --data-dir "$work/data" "$@" 2>"$work/log" >/dev/null &
    game_pid=$!
    wait_for_line "first frame of \"$scene\" presented"
    sleep 2
    local game0 x0 game1 x1
    game0=$(cpu_ticks "$game_pid")
    x0=$(cpu_ticks "$xvfb_pid")
    sleep "$window"
    game1=$(cpu_ticks "$game_pid")
    x1=$(cpu_ticks "$xvfb_pid")
    local last peak
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status")
    last=$(grep 'first frame of ".*" presented' "$work/log" | tail -n 1)
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    if [[ "$last" != "first frame of \"$scene\" presented" ]]; then
        echo "cpu.sh: \"$scene\" did not last the window; choose a longer one" >&2
        return 1
    fi
    awk -v g=$((game1 - game0)) -v x=$((x1 - x0)) -v hz="$ticks_per_second" -v s="$window" \
        -v r="$(sed -n 's/^renderer "\(.*\)".*/\1/p' "$work/log")" \
        -v peak="$peak" 'BEGIN { printf "%.3f %.3f %s %s\n", g / hz / s, x / hz / s, r, peak }'
}

median() {
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

measure() {
    local name=$1
    shift
    : >"$work/$name"
    for _ in $(seq "$runs"); do run_once "$@" >>"$work/$name"; done
    echo "$name: $(median 1 "$work/$name") processor s/s, X server $(median 2 "$work/$name")" \
        "(median of $runs runs of $window s; renderer $(cut -d' ' -f3 "$work/$name" | sort -u))"
    echo "$name: peak resident memory $(median 4 "$work/$name") kB (VmHWM, median)"
}

battle_scene="Scene$planet"
[[ "$planet" == -1 ]] && battle_scene=Scene_1
measure home Scene0
measure battle "$battle_scene" --scene "$battle_scene" --autoplay \
    --set int:LifeNumber=5 --set "int:LevelNumber=$planet"
