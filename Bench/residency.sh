#!/usr/bin/env bash
# Where the windowed game's resident memory goes, by mapping, on a private Xvfb: with SDL's
# software renderer, which the game chooses there by itself, or with Mesa's OpenGL when
# SDL_RENDER_DRIVER=opengl is in the environment. The companion of Bench/startup.sh, whose
# peak figures this breaks down.
#
#   bash Bench/residency.sh [BUILD_DIR] [home|languages|empty]      (defaults: build, home)
#
# The game starts as in startup.sh (fresh data folder, dummy sound driver, one warm-up run first
# so that files and Mesa's shader cache are warm); 1.3 s after the start (the home screen has
# been drawn, and the language menu has opened for "languages") /proc/PID/smaps is read and its
# Rss and Anonymous lines summed by mapping, grouped as printed. VmHWM is the peak so far.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source Bench/window-run.sh

build=${1:-build}
case=${2:-home}
begin_window_run residency.sh "$build"

# The language button of the home screen in a 540 x 960 window, from the top-left corner.
printf '0.9 down 240 925\n0.95 up 240 925\n' >"$work/languages.replay"
case $case in
    home) args=(--seconds 3) ;;
    languages) args=(--seconds 3 --replay "$work/languages.replay") ;;
    empty) args=(--seconds 3 --assets Tests/data/Assets --scene Level) ;;
    *) echo "residency.sh: unknown case '$case'" >&2; exit 2 ;;
esac

"$zelvik" --data-dir "$work/warm" "${args[@]}" >/dev/null 2>&1
"$zelvik" --data-dir "$work/data" "${args[@]}" >/dev/null 2>&1 &
game_pid=$!
sleep 1.3
grep -E '^(VmHWM|VmRSS|Threads)' "/proc/$game_pid/status"
awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
        path = $6
        if (path ~ /libLLVM/) group = "libLLVM (Mesa'"'"'s shader compiler)"
        else if (path ~ /_dri\.so/) group = "Mesa driver (swrast_dri.so)"
        else if (path ~ /lib(GL|GLX|GLdispatch|glapi|gbm|drm)/) group = "GL dispatch and loader libraries"
        else if (path ~ /SYSV/) group = "X shared memory (the presented picture)"
        else if (path ~ /mesa_shader_cache/) group = "Mesa shader cache index"
        else if (path == "[heap]") group = "heap (brk)"
        else if (path == "" || path ~ /^\[(anon|stack)/) group = "anonymous (threads, large allocations, JIT code)"
        else if (path ~ /zelvik$/) group = "the game'"'"'s executable"
        else if (path ~ /lib(SDL2|X|xcb)/) group = "SDL2 and X client libraries"
        else if (path ~ /lib(freetype|harfbuzz|png|z\.|brotli|graphite)/) group = "font and image libraries"
        else if (path ~ /\.so/) group = "other shared libraries"
        else group = "other mappings"
        next
    }
    /^Rss:/ { rss[group] += $2; total += $2 }
    /^Anonymous:/ { anon[group] += $2 }
    END {
        printf "%8s %8s  %s\n", "Rss kB", "anon kB", "mapping"
        for (g in rss) printf "%8d %8d  %s\n", rss[g], anon[g], g | "sort -rn"
        close("sort -rn")
        printf "%8d %8s  total\n", total, ""
    }' "/proc/$game_pid/smaps"
wait "$game_pid"
