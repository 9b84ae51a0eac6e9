# Sourced by the windowed benchmarks, not run. begin_window_run SCRIPT BUILD_DIR checks that
# BUILD_DIR holds the game, sets $zelvik to it and $work to a fresh folder, starts a private
# Xvfb, and on exit stops the game started as $game_pid, then Xvfb, and removes $work.
# Mesa's OpenGL (llvmpipe) is the accelerated renderer under Xvfb: forcing software would not
# be, so LIBGL_ALWAYS_SOFTWARE is unset; sound goes to SDL's dummy driver.
source scripts/xvfb.sh

end_window_run() {
    if [[ -n "${game_pid:-}" ]]; then kill "$game_pid" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
}

begin_window_run() {
    zelvik="$2/zelvik"
    [[ -x "$zelvik" ]] || { echo "$1: no $zelvik; build it first" >&2; exit 1; }
    unset LIBGL_ALWAYS_SOFTWARE
    export SDL_AUDIODRIVER=dummy
    work=$(mktemp -d)
    game_pid=
    start_xvfb
    # After start_xvfb, whose own EXIT trap stops only the server.
    trap end_window_run EXIT
}
