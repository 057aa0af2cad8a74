#!/usr/bin/env bash
# A duel between two real clients on one local server, each with its own data: both go from the town to the duels'
# fight, are matched with each other, end their turns of ban and pick, fight the battle in lock step and see its
# result on the duel's panel, with its finish in a box over it.
# No bot takes the first one's other side while the check lasts: the first waits for the second, within its script's
# patience.
. "$(dirname "$0")/../lib/local_server.sh" --pvp-bot-seconds 86400

client alice .ci/checks/two_duellists_first.taps >"$data/alice.log" 2>&1 &
first=$!
if ! client bob .ci/checks/two_duellists.taps --screenshot build/two_duellists.png 2>&1 | tee "$data/bob.log"; then
    echo "The second client did not fight the first to the duel's result; build/two_duellists.png shows its last frame."
    exit 1
fi
if ! wait $first; then
    cat "$data/alice.log"
    echo "The first client did not fight the second to the duel's result."
    exit 1
fi
no_errors
echo "Two clients fought a duel and both saw its result: build/two_duellists.png"
