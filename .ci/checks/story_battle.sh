#!/usr/bin/env bash
# The real client and local server, from the title to a won battle of the story, by taps alone and unseen.
set -euo pipefail
cd "$(dirname "$0")/../.."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

bin=build/dev/bin
if ! "$bin/legions-server" --free-ports -- "$bin/legions" --account veteran --data "$data" --offscreen --taps .ci/checks/story_battle.taps \
    --screenshot build/story_battle.png 2>&1 | tee "$data/log"; then
    echo "The story battle was not won; build/story_battle.png shows the last frame."
    exit 1
fi
if grep -q '^error: ' "$data/log"; then exit 1; fi
echo "The story battle was won: build/story_battle.png"
