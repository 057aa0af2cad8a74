#!/usr/bin/env bash
# Every recorded battle must come out alike in the dev build, in an optimised build, and on the phones' processor:
# 64-bit ARM, compiled by another compiler. The last two builds are only of the libraries that need no engine.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}

build() {
    cmake -B "build/$1" -G Ninja --log-level=WARNING -DLEGIONS_SIMULATION_ONLY=ON -DLEGIONS_FLAVOUR=release "${@:2}"
    ninja -C "build/$1" -j "$jobs" --quiet legions-battle
}

check() {
    for replay in tests/replays/*.replay; do
        if ! "${@:2}" replay "$replay" build/dev/content/resources | diff "${replay%.replay}.outcome" -; then
            echo "$replay differs in the $1 build; compare the output of 'legions-battle frames'"
            exit 1
        fi
    done
    echo "the $1 build repeats every recorded battle"
}

make --no-print-directory b T='legions-battle content' LOOP_JOBS="$jobs"
build simulation-release -DCMAKE_CXX_COMPILER=clang++-19
build simulation-arm -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++

check dev build/dev/bin/legions-battle
check release build/simulation-release/bin/legions-battle
check ARM qemu-aarch64 -L /usr/aarch64-linux-gnu build/simulation-arm/bin/legions-battle
