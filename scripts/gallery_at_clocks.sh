#!/usr/bin/env bash
# Shows every window of the gallery at other clocks than the tests' own (Wednesday noon): each day of the week of the
# tests' start, at hours around the day's changes and the schedules' phases, each visit in a process of its own and
# three at a time. A visit shows its window at any clock, or says why not; what fails is listed by clock in
# build/<preset>/gallery_at_clocks/. `scripts/gallery_at_clocks.sh [PRESET] [PATTERN] [HOURS]`: the pattern a ctest
# regular expression of the visits (all by default), the hours "HH:MM" joined by spaces.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
pattern="${2:-^Every/Window\.Opens/}"
out="build/$preset/gallery_at_clocks"
mkdir -p "$out"
ninja -C "build/$preset" -j "${LOOP_JOBS:-3}" --quiet game_tests

# Monday 4 March 2024 in the servers' zone, and the hours of each day.
monday=1709510400
read -r -a hours <<<"${3:-00:05 05:50 12:00 20:30 23:55}"
clocks=()
for day in 0 1 2 3 4 5 6; do
    for hour in "${hours[@]}"; do
        clocks+=("$((monday + day * 86400 + 10#${hour%:*} * 3600 + 10#${hour#*:} * 60))")
    done
done

for clock in "${clocks[@]}"; do
    name="$(date -u -d "@$clock" +%a_%H%M)"
    if LEGIONS_TEST_CLOCK="$clock" ctest --test-dir "build/$preset" -R "$pattern" -j "${JOBS:-3}" \
        --output-on-failure >"$out/$name.log" 2>&1; then
        echo "$name: every window shown"
    else
        echo "$name: $(sed -n '/tests FAILED:/,$p' "$out/$name.log" | grep -o 'Opens/[A-Za-z0-9_]*' | sed 's/Opens\///' |
            sort -u | tr '\n' ' ')"
    fi
done | tee "$out/summary.txt"
