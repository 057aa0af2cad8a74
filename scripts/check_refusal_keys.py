#!/usr/bin/env python3
"""Refuses a refusal's key built by hand in the client's sources.

A refusal reaches its words through one resolver (src/core/refusals/refusal.h): a feature declares its words once, as
`constexpr RefusalWords arenaWords{"ui_failTips_arena_"};`, and names them in each `Refusal`. A literal that is the
prefix of a refusal's key anywhere else, or a refusal's key joined to a name, builds the key by hand, and then shows
the key itself whenever the texts lack that row.
"""
import re
import sys
from pathlib import Path

# The prefix of a refusal's key: a literal that ends in "_" and speaks of a failure or a check.
PREFIX = re.compile(r'"((?:[^"\\\n]|\\.)*(?:fail_?tips|error|E_Can)(?:[^"\\\n]|\\.)*_)"', re.IGNORECASE)
# A refusal's key joined to something, before or after.
JOINED = re.compile(r'"ui_failTips_(?:[^"\\\n]|\\.)*"\s*\)?\s*(?:\+|\.append\b)|(?:\+|append\()\s*"ui_failTips_', re.IGNORECASE)
COMMENT = re.compile(r'//[^\n]*')
EXEMPT = ("src/core/refusals/",)


def blank_comments(text):
    """Comments as spaces, so that positions and lines stay."""
    return COMMENT.sub(lambda match: " " * len(match.group()), text)


def declares_words(text, position):
    """Whether the statement that holds the position declares a feature's `RefusalWords`."""
    start = max(text.rfind(";", 0, position), text.rfind("}", 0, position)) + 1
    return "RefusalWords" in text[start:position]


def faults(path, text):
    text = blank_comments(text)
    found = []
    for match in PREFIX.finditer(text):
        if not declares_words(text, match.start()):
            found.append((match.start(), f'the prefix "{match.group(1)}" outside a RefusalWords'))
    for match in JOINED.finditer(text):
        found.append((match.start(), "a refusal's key joined by hand"))
    return [f"{path}:{text.count(chr(10), 0, position) + 1}: {what}" for position, what in sorted(found)]


def check(root):
    found = []
    for path in sorted((root / "src").rglob("*")):
        relative = path.relative_to(root).as_posix()
        if path.suffix not in (".h", ".cpp") or relative.startswith(EXEMPT):
            continue
        found += faults(relative, path.read_text(encoding="utf-8"))
    return found


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = check(root)
    for fault in found:
        print(fault)
    if found:
        print("Name the feature's words in a Refusal, and their row in its texts (docs/windows.md).")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
