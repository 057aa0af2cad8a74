#!/usr/bin/env python3
"""Lists the refusals that no test reaches, from the coverage build's report.

Usage: coverage_refusals.py PROFDATA PROGRAM... > listing

The server's refusals are its checks in localserver/features: a `require` (a branch where it is written, in the
coverage build), a `refuse`, and a `return` of a code of the server other than `ok`. The client's are the returns of a
refusal in src/: `return Refusal(...)`, `return Refusal::lacking(...)`, and a `return` of a check's result other than
its allowed one, for every enum that a state or window tells by `Verdict::of(result, Enum::ok, words)` or
`allowed(result, Enum::ok, words)`. Each one whose refusing side no test reached is listed by its place and its line.
"""
import bisect
import json
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SERVER = "localserver/features/"
CLIENT = "src/"
COMMENT = re.compile(r"//[^\n]*")
# Another name of the server's codes in a file: `using Error = cs_error;`.
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*cs_error\s*;")
REFUSE = re.compile(r"\brefuse\s*\(")
CLIENT_REFUSAL = re.compile(r"\breturn\s+(?:Verdict\s*\(\s*)?Refusal(?:::lacking)?\s*\(")
# `Verdict::of(result, Enum::ok, words)` and `allowed(result, Enum::ok, words)`: the check's enum and its allowed value.
TOLD = re.compile(r"\b(?:Verdict::of|allowed)\s*\((?:[^;()]|\([^;()]*\))*?,\s*(?:\w+::)*(\w+)::(\w+)\s*,\s*\w+\s*[,)]")
RETURNED = re.compile(r"\breturn\s+(?:\w+::)*(\w+)::(\w+)\s*;")
KIND_EXPANSION = 1


def sources(folder, root=ROOT):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path.relative_to(root).as_posix(), path.read_text(encoding="utf-8").splitlines()


def check_enums(root=ROOT):
    """Each enum that is told as a check's result, with its allowed values."""
    allowed = {}
    for _, lines in sources(CLIENT, root):
        text = COMMENT.sub(" ", "\n".join(lines))
        for match in TOLD.finditer(text):
            allowed.setdefault(match.group(1), set()).add(match.group(2))
    return allowed


def refusal_places(root=ROOT):
    """(side, form, file, line, column, source line) of every refusal in the sources under `root`."""
    places = []
    for path, lines in sources(SERVER, root):
        names = ["cs_error"] + ALIAS.findall("\n".join(lines))
        returned = re.compile(r"\breturn\s+(?:" + "|".join(names) + r")::(\w+)\s*;")
        for number, line in enumerate(lines, 1):
            code = COMMENT.sub("", line)
            for match in re.finditer(r"\brequire\s*\(", code):
                places.append(("server", "require", path, number, match.start() + 1, line.strip()))
            for match in REFUSE.finditer(code):
                places.append(("server", "refuse", path, number, match.start() + 1, line.strip()))
            for match in returned.finditer(code):
                if match.group(1) != "ok":
                    places.append(("server", "return", path, number, match.start() + 1, line.strip()))
    enums = check_enums(root)
    for path, lines in sources(CLIENT, root):
        if path.startswith("src/core/refusals/"):
            continue
        for number, line in enumerate(lines, 1):
            code = COMMENT.sub("", line)
            for match in CLIENT_REFUSAL.finditer(code):
                places.append(("client", "return", path, number, match.start() + 1, line.strip()))
            for match in RETURNED.finditer(code):
                if match.group(1) in enums and match.group(2) not in enums[match.group(1)]:
                    places.append(("client", "return", path, number, match.start() + 1, line.strip()))
    return places


def export(profile, programs, files):
    command = ["llvm-cov-19", "export", "-instr-profile", profile, programs[0]]
    for program in programs[1:]:
        command += ["-object", program]
    command += [str(ROOT / path) for path in sorted(files)]
    return json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def relative(name):
    try:
        return Path(name).resolve().relative_to(ROOT).as_posix()
    except ValueError:
        return name


class Counts:
    """Execution counts by position, and the refusals of each check by where it is written."""

    def __init__(self, report):
        counts = {}
        self.checks = {}
        for data in report["data"]:
            for entry in data["files"]:
                held = counts.setdefault(relative(entry["filename"]), {})
                for segment in entry["segments"]:
                    if segment[3]:
                        position = (segment[0], segment[1])
                        held[position] = max(held.get(position, 0), segment[2])
            for function in data["functions"]:
                self.add_checks(function)
        self.positions = {path: sorted(held) for path, held in counts.items()}
        self.counts = counts

    def add_checks(self, function):
        names = [relative(name) for name in function["filenames"]]
        sites = {}
        for region in function["regions"]:
            if region[7] == KIND_EXPANSION:
                sites[region[6]] = (names[region[5]], region[0], region[1])
        for branch in function["branches"]:
            site = sites.get(branch[6])
            if site:
                self.checks[site] = self.checks.get(site, 0) + branch[4]

    def at(self, path, line, column):
        """The count of the region at the position, None where no program holds the file."""
        positions = self.positions.get(path)
        if not positions:
            return None
        index = bisect.bisect_right(positions, (line, column)) - 1
        return self.counts[path][positions[index]] if index >= 0 else None

    def refused(self, side, form, path, line, column):
        if form == "require":
            return self.checks.get((path, line, column))
        return self.at(path, line, column)


def main():
    profile, programs = sys.argv[1], sys.argv[2:]
    places = refusal_places()
    counts = Counts(export(profile, programs, {place[2] for place in places}))
    unreached = {"server": [], "client": []}
    total = {"server": 0, "client": 0}
    unknown = []
    for side, form, path, line, column, text in places:
        total[side] += 1
        count = counts.refused(side, form, path, line, column)
        if count is None:
            unknown.append(f"{path}:{line}: {text}")
        elif count == 0:
            unreached[side].append(f"{path}:{line}: {text}")
    for side in ("server", "client"):
        print(f"## {side}: {len(unreached[side])} of {total[side]} refusals reached by no test\n")
        for row in unreached[side]:
            print(f"- {row}")
        print()
    if unknown:
        print(f"## {len(unknown)} in code that no test program holds\n")
        for row in unknown:
            print(f"- {row}")


if __name__ == "__main__":
    main()
