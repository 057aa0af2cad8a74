#!/usr/bin/env bash
# A slice of the content sweep, drawn by a fixed seed: values planted into the packed tables, each served to a bare
# client that asks every request, must leave the server up, within its time and memory and without an error in its
# log, wherever the packer and the loader take them. The whole sweep is `make content-sweep`.
set -euo pipefail
cd "$(dirname "$0")/../.."
make --no-print-directory content-sweep SWEEP_SEED=1 SWEEP_SLICE=300 SWEEP_JOBS="${JOBS:-3}"
