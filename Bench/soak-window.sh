#!/usr/bin/env bash
# The windowed soak: one process in a window on a private Xvfb (Mesa's OpenGL), the built-in
# player playing every level in turn (--levels -1,1,...,12 --autoplay) at 60 frames per second,
# so that drawing, the texture and text caches, the fonts and the mixer (dummy sound driver) run
# as long as the game does. The headless soak (Bench/soak.sh) leaves all of them out.
#
#   bash Bench/soak-window.sh [BUILD_DIR] [SECONDS] [OUT_DIR]    (defaults: build, 3600, a new
#                                                                 folder in /tmp)
#
# Frames are measured, so SECONDS of game time take as long on the wall clock. Every 5 s of wall
# time VmRSS (/proc/PID/status) and the number of open files (/proc/PID/fd) go to
# OUT_DIR/rss.tsv (wall seconds, kB, files); the game's log lines, each with the wall time it
# arrived, go to OUT_DIR/log.tsv. At the end the script prints, for every round of the level
# list, its start, its last and highest memory sample and its open files at the end, and fails
# on a non-zero exit or an "error:" line.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source Bench/window-run.sh

build=${1:-build}
seconds=${2:-3600}
out=${3:-$(mktemp -d /tmp/zelvik-soak-window.XXXXXX)}
begin_window_run soak-window.sh "$build"
mkdir -p "$out"

rm -rf "$out/data"
begin=$EPOCHREALTIME
"$zelvik" --data-dir "$out/data" --levels -1,1,2,3,4,5,6,7,8,9,10,11,12 --autoplay \
    --seconds "$seconds" 2> >(while IFS= read -r line; do
        awk -v now="$EPOCHREALTIME" -v begin="$begin" -v line="$line" \
            'BEGIN { printf "%.1f\t%s\n", now - begin, line }'
    done >"$out/log.tsv") >/dev/null &
game_pid=$!
: >"$out/rss.tsv"
while kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null) && [[ -n "$kb" ]]; do
    files=$(find "/proc/$game_pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
    awk -v now="$EPOCHREALTIME" -v begin="$begin" -v kb="$kb" -v files="$files" \
        'BEGIN { printf "%.1f\t%s\t%s\n", now - begin, kb, files }' >>"$out/rss.tsv"
    sleep 5
done
status=0
wait "$game_pid" || status=$?
game_pid=
sleep 1  # the log reader drains the last lines

echo "soak-window: $seconds s of game time, $(tail -n 1 "$out/rss.tsv" | cut -f1) s of wall" \
    "time, renderer $(sed -n 's/.*renderer "\(.*\)".*/\1/p' "$out/log.tsv" | head -n 1)"
awk -F '\t' '
    FILENAME == ARGV[1] && $2 ~ /^levels: round [0-9]+, level -1$/ {
        split($2, w, /[ ,]+/); start[w[3]] = $1; rounds = w[3] }
    FILENAME == ARGV[2] {
        r = 0
        for (i = 1; i <= rounds; i++) if ($1 >= start[i]) r = i
        if (r == 0) next
        if ($2 > peak[r]) peak[r] = $2
        last[r] = $2
        files[r] = $3
    }
    END {
        print "round\tstarts (s)\tlast kB\tpeak kB\topen files"
        for (i = 1; i <= rounds; i++)
            printf "%d\t%.0f\t%d\t%d\t%d\n", i, start[i], last[i], peak[i], files[i]
    }' "$out/log.tsv" "$out/rss.tsv"
if ((status != 0)) || grep -q $'\terror: ' "$out/log.tsv"; then
    echo "soak-window: the run failed (status $status), see $out/log.tsv" >&2
    exit 1
fi
echo "soak-window: passed; samples in $out"
