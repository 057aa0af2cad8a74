#!/usr/bin/env python3
"""Refuses a refusal's key built by hand in the client's sources.

A refusal reaches its words through one resolver (src/core/refusals/refusal.h): a feature declares its words once, as
`constexpr RefusalWords arenaWords{"ui_failTips_arena_"};`, and names them in each `Refusal`. A literal that is the
prefix of a refusal's key anywhere else, or a refusal's key joined to a name, builds the key by hand, and then shows
the key itself whenever the texts lack that row. So does a key joined to a check's result or formatted with it and
told, in the same statement or from the variable that a statement just before it built.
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
# A text key joined to an enumerator's name, or formatted with it: `"ui_mount_" + enumName(r)`,
# `fmt::format("ui_mount_{}", enumName(r))`. The name's expression is the group.
JOINED_NAME = re.compile(r'"[^"\n]*"\s*\)?\s*(?:\+|\.append\()\s*(?:std::string\s*\(\s*)?enumName\s*\(\s*([^()]*)\)')
FORMATTED_NAME = re.compile(r'\b(?:std|fmt)::format\s*\(\s*"[^"\n]*\{[^"\n]*"[^;]*?\benumName\s*\(\s*([^()]*)\)')
# A key of a kind, joined to the kind's name (`enumName(type)`), is a text of that kind, no refusal; any other name
# joined to a key is a check's result, whatever the variable is called.
KIND = re.compile(r'(?:type|kind|channel|tab|relation|sort|color|order|phase|slot|mode|difficulty|profession)$',
                  re.IGNORECASE)
# A refusal's prefix formatted into a key: `fmt::format("ui_failTips_{}", name)`.
FORMATTED_PREFIX = re.compile(r'"(?:[^"\\\n]|\\.)*(?:fail_?tips|error|E_Can)(?:[^"\\\n]|\\.)*_\{[^"\n]*\}(?:[^"\\\n]|\\.)*"',
                              re.IGNORECASE)
# How many statements after building a key its variable is looked for in a telling.
TOLD_WITHIN = 3
# A variable that a statement assigns: `const std::string key = ...`, `key = ...`.
ASSIGNED = re.compile(r'^\s*(?:(?:const\s+)?[\w:<>]+\s+)?(\w+)\s*=[^=]')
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


def own_line_start(statement):
    """The statement without the head of the block that it opens, when it is a block's first statement: what follows
    the last brace that ends a line (`void f(Result r) {`), a brace inside a literal aside."""
    plain = LITERAL.sub(lambda match: '"' + " " * (len(match.group()) - 2) + '"', statement)
    heads = list(re.finditer(r"[{}][ \t]*\n", plain))
    return statement[heads[-1].end():] if heads else statement


def key_of_result(statement):
    """Where the statement builds a key from a check's result, joined or formatted, and how; else None."""
    for pattern, how in ((JOINED_NAME, "joined to"), (FORMATTED_NAME, "formatted with")):
        for match in pattern.finditer(statement):
            name = re.findall(r"\w+", match.group(1))
            if name and not KIND.search(name[-1]):
                return match.start(), how
    return None


def joined_to_names(text):
    """A refusal told in a key built from its check's name, in the telling statement or in a variable that one of the
    next few tells: `showMessage("ui_mount_" + enumName(r))`, `const auto key = fmt::format(...); showMessage(key);`."""
    found = []
    told = list(statements(text))
    for index, (start, statement) in enumerate(told):
        if not (built := key_of_result(statement)):
            continue
        position, how = built
        telling = TELLS.search(statement)
        if not telling and (assigned := ASSIGNED.match(own_line_start(statement))):
            telling = any(TELLS.search(following) and re.search(r"\b" + assigned.group(1) + r"\b", following)
                          for _, following in told[index + 1:index + 1 + TOLD_WITHIN])
        if telling:
            found.append((start + position, f"a refusal's key {how} its check's name by hand"))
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
    for match in FORMATTED_PREFIX.finditer(text):
        found.append((match.start(), "a refusal's key formatted by hand"))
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
