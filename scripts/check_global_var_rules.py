#!/usr/bin/env python3
"""Refuses a tunable constant of g_global_var that the client or the local server divides by, takes a remainder of,
bounds a loop or an allocation by, holds in a narrower type, takes as a timer's length or reads a time or a list from,
and that has no rule in src/tables/checks/global_var_rules.cpp, nor a reason here why its readers cope with any
value."""

import re
import sys
from pathlib import Path

RULES = "src/tables/checks/global_var_rules.cpp"

# Read in one of those ways, and coped with whatever the value: each with the reason.
REASONS = {
    "amass_week_dur": "a week of 0 seconds is read as one week that lasts the whole season",
    "amass_exchange_item_need_exp": "0 switches the exchange of experience off, which its readers check first",
    "lucky_round_luck_number": "a luck of 0 fills no bar, which its reader checks first",
    "arena_rivals_top_num": "the loop stops at the players on the ladder",
    "jueZhan_total_rank_num": "the loop stops at the members there are",
    "world_boss_lucky_player_num": "the loop stops at the candidates there are",
    "new_pvp_rank_max_show_number": "the loop stops at the players ranked",
}

CALLED = re.compile(r"(?:(\w+)::)?(\w+)\(\)")
READ = re.compile(r"(?:\bVar|\bE_g_global_var)::(\w+)")
ASSIGNED = re.compile(r"(?:auto|int|int32_t|uint32_t|uint16_t|uint8_t|size_t|float|double|int64_t|uint64_t)\s+(\w+)\s*=")
FUNCTION = re.compile(r"(?:(\w+)::)?(\w+)\s*\([^()]*\)\s*(?:const\s*)?(?:override\s*)?\{")
# What may stand between an operator and the value: calls that it is wrapped in, and a guard's first argument.
WRAPPED = r"(?:(?:[\w:]+(?:<[\w:]+>)?\s*\(\s*)|(?:\d+u?\s*,\s*))*"


def uses(value, line):
    """The ways in which the line uses the value, a pattern: divided by, a loop's bound, an allocation, narrowed."""
    found = []
    if re.search(r"(?:[^/*]/|%)=?\s*" + WRAPPED + value, line):
        found.append("divided by")
    if re.search(r"\b(?:for|while)\s*\(.*" + value, line) and not re.search(r"\bfor\s*\([^;]*:\s", line):
        found.append("bounds a loop")
    if re.search(r"\b(?:resize|reserve)\s*\(.*" + value, line):
        found.append("bounds an allocation")
    if re.search(r"static_cast<(?:std::)?u?int(?:8|16)_t>\s*\(" + WRAPPED + value, line) or re.search(
            value + r"[^;]*&\s*0xff", line):
        found.append("narrowed")
    if re.search(r"\b(?:split|splitWords|parseInteger|from_chars)\s*\(" + WRAPPED + value, line):
        found.append("read as a list or a time")
    if re.search(r"(?:\b(?:after|timer|seconds|ServerTimer)\s*\(|\.dur\s*=|now\(\)\s*\+)\s*" + WRAPPED + value, line) or \
            re.search(value + r"\)*\s*\*\s*(?:86400|[\w:]*dayS)\b", line):
        found.append("a timer's length")
    return found


def function_ends(lines, start):
    end = start
    while end + 1 < len(lines) and not lines[end + 1].startswith("}") and end - start < 80:
        end += 1
    return end + 1


def wrappers(text):
    """Functions that give a variable's value, by name, with the class that they are of where their definition names
    it: their callers read it."""
    found = {}
    lines = text.split("\n")
    for number, line in enumerate(lines):
        head = FUNCTION.search(line)
        if not head or head.group(2) in ("if", "for", "while", "switch"):
            continue
        body = "\n".join(lines[number:number + 4])
        returned = re.search(r"\{\s*return\s+[^;]*", body)
        names = READ.findall(returned.group()) if returned else []
        if names and "}" in body[returned.end():]:
            found[head.group(2)] = (head.group(1), names)
    return found


def reads(path, text, wrapped):
    """Each read of a variable's value that the code divides by, and the like: (path:line, name, use)."""
    found = []
    # What a comment says is no read.
    lines = [line.split("//")[0] for line in text.split("\n")]
    for number, line in enumerate(lines):
        names = READ.findall(line)
        if not names and "()" not in line:
            continue
        for name in names:
            for use in uses(r"(?:\bVar|\bE_g_global_var)::" + name + r"\b", line):
                found.append((f"{path}:{number + 1}", name, use))
        assigned = ASSIGNED.search(line)
        if names and assigned and READ.search(line[assigned.end():]):
            local = r"\b" + assigned.group(1) + r"\b"
            for later in range(number + 1, function_ends(lines, number)):
                for use in uses(local, lines[later]):
                    found += [(f"{path}:{later + 1}", name, use) for name in names]
        for qualifier, function in set(CALLED.findall(line)):
            of, given = wrapped.get(function, (None, []))
            if not given or (qualifier and qualifier != of):
                continue
            call = (qualifier + "::" if qualifier else "") + function
            for use in uses(r"\b" + call + r"\(\)", line):
                found += [(f"{path}:{number + 1}", name, use) for name in given]
    return found


def ruled(root):
    return set(re.findall(r"\bVar::(\w+)", (root / RULES).read_text(encoding="utf-8")))


def sources(root):
    for folder in ("src", "localserver"):
        for path in sorted((root / folder).rglob("*")):
            relative = path.relative_to(root).as_posix()
            if path.suffix in (".h", ".cpp") and not relative.startswith("src/tables/"):
                yield relative, path.read_text(encoding="utf-8")


def faults(files, rules, reasons=REASONS):
    files = list(files)
    wrapped = {}
    for _, text in files:
        wrapped.update(wrappers(text))
    found, read = [], set()
    for path, text in files:
        for place, name, use in reads(path, text, wrapped):
            read.add(name)
            if name not in rules and name not in reasons:
                found.append(f"{place}: {name} is {use}, and has no rule")
    # A reason that no read needs any more leaves the list.
    found += [f"{RULES}: {name} has a rule and a reason" for name in reasons if name in rules]
    found += [f"scripts/check_global_var_rules.py: {name} is no longer read so" for name in reasons if name not in read]
    return sorted(set(found))


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = faults(sources(root), ruled(root))
    for fault in found:
        print(fault)
    if found:
        print(f"Give each a rule in {RULES}, or a reason in scripts/check_global_var_rules.py.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
