#!/usr/bin/env python3
"""Refuses a parameter list that offers two callbacks where one of them takes the server's code or a check's refusal.

A request of a state answers once, on one channel: an `Answer` or a `VerdictWith<Result>` (src/player/state/outcome.h)
carries its local checks and the server's code alike. A list such as `(Refused refused, Done done)` splits one answer
in two, so that a caller may handle one half and forget the other.
"""
import re
import sys
from pathlib import Path

# A parameter's type that is a callback.
CALLBACK = re.compile(r"\bstd::function\s*<|\b(?:Done|Outcome|Answer)\b|\b(?:OutcomeWith|VerdictWith)\s*<")
# A callback that takes the server's code, or the result of a check (`E_CanBuy`, by the house's naming).
TAKES_CODE = re.compile(
    r"\bstd::function\s*<\s*void\s*\(\s*(?:const\s+)?(?:cs_error|E_Can\w*)\b|\bOutcome\b|\bOutcomeWith\s*<")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
# A parameter list follows a name: a function's, or an operator's.
LIST_START = re.compile(r"[A-Za-z_][A-Za-z_0-9]*\s*\(")
OPENING = {"(": ")", "<": ">", "{": "}", "[": "]"}


def blank(text):
    """Comments and strings as spaces, so that positions and lines stay."""
    text = COMMENT.sub(lambda match: re.sub(r"[^\n]", " ", match.group()), text)
    return STRING.sub(lambda match: " " * len(match.group()), text)


def parameters(text, start):
    """The top-level parameters of the list whose "(" is at `start`, and where it ends; None where it does not."""
    depth = []
    found = []
    begin = start + 1
    for position in range(start + 1, len(text)):
        char = text[position]
        if char in "({[":
            depth.append(OPENING[char])
        elif char == "<" and text[position - 1] != "<" and text[position + 1 : position + 2] not in ("<", "="):
            depth.append(">")
        elif char in ")}]" or (char == ">" and depth and depth[-1] == ">"):
            while depth and depth[-1] == ">" and char != ">":
                depth.pop()
            if not depth:
                if char != ")":
                    return None
                found.append(text[begin:position])
                return found, position
            depth.pop()
        elif char == "," and not depth:
            found.append(text[begin:position])
            begin = position + 1
        elif char == ";" and not depth:
            return None
    return None


def faults(path, text):
    text = blank(text)
    found = []
    for match in LIST_START.finditer(text):
        listed = parameters(text, match.end() - 1)
        if not listed:
            continue
        callbacks = [parameter for parameter in listed[0] if CALLBACK.search(parameter)]
        if len(callbacks) >= 2 and any(TAKES_CODE.search(callback) for callback in callbacks):
            line = text.count("\n", 0, match.start()) + 1
            name = match.group().rstrip("( ")
            found.append(f"{path}:{line}: {name} takes {len(callbacks)} callbacks, one of them a refusal")
    return found


def check(root):
    found = []
    for folder in ("src", "localserver"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                found += faults(path.relative_to(root).as_posix(), path.read_text(encoding="utf-8"))
    return found


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    found = check(root)
    for fault in found:
        print(fault)
    if found:
        print("Answer once: an Answer or a VerdictWith<Result> carries the checks and the server's code "
              "(docs/architecture.md).")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
