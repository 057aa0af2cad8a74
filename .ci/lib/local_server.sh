# Sourced by a check that plays real clients on one local server: `. .ci/lib/local_server.sh [SERVER OPTIONS...]`.
# It starts the server on free ports with those options, for as long as the check runs, and exports the address that a
# client needs. The check's files go to "$data", which goes with the server.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
data=$(mktemp -d)
bin=build/dev/bin
"$bin/legions-server" --free-ports --address-file "$data/address" "$@" >"$data/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true; rm -rf "$data"' EXIT
# It writes its address once it listens, which takes a while on a busy machine; a server that cannot start ends.
for _ in $(seq 1200); do
    if [ -f "$data/address" ] || ! kill -0 $server 2>/dev/null; then break; fi
    sleep 0.1
done
if [ ! -f "$data/address" ]; then
    cat "$data/server.log"
    echo "The local server did not start."
    exit 1
fi
set -a && . "$data/address" && set +a

# client NAME TAPS [CLIENT OPTIONS...]: the veteran NAME, with data of his own, plays the tap script TAPS offscreen.
client() {
    local name=$1 taps=$2
    shift 2
    "$bin/legions" --account "veteran_$name" --data "$data/$name" --offscreen --taps "$taps" "$@"
}

# Fails, showing them, when the server or a client logged errors.
no_errors() {
    if grep '^error: ' "$data"/*.log; then exit 1; fi
}
