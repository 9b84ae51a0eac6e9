#!/usr/bin/env bash
# A PostgreSQL cluster of the machine's own for the server's tests, in a temporary folder, on
# a free loopback port, run by an unprivileged user (nobody when started as root).
#   postgres.sh start DIR    initdb, start, and write the database's URI to DIR/url
#   postgres.sh stop DIR     stop it and remove its files
#   postgres.sh halt DIR     stop it at once, keeping its files (a database that goes away)
#   postgres.sh resume DIR   start it again on the same port
set -euo pipefail
command=$1
dir=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [[ -z "$bin" ]]; then
    echo "postgres.sh: no PostgreSQL under /usr/lib/postgresql (install-deps.sh server)" >&2
    exit 1
fi

as_owner() {
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u nobody -- "$@"
    else
        "$@"
    fi
}

start_cluster() {
    local data port
    data=$(cat "$dir/data")
    port=$(cat "$dir/port")
    as_owner "$bin/pg_ctl" -D "$data/cluster" -l "$data/log" -w -t 60 \
        -o "-p $port -c listen_addresses=127.0.0.1 -k $data -c max_connections=300 -c fsync=on" \
        start >/dev/null
}

case $command in
    start)
        if [[ -f "$dir/data" ]]; then
            bash "$0" stop "$dir" || true
        fi
        mkdir -p "$dir"
        data=$(mktemp -d /tmp/zelvik-postgres.XXXXXX)
        password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
        printf '%s\n' "$password" >"$data/password"
        [[ $(id -u) -eq 0 ]] && chown -R nobody "$data"
        chmod 700 "$data"
        as_owner "$bin/initdb" -D "$data/cluster" -U zelvik --auth=scram-sha-256 \
            --pwfile="$data/password" -E UTF8 --locale=C >/dev/null
        port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
        echo "$data" >"$dir/data"
        echo "$port" >"$dir/port"
        start_cluster
        PGPASSWORD=$password "$bin/createdb" -h 127.0.0.1 -p "$port" -U zelvik zelvik
        echo "postgresql://zelvik:$password@127.0.0.1:$port/zelvik" >"$dir/url"
        ;;
    stop)
        [[ -f "$dir/data" ]] || exit 0
        data=$(cat "$dir/data")
        as_owner "$bin/pg_ctl" -D "$data/cluster" -m fast -w stop >/dev/null || true
        rm -rf "$data" "$dir"
        ;;
    halt)
        data=$(cat "$dir/data")
        as_owner "$bin/pg_ctl" -D "$data/cluster" -m immediate -w stop >/dev/null
        ;;
    resume)
        start_cluster
        ;;
    *)
        echo "postgres.sh: expected start, stop, halt or resume" >&2
        exit 2
        ;;
esac
