#!/usr/bin/env python3
"""Sums up which windows the random taps from the town reached, from the files that the games wrote to a folder, and
how many of the games reached each of those that the fewest reached: a window that one game in hundreds reaches is
missed by the next change to any screen.

With --all, fails when a window that a player can reach from the town was never reached, and when a window listed
beyond the town was reached: that listing is then wrong."""
import argparse
import collections
import pathlib
import sys

FEWEST = 5


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--all", action="store_true", help="every window within reach must have been reached")
    arguments = parser.parse_args()

    windows, beyond, games = [], {}, collections.Counter()
    for line in (arguments.folder / "windows.txt").read_text().splitlines():
        kind, name, *reason = line.split(" ", 2)
        windows.append(name)
        if kind == "beyond":
            beyond[name] = reason[0]
    played = 0
    for game in arguments.folder.glob("*_*.txt"):
        played += 1
        games.update({line.split(" ", 1)[1] for line in game.read_text().splitlines()})
    reached = set(games)

    missed = [name for name in windows if name not in reached and name not in beyond]
    wrongly_beyond = [name for name in beyond if name in reached]
    print(f"The random taps from the town reached {len(reached & set(windows))} of {len(windows)} windows.")
    for name, reason in beyond.items():
        print(f"  {name} lies beyond the town: {reason}" + (", yet was reached" if name in reached else ""))
    within = sorted((name for name in windows if name in reached and name not in beyond), key=lambda n: (games[n], n))
    if within:
        print(f"Reached by the fewest of the {played} games: "
              + ", ".join(f"{name} ({games[name]})" for name in within[:FEWEST]))
    if missed:
        print("Never reached: " + ", ".join(missed))
    if wrongly_beyond:
        print("Reached, so wrongly listed beyond the town (a randomTaps::BeyondTheTown beside its gallery entry): "
              + ", ".join(wrongly_beyond))
    return 1 if arguments.all and (missed or wrongly_beyond) else 0


if __name__ == "__main__":
    sys.exit(main())
