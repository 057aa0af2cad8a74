#!/usr/bin/env bash
# A slice of the content sweep, drawn by a fixed seed: values planted into the packed tables, each served to a bare
# client that asks every request, must leave the server up, within its time and memory and without an error in its log,
# and reach as many requests and answers of ok as on the content as it is, wherever the packer and the loader take them;
# and a slice of the values that must agree (floats that are no number, two columns set against each other, lists of
# 10,000, rows taken out of a table that goes by level, spans of the day out of form); a slice of the names that nothing
# holds; a slice of floats past both ends of their bounds and of names in columns that say by their rule alone that they
# name art, as a mount's `prefab_name` and its joints; and a slice of the tiers' needs set past the next tier's and of
# the hours of a span set against each other; a slice of the rounds taken out whole and of the last places taken out or
# one put past them; and a slice of the rows taken out that a column of another table names, and of the payables' prices
# of 0 and the previews' parent nodes that nothing holds; and a slice of the rows taken out that the code looks up by a
# level, a count, a step or a group. A slice of the same plants is shown to the real client too, whose windows must show
# each without an error, a crash or a visit that a refusal stops. The whole sweeps are `make content-sweep` and `make
# client-sweep`.
set -euo pipefail
cd "$(dirname "$0")/../.."
make --no-print-directory content-sweep SWEEP_KINDS=values SWEEP_SEED=1 SWEEP_SLICE=300 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS="floats pairs lists removals spans" SWEEP_SEED=1 SWEEP_SLICE=150 \
    SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS=names SWEEP_SEED=1 SWEEP_SLICE=60 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS="floats names" SWEEP_ONLY="e+30 prefab_name perfab_name prefab_joint" \
    SWEEP_SEED=1 SWEEP_SLICE=40 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS="needs hours" SWEEP_SEED=1 SWEEP_SLICE=30 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS="rounds counts" SWEEP_SEED=1 SWEEP_SLICE=40 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS=references SWEEP_SEED=1 SWEEP_SLICE=60 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS="values names" SWEEP_ONLY="currency\ =\ 0 price\ =\ 0 parent_name" \
    SWEEP_SEED=1 SWEEP_SLICE=20 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory content-sweep SWEEP_KINDS=lookups SWEEP_SEED=1 SWEEP_SLICE=60 SWEEP_JOBS="${JOBS:-3}"
make --no-print-directory client-sweep SWEEP_SEED=1 SWEEP_SLICE=30 SWEEP_JOBS="${JOBS:-3}"
