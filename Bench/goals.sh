#!/usr/bin/env bash
# The windowed game against its goals, with the default settings (no renderer chosen by the
# user) on a private Xvfb, whose OpenGL is Mesa's llvmpipe: the back end then draws with SDL's
# software renderer by itself. Each figure comes from the benchmark that owns its method:
#
#   bash Bench/goals.sh [BUILD_DIR] [RUNS] [PLANET]      (defaults: build, 3, 8)
#
#   battle processor time   Bench/cpu.sh: planet PLANET's battle with the built-in player, in
#                           Japanese; utime + stime of the game's process over 10 s after 2 s of
#                           warm-up; median of RUNS runs.          Goal: at most 0.1 processor s/s.
#   peak memory             VmHWM of the game's own process, in kB, with every language's font
#                           in use somewhere: the battle above (its texts in the Japanese face of
#                           the CJK collection, median of its runs); the home screen in Japanese
#                           and the home screen with the language menu open, which draws every
#                           language's name in its own face, all four CJK faces among them
#                           (Bench/residency.sh, read 1.3 s after the start, one run each).
#                                                                  Goal: at most 30 MB each.
#   home's first frame      Bench/startup.sh: from just before the process starts to the line
#                           logged after the home screen's first present; median of RUNS runs.
#                                                                  Goal: at most 300 ms.
#
# Prints one line per figure: what, the figure, the goal and figure / goal (met when at most 1).
# The child process that asks the OpenGL driver its name at start-up (and loads it) is not the
# game's process: its own peak is not counted in VmHWM.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=${1:-build}
runs=${2:-3}
planet=${3:-8}
unset SDL_RENDER_DRIVER
japanese=(env -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8)

battle=$("${japanese[@]}" bash Bench/cpu.sh "$build" "$runs" "$planet" 10)
home_ja=$("${japanese[@]}" bash Bench/residency.sh "$build" home)
languages=$(bash Bench/residency.sh "$build" languages)
startup=$(bash Bench/startup.sh "$build" "$runs")

peak_of() { awk '/^VmHWM:/ { print $2 }' <<<"$1"; }

report() {
    awk -v what="$1" -v figure="$2" -v goal="$3" -v unit="$4" \
        'BEGIN { printf "%-44s %10s %-6s goal %8s  ratio %.2f\n", what, figure, unit, goal,
                 figure / goal }'
}

report "battle, planet $planet (processor time)" \
    "$(awk '/^battle: [0-9]/ { print $2 }' <<<"$battle")" 0.1 "s/s"
report "battle, planet $planet, Japanese (VmHWM)" \
    "$(awk '/^battle: peak/ { print $5 }' <<<"$battle")" 30720 kB
report "home screen, Japanese (VmHWM)" "$(peak_of "$home_ja")" 30720 kB
report "home screen, language menu open (VmHWM)" "$(peak_of "$languages")" 30720 kB
report "home screen's first frame" \
    "$(awk '/first frame of home/ { sub(",", "", $7); print $7; exit }' <<<"$startup")" 300 ms
