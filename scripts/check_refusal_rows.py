#!/usr/bin/env python3
"""Finds a check's result that a feature tells in its words, and that has no row in the texts.

A refusal finds its words through `refusalKey` (src/core/refusals/refusal.h): the feature's row for the code, else
the common words' row for it, else the feature's general words, else "Something went wrong", which only logs the row
that it missed. So every result of a check that a window or a state tells, by `Verdict::of(result, ok, words)`,
`allowed(result, ok, words)` or `Refusal(words, Enum::result)`, has its own row or a common one.
"""
import re
import sys
from pathlib import Path

WORDS = re.compile(r'RefusalWords\s+(\w+)\s*\{\s*"((?:[^"\\\n]|\\.)*)"(?:\s*,\s*"((?:[^"\\\n]|\\.)*)")?\s*\}')
ALIAS = re.compile(r'RefusalWords\s+(\w+)\s*=\s*(\w+)\s*;')
# `Verdict::of(result, Enum::ok, words)` and `allowed(result, Enum::ok, words)`: every other result of the enum.
WHOLE_ENUM = re.compile(r'\b(?:Verdict::of|allowed)\s*\((?:[^;()]|\([^;()]*\))*?,\s*((?:\w+::)*\w+)::(\w+)\s*,\s*(\w+)\s*[,)]')
# `Refusal(words, Enum::result)`: that one.
ONE_RESULT = re.compile(r'\bRefusal\s*\(\s*(\w+)\s*,\s*((?:\w+::)*\w+)::(\w+)\s*\)')
ENUM_MACRO = re.compile(r'LEGIONS_(?:MEMBER_)?ENUM\s*\(\s*(\w+)\s*,\s*[\w:]+\s*,([^)]*)\)')
ENUM_WITH = re.compile(r'LEGIONS_ENUM_WITH\s*\(\s*\w+\s*,\s*(\w+)\s*,\s*[\w:]+\s*,([^)]*)\)')
ENUM_CLASS = re.compile(r'enum\s+class\s+(\w+)\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}')
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
COMMON = "ui_failTips_common_"


def enumerators(body):
    names = []
    for part in body.split(","):
        name = part.split("=")[0].strip()
        if re.fullmatch(r"\w+", name):
            names.append(name)
    return names


def read_sources(root):
    sources = {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            sources[path.relative_to(root).as_posix()] = COMMENT.sub(" ", path.read_text(encoding="utf-8"))
    return sources


def read_enums(sources):
    """Each enum's enumerators by its last name; a name declared twice with other enumerators is left out."""
    enums, clashing = {}, set()
    for text in sources.values():
        for pattern in (ENUM_MACRO, ENUM_WITH, ENUM_CLASS):
            for match in pattern.finditer(text):
                name, names = match.group(1), enumerators(match.group(2))
                if name in enums and enums[name] != names:
                    clashing.add(name)
                enums[name] = names
    return {name: names for name, names in enums.items() if name not in clashing}


def read_words(sources):
    """The prefix of each words' name, by file, and those whose name means one prefix everywhere."""
    local, everywhere = {}, {}
    for path, text in sources.items():
        for match in WORDS.finditer(text):
            local.setdefault(path, {})[match.group(1)] = match.group(2)
            everywhere.setdefault(match.group(1), set()).add(match.group(2))
    for path, text in sources.items():
        for match in ALIAS.finditer(text):
            prefixes = everywhere.get(match.group(2), set())
            if match.group(2) == "commonWords":
                prefixes = {COMMON}
            everywhere.setdefault(match.group(1), set()).update(prefixes)
    everywhere["commonWords"] = {COMMON}
    return local, {name: next(iter(p)) for name, p in everywhere.items() if len(p) == 1}


def read_texts(root):
    keys = set()
    for path in (root / "content" / "texts").rglob("*.txt"):
        for line in path.read_text(encoding="utf-8").splitlines():
            if "=" in line and not line.lstrip().startswith("#"):
                keys.add(line.split("=", 1)[0].strip())
    return keys


def missing_rows(root):
    sources = read_sources(root)
    enums = read_enums(sources)
    local, everywhere = read_words(sources)
    keys = read_texts(root)
    found = set()

    def want(path, words, code):
        prefix = local.get(path, {}).get(words, everywhere.get(words))
        if prefix is None or prefix == "ui_failTips_":
            return
        if prefix + code not in keys and COMMON + code not in keys:
            found.add(f"{path}: {prefix}{code} (or {COMMON}{code})")

    for path, text in sources.items():
        for match in WHOLE_ENUM.finditer(text):
            enum, ok, words = match.group(1).split("::")[-1], match.group(2), match.group(3)
            for code in enums.get(enum, []):
                # A result named ok, as a check's "serverOK" that stands for the server's answer, is no refusal.
                if code != ok and not code.lower().endswith("ok"):
                    want(path, words, code)
        for match in ONE_RESULT.finditer(text):
            want(path, match.group(1), match.group(3))
    return sorted(found)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = missing_rows(root)
    for row in found:
        print("No row for " + row)
    if found:
        print("A result that is told needs its words: a row in the feature's texts (docs/windows.md).")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
