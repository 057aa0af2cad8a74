#!/usr/bin/env python3
"""Refuses the answers of a request that are not the one answer.

A request of a state answers once, on one channel: an `Answer` or a `VerdictWith<Result>` (src/player/state/outcome.h)
carries its local checks and the server's code alike. So this refuses
- a parameter list that offers two callbacks where one of them takes the server's code or a check's refusal, as
  `(Refused refused, Done done)`, which splits one answer in two so that a caller may handle one half and forget the
  other;
- a callback of the server's code or a check's result, `std::function<void(cs_error)>` or
  `std::function<void(E_CanUpload)>`, which learns of a local refusal only as a code without the feature's words;
- a callback handed to `request` or `requestIf` that takes the server's code or a flag first, `[](cs_error error)`;
- a feature's call of `GameMgr::netRequest`, the session's own road, which passes by the feature's words.
The session and the flow below the player, which `request` cannot serve, speak the server's code.
"""
import re
import sys
from pathlib import Path

# A parameter's type that is a callback.
CALLBACK = re.compile(r"\bstd::function\s*<|\b(?:Done|Outcome|Answer)\b|\b(?:OutcomeWith|VerdictWith)\s*<")
# A callback that takes the server's code, or the result of a check (`E_CanBuy`, by the house's naming).
TAKES_CODE = re.compile(
    r"\bstd::function\s*<\s*void\s*\(\s*(?:const\s+)?(?:cs_error|E_Can\w*)\b|\bOutcome\b|\bOutcomeWith\s*<")
# A callback of the server's code or a check's result alone.
OF_A_CODE = re.compile(r"\bstd::function\s*<\s*void\s*\(\s*(?:const\s+)?(?:cs_error|(?:\w+::)*E_Can\w*)\b")
# A request of a state, whose callback follows its parameter.
REQUEST = re.compile(r"\b(?:request|requestIf)\s*<[^;{}()]*>\s*\(")
# A lambda whose first parameter is the server's code or a flag.
OLD_LAMBDA = re.compile(r"\]\s*\(\s*(?:const\s+)?(?:cs_error|bool)\b")
NET_REQUEST = re.compile(r"\bGameMgr::netRequest\s*<")
# Where the server's code is the answer: the session, and the flow below the player's states.
SPEAKS_CODES = ("src/core/", "src/flow/")
# Where a state's request meets the session.
ROAD = "src/player/state/operation.h"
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


def line_of(text, position):
    return text.count("\n", 0, position) + 1


def old_answers(path, text):
    """Callbacks of the server's code or a flag, where a request's answer is one verdict."""
    if path.startswith(SPEAKS_CODES):
        return []
    found = []
    for match in OF_A_CODE.finditer(text):
        found.append(f"{path}:{line_of(text, match.start())}: a callback of a code, not of the one answer")
    for match in REQUEST.finditer(text):
        listed = parameters(text, match.end() - 1)
        if listed and any(OLD_LAMBDA.search(parameter) for parameter in listed[0]):
            found.append(f"{path}:{line_of(text, match.start())}: a request's callback of a code or a flag")
    for match in NET_REQUEST.finditer(text if path != ROAD else ""):
        found.append(f"{path}:{line_of(text, match.start())}: GameMgr::netRequest, where a state's request answers once")
    return found


def faults(path, text):
    text = blank(text)
    found = old_answers(path, text)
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
