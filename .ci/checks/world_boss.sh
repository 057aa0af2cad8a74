#!/usr/bin/env bash
# The real client and local server on a Monday evening by the server's clock, whatever the day: the world boss, which
# fights only on the days that the calendar lists, is open, and the veteran hits it by taps alone.
. "$(dirname "$0")/../lib/local_server.sh" --clock 2027-01-04T20:31

if ! client boss .ci/checks/world_boss.taps --screenshot build/world_boss.png 2>&1 | tee "$data/boss.log"; then
    echo "The world boss was not fought; build/world_boss.png shows the last frame."
    exit 1
fi
no_errors
echo "The veteran hit the world boss on the server's Monday: build/world_boss.png"
