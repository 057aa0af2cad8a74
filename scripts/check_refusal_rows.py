#!/usr/bin/env python3
"""Finds a check's result that a feature tells in its words, and that has no row in the texts.

A refusal finds its words through `refusalKey` (src/core/refusals/refusal.h): the feature's row for the code, else
the common words' row for it, else the feature's general words, else "Something went wrong", which only logs the row
that it missed. So every result of a check that a window or a state tells, by `Verdict::of(result, ok, words)`,
`allowed(result, ok, words)`, `Refusal(words, Enum::result)` or `Refusal(words, result)`, has its own row or a common
one.

A result held in a variable is told in the words of each enumerator that can reach it: those of the `case` labels or
the `==` just before it, else every one but those that a `!=` or an earlier `if (result == ...) return` leaves out.
A variable whose enum cannot be told from its declaration or a comparison is refused too, since a new enumerator
would go unseen there.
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
# `Refusal(words, result)`: a variable, or an enumerator brought in by `using enum`.
VARIABLE = re.compile(r'\bRefusal\s*\(\s*(\w+)\s*,\s*([A-Za-z_]\w*)\s*\)')
ENUM_MACRO = re.compile(r'LEGIONS_(?:MEMBER_)?ENUM\s*\(\s*(\w+)\s*,\s*[\w:]+\s*,([^)]*)\)')
ENUM_WITH = re.compile(r'LEGIONS_ENUM_WITH\s*\(\s*\w+\s*,\s*(\w+)\s*,\s*[\w:]+\s*,([^)]*)\)')
ENUM_CLASS = re.compile(r'enum\s+class\s+(\w+)\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}')
# An enum of the schema: its name, then its enumerators on the indented lines below.
SCHEMA_ENUM = re.compile(r'^enum[ \t]+(\w+)[ \t]*\n((?:[ \t]+\S[^\n]*\n?)+)', re.MULTILINE)
# Another name of an enum: `using CanBet = RichManPKPlayer::E_CanBet;`.
TYPE_ALIAS = re.compile(r'\busing\s+(\w+)\s*=\s*(?:typename\s+)?(?:\w+::)*(\w+)\s*;')
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
COMMON = "ui_failTips_common_"
# The server's codes find their words by the server's own rows.
SERVER_CODES = {"cs_error"}
# How many lines before a `Refusal(words, result)` its variable is looked for: the function around it.
LOOK_BACK = 40
# Where refusals themselves are made, from whatever result a caller hands in.
EXEMPT = ("src/core/refusals/",)


def enumerators(body):
    names = []
    for part in body.split(","):
        name = part.split("=")[0].strip()
        if re.fullmatch(r"\w+", name):
            names.append(name)
    return names


def read_sources(root):
    sources = {}
    INCLUDES.clear()
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            relative = path.relative_to(root).as_posix()
            sources[relative] = COMMENT.sub(" ", path.read_text(encoding="utf-8"))
            INCLUDES[relative] = ["src/" + name for name in INCLUDE.findall(sources[relative])]
    return sources


class Enums:
    """The enums by their last name, each with the files that declare it, and the other names that files give them."""

    def __init__(self, root, sources):
        self.declared = {}
        self.aliases = {}
        for path in sorted((root / "src").rglob("*.schema")):
            for match in SCHEMA_ENUM.finditer(path.read_text(encoding="utf-8")):
                names = [word.split("=")[0] for word in match.group(2).split() if re.fullmatch(r"\w+(?:=-?\d+)?", word)]
                self.declared.setdefault(match.group(1), []).append((None, names))
        for path, text in sources.items():
            for pattern in (ENUM_MACRO, ENUM_WITH, ENUM_CLASS):
                for match in pattern.finditer(text):
                    self.declared.setdefault(match.group(1), []).append((path, enumerators(match.group(2))))
            for match in TYPE_ALIAS.finditer(text):
                self.aliases.setdefault(path, {})[match.group(1)] = match.group(2)

    def known(self, name, path):
        return self.resolve(name, path) in self.declared or name in SERVER_CODES

    def resolve(self, name, path):
        """The enum's own name, through the aliases of the file and its header."""
        for place in neighbours(path):
            if name in self.aliases.get(place, {}):
                return self.aliases[place][name]
        return name

    def of(self, name, path):
        """The enumerators of the enum by that name as the file sees it: its own or its header's, else the one enum
        that all files agree on; None where that is unclear."""
        declarations = self.declared.get(self.resolve(name, path), [])
        for place in neighbours(path):
            for where, names in declarations:
                if where == place:
                    return names
        kinds = {tuple(names) for _, names in declarations}
        return list(next(iter(kinds))) if len(kinds) == 1 else None

    def holding(self, enumerator):
        """The one enum that has the enumerator, else None."""
        holders = {name for name, declarations in self.declared.items()
                   for _, names in declarations if enumerator in names}
        return next(iter(holders)) if len(holders) == 1 else None


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
INCLUDES = {}


def neighbours(path):
    """The file, its header, and the headers that either includes, where the names that it uses are declared."""
    own = [path, str(Path(path).with_suffix(".h"))]
    return own + [included for place in own for included in INCLUDES.get(place, []) if included not in own]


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


def declaration_of(name):
    """A local's, a parameter's or a member's declaration, its type in the first group."""
    return r"\b((?:\w+::)*\w+)\s*&?\s+" + re.escape(name) + r"\s*(?:=|;|\)|,|\{)"


def enum_of_variable(name, before, text, path, sources, enums):
    """The enum of the variable: by its nearest declaration before (a local or a parameter), a comparison, or a
    member's declaration in the file or its header."""
    declaration = declaration_of(name)
    comparison = r"\b" + re.escape(name) + r"\s*[!=]=\s*((?:\w+::)*\w+)::\w+"
    members = text + "".join(sources.get(place, "") for place in neighbours(path)[1:])
    for pattern, searched in ((declaration, before), (comparison, before), (declaration, members)):
        found = [match.group(1).split("::")[-1] for match in re.finditer(pattern, searched)]
        found = [enum for enum in found if enums.known(enum, path)]
        if found:
            return found[-1]
    return None


def reaching(name, before, names):
    """The enumerators that can reach a `Refusal(words, name)` at the end of `before`."""
    def named(text):
        return {word for word in re.findall(r"\w+", text) if word in names}

    tail = r"\s*(?:\{\s*)?(?:return\s+)?(?:[\w:.>-]+\s*\(\s*)*$"
    # Labels of another switch, as that of a check whose case tells the pool's type, say nothing of this one.
    if (guard := re.search(r"((?:\bcase\s+[\w:]+\s*:\s*)+)" + tail, before)) and named(guard.group(1)):
        return sorted(named(guard.group(1)))
    if guard := re.search(r"\bif\s*\(\s*" + re.escape(name) + r"\s*==\s*([\w:]+)\s*\)" + tail, before):
        return sorted(named(guard.group(1)))
    left_out = set()
    # Under `default:`, those of the switch's own cases do not come.
    if re.search(r"\bdefault\s*:" + tail, before):
        switch = before.rfind("switch")
        left_out |= {code for label in re.findall(r"\bcase\s+([\w:]+)\s*:", before[switch:]) for code in named(label)}
    for match in re.finditer(r"\b" + re.escape(name) + r"\s*!=\s*([\w:]+)", before):
        left_out |= named(match.group(1))
    for match in re.finditer(returned_guard(name), before):
        left_out |= named(match.group(1))
    return [code for code in names if code not in left_out and not code.lower().endswith("ok")]


def lines_before(text, position):
    """The text of the function around a position, up to it: as many lines before it as a function has."""
    start = position
    for _ in range(LOOK_BACK):
        start = max(text.rfind("\n", 0, start), 0)
    return text[start:position]


def returned_guard(name):
    """`if (name == A::a || name == A::b) return`, whose enumerators go no further."""
    equal = re.escape(name) + r"\s*==\s*[\w:]+"
    return r"\bif\s*\(\s*(" + equal + r"(?:\s*\|\|\s*" + equal + r")*)\s*\)\s*return\b"


def returned_before(match, text, names):
    """The results that an `if (result == Enum::code) return ...;` before `Verdict::of(result, ...)` takes away."""
    name = re.match(r"\s*(\w+)\s*,", text[text.index("(", match.start()) + 1:])
    if not name:
        return set()
    return {code for label in re.findall(returned_guard(name.group(1)), lines_before(text, match.start()))
            for code in re.findall(r"\w+", label) if code in names}


def told_by_variable(path, text, match, sources, enums):
    """The codes that `Refusal(words, name)` tells, or None where the enum of the name cannot be told."""
    name = match.group(2)
    if enums.holding(name) and not re.search(declaration_of(name), text):
        return [name]
    before = lines_before(text, match.start())
    enum = enum_of_variable(name, before, text, path, sources, enums)
    if enum in SERVER_CODES:
        return []
    names = enums.of(enum, path) if enum else None
    return None if names is None else reaching(name, before, names)


def missing_rows(root):
    sources = read_sources(root)
    enums = Enums(root, sources)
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
        if path.startswith(EXEMPT):
            continue
        for match in WHOLE_ENUM.finditer(text):
            enum, ok, words = match.group(1).split("::")[-1], match.group(2), match.group(3)
            names = enums.of(enum, path) or []
            left_out = returned_before(match, text, names)
            for code in names:
                # A result named ok, as a check's "serverOK" that stands for the server's answer, is no refusal.
                if code != ok and not code.lower().endswith("ok") and code not in left_out:
                    want(path, words, code)
        for match in ONE_RESULT.finditer(text):
            want(path, match.group(1), match.group(3))
        for match in VARIABLE.finditer(text):
            codes = told_by_variable(path, text, match, sources, enums)
            if codes is None:
                line = text.count("\n", 0, match.start()) + 1
                found.add(f"{path}:{line}: {match.group(2)}, whose enum is not told where it is declared")
            for code in codes or []:
                want(path, match.group(1), code)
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
