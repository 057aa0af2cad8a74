#!/usr/bin/env bash
# A duel between two real clients on one local server, each with its own data: both go from the town to the duels'
# fight, are matched with each other, end their turns of ban and pick, fight the battle in lock step and see its
# result on the duel's panel.
set -euo pipefail
cd "$(dirname "$0")/../.."
data=$(mktemp -d)
bin=build/dev/bin
# Long enough for the second to queue before a bot would take the first one's other side.
"$bin/legions-server" --free-ports --pvp-bot-seconds 120 --address-file "$data/address" >"$data/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true; rm -rf "$data"' EXIT
for _ in $(seq 100); do [ -f "$data/address" ] && break; sleep 0.1; done
set -a && . "$data/address" && set +a

"$bin/legions" --account veteran_alice --data "$data/alice" --offscreen --taps .ci/checks/two_duellists_first.taps \
    >"$data/alice.log" 2>&1 &
first=$!
if ! "$bin/legions" --account veteran_bob --data "$data/bob" --offscreen --taps .ci/checks/two_duellists.taps \
    --screenshot build/two_duellists.png 2>&1 | tee "$data/bob.log"; then
    echo "The second client did not reach the duel's result; build/two_duellists.png shows its last frame."
    exit 1
fi
if ! wait $first; then
    cat "$data/alice.log"
    echo "The first client did not reach the duel's result."
    exit 1
fi
if grep -q '^error: ' "$data/alice.log" "$data/bob.log" "$data/server.log"; then
    grep '^error: ' "$data/alice.log" "$data/bob.log" "$data/server.log"
    exit 1
fi
echo "Two clients fought a duel and both saw its result: build/two_duellists.png"
