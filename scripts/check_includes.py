#!/usr/bin/env python3
"""Refuses an include that the including file's target does not use (see docs/architecture.md).

The build is the one source of the order: every `legions_library`, `legions_feature`, `legions_program`, `legions_tests`
and `legions_fuzzer` of CMakeLists.txt and cmake/ owns its folders and sources, and may include what its USES reach,
directly or through theirs. A feature may use only features declared before it, and every folder of src/ holding
sources belongs to a target.
"""
import posixpath
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CHECKED = ("src", "localserver", "tests", "bench")
KEYWORDS = {"FOLDERS", "FEATURES", "EXCEPT", "USES", "LINKS", "SOURCES", "SOURCE", "INSTRUMENTS", "OPTIMISED", "TESTING",
            "NO_CONTENT", "PUBLIC", "PRIVATE", "INTERFACE"}
CALL = re.compile(
    r"^\s*(legions_(?:library|feature|program|tests|fuzzer|all_features)|target_link_libraries|target_sources)\(", re.M)
# Both forms: the build's include folders let `<heroes/hero.h>` reach a header of ours as well.
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


@dataclass
class Target:
    name: str
    folders: list = field(default_factory=list)
    sources: list = field(default_factory=list)
    uses: list = field(default_factory=list)
    # Sources of other targets that it compiles itself, as a fuzzer does.
    compiled: list = field(default_factory=list)


def calls(text):
    """Each call of ours as (function, arguments), without the comments."""
    text = re.sub(r"#.*", "", text)
    for match in CALL.finditer(text):
        depth, end = 1, match.end()
        while depth:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        yield match[1], re.findall(r'"[^"]*"|[^\s"]+', text[match.end():end - 1])


def grouped(arguments):
    """The arguments after the name, by keyword."""
    groups, keyword = {}, None
    for argument in arguments[1:]:
        if argument in KEYWORDS:
            keyword = argument
            groups.setdefault(keyword, [])
        elif keyword:
            groups[keyword].append(argument.strip('"'))
    return groups


def cmake_files(root):
    yield root / "CMakeLists.txt"
    for name in ("targets", "libraries", "tests"):
        yield root / "cmake" / f"{name}.cmake"
    yield from sorted((root / "cmake" / "parts").glob("*.cmake"))


def declared(root):
    """The targets, in the order of their declarations."""
    targets, features = {}, []

    def add(target):
        targets[target.name] = target

    for path in cmake_files(root):
        if not path.exists():
            continue
        for function, arguments in calls(path.read_text()):
            name, groups = arguments[0], grouped(arguments)
            if name.startswith("${"):
                continue  # the definitions of these functions in cmake/targets.cmake
            uses = groups.get("USES", [])
            if function == "legions_feature":
                folders = groups.get("FOLDERS", [f"src/{name}"])
                add(Target(name, folders, uses=uses))
                features.append(name)
            elif function == "legions_all_features":
                add(Target(name, uses=list(features)))
            elif function == "legions_library":
                add(Target(name, groups.get("FOLDERS", []), uses=uses))
            elif function == "legions_program":
                add(Target(name, groups.get("FOLDERS", []), groups.get("SOURCES", []), uses))
            elif function == "legions_fuzzer":
                # It may include the headers of the tests beside it.
                sources = groups.get("SOURCE", [])
                beside = [str(Path(source).parent) + "/" for source in sources]
                add(Target(name, sources=sources, uses=groups.get("INSTRUMENTS", []), compiled=beside))
            elif function in ("target_link_libraries", "target_sources"):
                target = targets.get(name.removesuffix("_objects"))
                if target:
                    added = [argument for values in groups.values() for argument in values if "$" not in argument]
                    (target.uses if function == "target_link_libraries" else target.compiled).extend(added)
            elif function == "legions_tests":
                # FEATURES: the tests of every feature declared so far, each in its folder.
                named = groups.get("FOLDERS", []) + (list(features) if "FEATURES" in groups else [])
                folders = [f"tests/{folder}" for folder in named or [name]]
                add(Target(f"{name}_tests", folders, uses=["test_main", *uses]))
                add(Target(f"{name}_bench", [f"bench/{name}"], uses=["base_support", *uses]))
    return targets, features


class Order:
    def __init__(self, root):
        self.root = root
        self.targets, self.features = declared(root)
        self.folders = sorted(((folder, target) for target in self.targets.values() for folder in target.folders),
                              key=lambda pair: -len(pair[0]))
        self.sources = {source: target for target in self.targets.values() for source in target.sources}
        self.reached = {}

    def owner(self, path):
        """The target that owns a file of the checkout, by its path from the root."""
        if path in self.sources:
            return self.sources[path]
        return next((target for folder, target in self.folders if path.startswith(folder + "/")), None)

    def reach(self, name):
        """The targets that one may include from: itself, and what its USES reach."""
        if name not in self.reached:
            target = self.targets[name]
            self.reached[name] = {name}
            for path in target.compiled:
                self.reached[name].add(getattr(self.owner(path), "name", None))
            for used in target.uses:
                if used in self.targets:
                    self.reached[name] |= self.reach(used)
        return self.reached[name]

    def resolve(self, include, including, quoted=True):
        """The path from the root of an included file, found as the compiler finds it: a quoted one first beside the
        including file (so that `../` cannot step over the order). Generated headers do not exist in the checkout, and
        are found by their first folder."""
        if quoted:
            beside = posixpath.normpath(posixpath.join(posixpath.dirname(including), include))
            if not beside.startswith("../") and (self.root / beside).is_file():
                return beside
        bases = ["tests/"] if include.startswith("support/") else ["src/", "", "tests/"]
        local = ["tests/", *bases] if including.startswith("tests/") else bases
        for base in local:
            if (self.root / (base + include)).is_file():
                return base + include
        first = include.split("/")[0]
        return next((base + include for base in bases if (self.root / base / first).is_dir()), None)

    def misordered(self):
        """A feature that uses one declared after it, or none."""
        for index, name in enumerate(self.features):
            for used in self.targets[name].uses:
                if used in self.features[index:]:
                    yield f"CMakeLists.txt: the feature {name} uses {used}, which comes after it"

    def findings(self):
        yield from self.misordered()
        for top in CHECKED:
            for file in sorted((self.root / top).rglob("*")):
                if file.suffix in (".h", ".cpp") and file.is_file():
                    yield from self.check(file.relative_to(self.root).as_posix(), file)

    def check(self, path, file):
        owner = self.owner(path)
        if owner is None:
            if path.startswith("src/"):
                yield f"{path}: belongs to no target; declare its folder in CMakeLists.txt"
            return
        allowed = self.reach(owner.name)
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = INCLUDE.match(line)
            target = include and self.owner(self.resolve(include[2], path, include[1] == '"') or "")
            if target and target.name not in allowed:
                yield f"{path}:{number}: {owner.name} does not use {target.name}, so may not include {include[2]}"


if __name__ == "__main__":
    sys.exit("\n".join(Order(Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT).findings()) or None)
