#!/usr/bin/env python3
"""Finds a code of the server that the local server refuses with, or the client tells itself, and that no text names.

The client tells a code of the server by `refusalKey` (src/core/refusals/refusal.h): the row of the request's own
words for the code, else the server's row ("ui_failTips_" and the code), else the common row, else the feature's
general words, else "Something went wrong". So every code that the server can answer with has a row of its own: the
server's, the common one, a row of some feature's words for it, or the row that a feature maps it to
(`withOwnRows(verdict, words, {{cs_error::code, "row"}})`). Which request meets which code is told by the tests that
tap through it; this check keeps a new code from going out without words at all.
"""
import re
import sys
from pathlib import Path

SERVER = "ui_failTips_"
COMMON = "ui_failTips_common_"
COMMON_TIP = "COMMON_TIPS_"
# Another name of the codes in a file of the server: `using Error = cs_error;`.
ALIAS = re.compile(r'\busing\s+(\w+)\s*=\s*cs_error\s*;')
# A code that the client tells itself: `Refusal(serverWords, cs_error::code)`, `Verdict::of(cs_error::code)`.
TOLD = re.compile(r'(?:\bRefusal\s*\(\s*\w+\s*,\s*|\bVerdict::of\s*\(\s*)cs_error::(\w+)')
SCHEMA_ENUM = re.compile(r'^enum[ \t]+cs_error[ \t]*\n((?:[ \t]+\S[^\n]*\n?)+)', re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)


def read_texts(root):
    keys = set()
    for path in (root / "content" / "texts").rglob("*.txt"):
        for line in path.read_text(encoding="utf-8").splitlines():
            if "=" in line and not line.lstrip().startswith("#"):
                keys.add(line.split("=", 1)[0].strip())
    return keys


def sources(root, folder):
    for path in sorted((root / folder).rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path.relative_to(root).as_posix(), COMMENT.sub(" ", path.read_text(encoding="utf-8"))


def codes_of_the_schema(root):
    codes = set()
    for path in (root / "src").rglob("*.schema"):
        for match in SCHEMA_ENUM.finditer(path.read_text(encoding="utf-8")):
            codes.update(word.split("=")[0] for word in match.group(1).split())
    return codes


def place(path, text, match):
    return f"{path}:{text.count(chr(10), 0, match.start()) + 1}"


def sent_codes(root, known):
    """Each code that the server names or the client tells, with the first place that does."""
    sent = {}
    for path, text in sources(root, "localserver"):
        names = ["cs_error"] + ALIAS.findall(text)
        for name in names:
            for match in re.finditer(r"\b" + re.escape(name) + r"::(\w+)", text):
                code = match.group(1)
                if code in known and code != "ok":
                    sent.setdefault(code, place(path, text, match))
    for path, text in sources(root, "src"):
        for match in TOLD.finditer(text):
            if match.group(1) in known and match.group(1) != "ok":
                sent.setdefault(match.group(1), place(path, text, match))
    return sent


def wordless(root):
    keys = read_texts(root)
    sent = sent_codes(root, codes_of_the_schema(root))
    return sorted(f"{where}: {code}" for code, where in sent.items()
                  if SERVER + code not in keys and COMMON + code.removeprefix(COMMON_TIP) not in keys)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = wordless(root)
    for row in found:
        print("No words for the server's code at " + row)
    if found:
        print(f"A code that the server answers with needs its words: a row {SERVER}<code> in the texts, or one of the "
              "words of the request that meets it (docs/windows.md).")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
