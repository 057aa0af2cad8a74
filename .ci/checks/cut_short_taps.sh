#!/usr/bin/env bash
# The real client, whose tap script its --frames cut short, ends with a failure that names the step it was at; the
# same script given the frames to finish ends well. A check that plays a script passes only on steps taken.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=build/dev/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait touchStart\n' >"$work/script.taps"

# run FRAMES: the client's status after playing the script for at most so many frames; its log is in $work/log.
run() {
    local status=0
    rm -rf "$work/data"
    "$bin/legions-server" --free-ports -- "$bin/legions" --account veteran --data "$work/data" --offscreen \
        --frames "$1" --taps "$work/script.taps" >"$work/log" 2>&1 || status=$?
    echo "$status"
}

status=$(run 3)
if [ "$status" = 0 ] || ! grep -qF 'cut short at line 1, "wait touchStart": the client'"'"'s frames ran out' "$work/log"; then
    cat "$work/log"
    echo "A script cut short by the frames ended with status $status, or did not name its step."
    exit 1
fi
status=$(run 100000)
if [ "$status" != 0 ]; then
    cat "$work/log"
    echo "The same script with frames to spare ended with status $status."
    exit 1
fi
echo "A script cut short by the frames fails, naming its step; with frames to spare it passes."
