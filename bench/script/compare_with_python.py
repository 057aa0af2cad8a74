#!/usr/bin/env python3
"""Times the benchmark scripts against their twins under this Python, and fails when one is slower.

Usage: compare_with_python.py build/release/bin/script_bench
"""
import json
import runpy
import subprocess
import sys
import time
import timeit
from pathlib import Path

PROGRAMS = Path(__file__).parent / "programs"
ROUNDS = 5


def script_milliseconds(benchmark, name):
    report = subprocess.check_output([benchmark, f"--benchmark_filter=/{name}$", f"--benchmark_repetitions={ROUNDS}",
                                      "--benchmark_min_time=0.01", "--benchmark_format=json"])
    runs = json.loads(report)["benchmarks"]
    if any(run.get("error_occurred") for run in runs):
        sys.exit(f"{name} failed")
    return min(run["cpu_time"] for run in runs if run["run_type"] == "iteration")


def python_milliseconds(twin):
    return 1000 * min(timeit.repeat(lambda: runpy.run_path(str(twin)), timer=time.process_time, repeat=ROUNDS, number=1))


def main(benchmark):
    all_faster = True
    for twin in sorted(PROGRAMS.glob("*.py")):
        ours, theirs = script_milliseconds(benchmark, twin.stem), python_milliseconds(twin)
        print(f"{twin.stem:10}{ours:6.0f} ms, Python {theirs:4.0f} ms: {theirs / ours:.2f} times as fast")
        all_faster &= ours <= theirs
    return 0 if all_faster else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
