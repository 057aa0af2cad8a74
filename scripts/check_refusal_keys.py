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
# A text key joined to the name of a check's result, for a refusal told by hand.
TELLS = re.compile(r"\b(?:showMessage|messageBox\w*|showTip\w*|tell\w*)\s*\(")
# A check's result by the names that the house gives it; a key joined to a kind's name (`enumName(type)`) is a text
# of that kind, no refusal.
JOINED_NAME = re.compile(r'"[^"\n]*"\s*\)?\s*(?:\+|\.append\()\s*(?:std::string\s*\(\s*)?enumName\s*\(\s*'
                         r'\w*(?:result|check|can|verdict|reason|code|error)\w*\s*\)', re.IGNORECASE)
DECLARED = re.compile(r'RefusalWords\s+\w+\s*\{\s*"((?:[^"\\\n]|\\.)+_)"')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r'//[^\n]*')
EXEMPT = ("src/core/refusals/",)


def blank_comments(text):
    """Comments as spaces, so that positions and lines stay."""
    return COMMENT.sub(lambda match: " " * len(match.group()), text)


def declares_words(text, position):
    """Whether the statement that holds the position declares a feature's `RefusalWords`."""
    start = max(text.rfind(";", 0, position), text.rfind("}", 0, position)) + 1
    return "RefusalWords" in text[start:position]


def statements(text):
    """Each statement's start and text, split at ";"."""
    start = 0
    for match in re.finditer(r";", text):
        yield start, text[start:match.start()]
        start = match.end()


def joined_to_names(text):
    """A refusal told in a key joined to its check's name: `showMessage("ui_mount_" + enumName(result))`."""
    found = []
    for start, statement in statements(text):
        if TELLS.search(statement) and (joined := JOINED_NAME.search(statement)):
            found.append((start + joined.start(), "a refusal's key joined to its check's name by hand"))
    return found


def keys_of_declared_words(text):
    """A whole key of words that the file declares, named as a literal: it passes by the resolver."""
    # A prefix of two parts ("ui_pvp_") is the feature's whole stock of keys, not a refusal's.
    prefixes = [match.group(1) for match in DECLARED.finditer(text) if match.group(1).count("_") >= 3]
    found = []
    for match in LITERAL.finditer(text):
        key = match.group(1)
        if declares_words(text, match.start()):
            continue
        for prefix in prefixes:
            # The family's row for "ok" tells a success, which is no refusal.
            if key.startswith(prefix) and key != prefix and key[len(prefix):].lower() != "ok":
                found.append((match.start(), f'the key "{key}" of words declared here, named by hand'))
                break
    return found


def faults(path, text):
    text = blank_comments(text)
    found = []
    for match in PREFIX.finditer(text):
        if not declares_words(text, match.start()):
            found.append((match.start(), f'the prefix "{match.group(1)}" outside a RefusalWords'))
    for match in JOINED.finditer(text):
        found.append((match.start(), "a refusal's key joined by hand"))
    found += joined_to_names(text)
    found += keys_of_declared_words(text)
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
