#!/usr/bin/env bash
# Two real clients on one local server, each with its own data, as the README starts them: each sees the other in town,
# and what the first says on the world channel reaches the second.
set -euo pipefail
cd "$(dirname "$0")/../.."
data=$(mktemp -d)
bin=build/dev/bin
"$bin/legions-server" --free-ports --address-file "$data/address" >"$data/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 100); do [ -f "$data/address" ] && break; sleep 0.1; done
set -a && . "$data/address" && set +a

"$bin/legions" --account veteran_alice --data "$data/alice" --offscreen --taps .ci/checks/two_clients_first.taps \
    >"$data/alice.log" 2>&1 &
first=$!
if ! "$bin/legions" --account veteran_bob --data "$data/bob" --offscreen --taps .ci/checks/two_clients.taps \
    --screenshot build/two_clients.png 2>&1 | tee "$data/bob.log"; then
    echo "The second client did not see the first in town, or hear him; build/two_clients.png shows its last frame."
    exit 1
fi
if ! wait $first; then
    cat "$data/alice.log"
    echo "The first client did not see the second in town."
    exit 1
fi
if grep -q '^error: ' "$data/alice.log" "$data/bob.log" "$data/server.log"; then exit 1; fi
echo "Two clients met in town and one heard the other: build/two_clients.png"
