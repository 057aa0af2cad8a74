#!/usr/bin/env bash
# Starts a private MariaDB server for the battle tools in FOLDER, on 127.0.0.1 at a free port, with their databases
# and sample rows, and a user with a random password. It writes FOLDER/tools.ini, the settings for
# `legions --settings`, and leaves the server running (its process id in FOLDER/mariadbd.pid) unless --foreground is
# given, which stops it on Ctrl-C. With BATTLE_DB_CACHE set to a folder, the server's own databases are installed there
# once for each version of the server, and copied: installing them takes seconds, copying them a moment.
# BATTLE_DB_START_SECONDS bounds the wait for the server to answer, 90 s unless given: a test gives what it has left.
set -euo pipefail
folder=$(realpath -m "${1:?usage: start.sh FOLDER [--foreground]}")
foreground=${2:-}
patience=${BATTLE_DB_START_SECONDS:-90}
here=$(dirname "$(realpath "$0")")

find_program() {
    command -v "$1" 2>/dev/null || { [ -x "/usr/sbin/$1" ] && echo "/usr/sbin/$1"; } || {
        echo "$1 is missing: run make packages" >&2
        exit 1
    }
}
mariadbd=$(find_program mariadbd)
install_db=$(find_program mariadb-install-db)
client=$(find_program mariadb)
admin=$(find_program mariadb-admin)

as_user=()
[ "$(id -u)" != 0 ] || as_user=(--user=root)
mkdir -p "$folder"
socket="$folder/mariadbd.sock"
# A server clears the temporary files that it finds in its folder for them: each needs its own.
mkdir -p "$folder/tmp"
password=$(python3 -c 'import secrets; print(secrets.token_hex(16))')

install_data() {
    "$install_db" --no-defaults "${as_user[@]}" --datadir="$1" --auth-root-authentication-method=normal \
        --skip-test-db --tmpdir="$folder/tmp" >"$folder/install.log" 2>&1
}

# Tests that start at the same time may each install the cache; the first to finish keeps it, the others' go.
copy_cached_data() {
    mkdir -p "$BATTLE_DB_CACHE"
    local cached
    cached="$BATTLE_DB_CACHE/data-$("$mariadbd" --version | cksum | cut -d' ' -f1)"
    if [ ! -d "$cached" ]; then
        local staged
        staged=$(mktemp -d "$BATTLE_DB_CACHE/staged.XXXXXX")
        install_data "$staged/data"
        mv -T "$staged/data" "$cached" 2>/dev/null || true
        rm -rf "$staged"
    fi
    cp -a "$cached" "$folder/data"
}

if [ -n "${BATTLE_DB_CACHE:-}" ]; then
    copy_cached_data
else
    install_data "$folder/data"
fi

# Another program may take the free port before the server does: then the server ends, and another port is tried.
# A server that is still starting is waited for, long enough for a loaded machine: a second one started on the same
# data would leave the first to answer on the socket while the settings named the second one's port.
start_server() {
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    "$mariadbd" --no-defaults "${as_user[@]}" --datadir="$folder/data" --tmpdir="$folder/tmp" --socket="$socket" \
        --port="$port" --bind-address=127.0.0.1 --skip-name-resolve --pid-file="$folder/mariadbd.pid" \
        --log-error="$folder/mariadbd.log" --skip-log-bin --innodb-buffer-pool-size=16M >/dev/null 2>&1 &
    server=$!
    for _ in $(seq $((patience * 10))); do
        "$admin" --no-defaults --socket="$socket" -uroot ping >/dev/null 2>&1 && return 0
        kill -0 "$server" 2>/dev/null || { wait "$server" || true; return 1; }
        sleep 0.1
    done
    kill "$server"
    wait "$server" || true
    echo "the database server did not start within $patience seconds" >&2
    cat "$folder/mariadbd.log" >&2
    exit 1
}
for attempt in 1 2 3 4 5; do
    start_server && break
    [ "$attempt" != 5 ] || { cat "$folder/mariadbd.log" >&2; exit 1; }
done

"$client" --no-defaults --socket="$socket" -uroot <"$here/schema.sql"
"$client" --no-defaults --socket="$socket" -uroot <<SQL
CREATE USER 'tools'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL ON test.* TO 'tools'@'127.0.0.1';
GRANT ALL ON error_log.* TO 'tools'@'127.0.0.1';
GRANT ALL ON game.* TO 'tools'@'127.0.0.1';
SQL
# The entry server and the check service are those that the local server of make run keeps at their usual addresses.
cat >"$folder/tools.ini" <<INI
entry-host=127.0.0.1
battle_check_host=127.0.0.1
battle_check_port=30009
battle_db_host=127.0.0.1
battle_db_port=$port
battle_db_user=tools
battle_db_password=$password
INI
echo "The battle database listens on 127.0.0.1:$port; its settings are in $folder/tools.ini"

if [ "$foreground" = --foreground ]; then
    trap 'kill "$server"; wait "$server"' INT TERM
    wait "$server"
fi
