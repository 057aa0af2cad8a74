#!/usr/bin/env bash
# Every benchmark builds, in the release build that `make bench` uses, so that they cannot rot while the tests stay
# green. Their figures are read by `make bench`, never here.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f build/release/build.ninja ] || cmake --preset release --log-level=WARNING
cmake --build build/release -j "${JOBS:-$(nproc)}" --target benchmarks
echo "every benchmark builds in the release build"
