#!/usr/bin/env bash
# The client starts beside the local server, draws its first scene without an error, and both end.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

bin=build/dev/bin
"$bin/legions-server" --free-ports -- "$bin/legions" --data "$data" --offscreen --frames 150 \
    --screenshot "$data/screen.png" 2>&1 | tee "$data/log"
test -s "$data/screen.png"
if grep -q '^error: ' "$data/log"; then exit 1; fi
