#!/usr/bin/env bash
# The game service under load over loopback, with Debian's wrk and the Lua scripts in
# Bench/server-load/, and the references beside it in the same run:
#   1. zelvik-server on SQLite: durable score reports (with the largest size its write-ahead
#      log reaches meanwhile), then board reads (top 10 and the player's rank), 256 keep-alive
#      connections each;
#   2. nginx serving a static JSON file the size of a board read: the ceiling for reads;
#   3. pgbench -N (simple durable updates) on a PostgreSQL 15 with the same connections: the
#      reference for durable writes;
#   4. zelvik-server on that PostgreSQL: the same reports and reads.
# Everything binds 127.0.0.1 on free ports and stops by itself.
#   bash Bench/server-load.sh [BUILD_DIR]     (default build/; DURATION=10 seconds a run)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
duration=${DURATION:-10}
connections=256
threads=${WRK_THREADS:-4}
server="$build/Server/zelvik-server"
board=zelvik_leaderboard_planet_08_placeholder
[[ -x "$server" ]] || { echo "server-load: no $server (build with -DZELVIK_SERVER=ON)" >&2; exit 1; }

work=$(mktemp -d "$PWD/$build/server-load.XXXXXX")
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    bash Tests/Server/postgres.sh stop "$work/postgres" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Starts zelvik-server on a database; sets $port.
start_server() {
    local database=$1
    "$server" --listen 127.0.0.1:0 --database "$database" --accounts-per-minute 0 \
        --reports-per-minute 0 --reads-per-minute 0 >"$work/server.out" 2>"$work/server.log" &
    pids+=($!)
    for _ in $(seq 100); do
        port=$(grep -o 'listening on http://127.0.0.1:[0-9]*' "$work/server.out" 2>/dev/null | cut -d: -f3 || true)
        [[ -n "$port" ]] && return
        sleep 0.1
    done
    echo "server-load: zelvik-server did not start" >&2
    exit 1
}

stop_last() {
    kill "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
    unset 'pids[-1]'
}

# wrk's requests a second, its p99 and the answers outside 2xx, as "RATE P99 ERRORS".
run_wrk() {
    local url=$1 script=${2:-}
    local args=(-t "$threads" -c "$connections" -d "${duration}s" --latency)
    [[ -n "$script" ]] && args+=(-s "$script")
    wrk "${args[@]}" "$url" >"$work/wrk.txt"
    awk '/Requests\/sec/ {rate=$2} /^ +99%/ {p99=$2} /Non-2xx/ {errors=$5}
         END {printf "%.0f %s %d\n", rate, p99, errors}' "$work/wrk.txt"
}

row() { printf '| %-44s | %10s | %8s | %6s |\n' "$@"; }

# The largest size FILE reaches, sampled every 20 ms until the sampler is killed, kept in OUT.
sample_largest() {
    local file=$1 out=$2 largest=0 size
    while true; do
        size=$(stat -c %s "$file" 2>/dev/null || echo 0)
        ((size > largest)) && largest=$size && echo "$largest" >"$out"
        sleep 0.02
    done
}

# Reports and reads against the server on $port; with a second argument (an SQLite file), also
# the largest size of its write-ahead log during the reports.
load_server() {
    local name=$1 sqlite=${2:-}
    export ZELVIK_TOKENS="$work/tokens.lua" ZELVIK_BOARD=$board ZELVIK_BENCH_LUA="$PWD/Bench/server-load"
    python3 Bench/server-load/players.py "$port" "$connections" "$work/tokens.lua" "$board"
    if [[ -n "$sqlite" ]]; then
        echo 0 >"$work/log-largest"
        sample_largest "$sqlite-wal" "$work/log-largest" &
        pids+=($!)
    fi
    read -r rate p99 errors < <(run_wrk "http://127.0.0.1:$port" Bench/server-load/report.lua)
    if [[ -n "$sqlite" ]]; then stop_last; fi
    row "$name: durable score reports" "$rate" "$p99" "$errors"
    report_rate=$rate
    read -r rate p99 errors < <(run_wrk "http://127.0.0.1:$port" Bench/server-load/read.lua)
    row "$name: board reads (top 10 and rank)" "$rate" "$p99" "$errors"
    read_rate=$rate
}

echo "server-load: $(nproc) processors, $connections connections, ${duration} s a run"
row "run" "requests/s" "p99" "non-2xx"
row "---" "---" "---" "---"

start_server "sqlite:$work/sqlite/zelvik.sqlite"
load_server "SQLite" "$work/sqlite/zelvik.sqlite"
sqlite_log_largest=$(cat "$work/log-largest")
sqlite_reads=$read_rate
sqlite_report_rate=$report_rate
token=$(sed 's/return {"\([^"]*\)".*/\1/' "$work/tokens.lua")
curl -s -H "Authorization: Bearer $token" "http://127.0.0.1:$port/v1/leaderboards/$board?limit=10" \
    >"$work/read.json"
stop_last

mkdir -p "$work/www"
cp "$work/read.json" "$work/www/board.json"
chmod -R a+rX "$work/www"
nginx_port=$(free_port)
cat >"$work/nginx.conf" <<CONF
worker_processes auto;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
daemon off;
events { worker_connections 4096; }
http {
    access_log off;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/www;
        default_type application/json;
        keepalive_requests 1000000;
    }
}
CONF
nginx -c "$work/nginx.conf" &
pids+=($!)
sleep 0.5
read -r rate p99 errors < <(run_wrk "http://127.0.0.1:$nginx_port/board.json")
row "nginx: static JSON of $(wc -c <"$work/read.json") bytes" "$rate" "$p99" "$errors"
nginx_rate=$rate
stop_last

bash Tests/Server/postgres.sh start "$work/postgres"
url=$(cat "$work/postgres/url")
pgbench -i -q -s 10 "$url" >/dev/null 2>&1
pgbench -N -c "$connections" -j "$threads" -T "$duration" -M prepared "$url" >"$work/pgbench.txt" 2>&1
pg_rate=$(awk -F'= ' '/^tps/ {split($2, a, " "); print a[1]; exit}' "$work/pgbench.txt")
pg_latency=$(awk -F'= ' '/latency average/ {print $2}' "$work/pgbench.txt")
row "pgbench -N (durable updates, average $pg_latency)" "${pg_rate%.*}" "-" "-"

start_server "$url"
load_server "PostgreSQL"
stop_last

echo
awk -v s="$sqlite_reads" -v n="$nginx_rate" -v w="$sqlite_report_rate" -v p="$pg_rate" 'BEGIN {
    printf "SQLite board reads / nginx static file: %.2f\n", s / n
    printf "SQLite durable reports / pgbench -N:    %.2f\n", w / p
}'
echo "SQLite write-ahead log during the reports: largest $((sqlite_log_largest / 1024)) KB"
