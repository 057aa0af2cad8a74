#!/usr/bin/env bash
# The fuzzers of what comes from the network, the connection's frames and the records, build in a fresh folder and
# run a short while without a crash. A longer run is `make fuzz-frames` or `make fuzz-records` with FUZZ_SECONDS.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}
seconds=${FUZZ_SECONDS:-30}
folder=build/fuzz-check

rm -rf "$folder"
cmake -B "$folder" -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-19 -DLEGIONS_FLAVOUR=dev
for fuzzer in frames records; do
    make --no-print-directory "fuzz-$fuzzer" BUILD="$folder" JOBS="$jobs" FUZZ_SECONDS="$seconds"
done
echo "both fuzzers ran for $seconds s each without a crash"
