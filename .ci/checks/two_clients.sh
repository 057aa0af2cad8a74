#!/usr/bin/env bash
# Two real clients on one local server, each with its own data, as the README starts them: each sees the other in town,
# and what the first says on the world channel reaches the second, who answers.
. "$(dirname "$0")/../lib/local_server.sh"

client alice .ci/checks/two_clients_first.taps >"$data/alice.log" 2>&1 &
first=$!
if ! client bob .ci/checks/two_clients.taps --screenshot build/two_clients.png 2>&1 | tee "$data/bob.log"; then
    echo "The second client did not see the first in town, or hear him; build/two_clients.png shows its last frame."
    exit 1
fi
if ! wait $first; then
    cat "$data/alice.log"
    echo "The first client did not see the second in town."
    exit 1
fi
no_errors
echo "Two clients met in town and heard each other: build/two_clients.png"
