#!/usr/bin/env python3
"""Finds the refusals whose removal no test notices.

Usage: mutants.py [--jobs N] [--out FOLDER] [--sides server,client] [--budget SECONDS] [--site PATH:LINE]... [PROGRAM...]

The refusals are those that coverage_refusals.py lists (the server's `require`, `refuse` and returned codes in
localserver/features; the client's returns of a refusal in src/), and the server's `requireRow`, `requireFits` and
`requireList` calls. A copy of the checkout under build/mutants/tree has each of them rewritten (scripts/mutant_site.h)
so that it tells when it refuses, and lets everything through when LEGIONS_MUTANT names its place. The copy is built
with the dev preset, so that all but the rewritten files come from the compiler's cache.

Then every test of the programs runs once, each in its own process, telling which refusals refused in it; the
programs are, unless named, every test program that links the local server (cmake/tests.cmake). A refusal that
refused in no test is unreached. Each other one is switched off in turn and its tests run again, those of its own
feature first and then the quickest, until one fails: a refusal with which every one of them passes is a survivor. A
mutant goes on until all the tests that reached it have run, or until its time (--budget, 20 minutes of a worker by
default) is spent; a survivor that ran out of time says how many of its tests ran. A `requireRow` is only told: without
it a missing row would be dereferenced, which every test that reaches it notices.

The lists go to OUT/<area>.md as the run goes, a line at the top of each telling how far it is; what each test and
each mutant did is kept under build/mutants/state, so that a run of the same sources that was stopped goes on.
"""
import argparse
import concurrent.futures
import datetime
import json
import os
import re
import signal
import subprocess
import sys
import threading
import time
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import coverage_refusals  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
WORK = ROOT / "build" / "mutants"
TREE = WORK / "tree"
HEADER = Path(__file__).resolve().parent / "mutant_site.h"
# Read by the copy's CMakeLists.txt with the other parts.
TRAPS = "cmake/parts/mutant_traps.cmake"
# The server's calls that check what a request names, beside `require`.
HELPER = re.compile(r"\b(requireRow|requireFits\s*<[^<>;]*>|requireList)\s*\(")
AREAS = [
    ("acts", ["localserver/features/activities/", "localserver/features/tier_activities/",
              "localserver/features/tasks/", "src/activities/", "src/tasks/"]),
    ("ally", ["localserver/features/alliance/", "localserver/features/wars/", "src/alliance/", "src/wars/"]),
    ("heroheg", ["localserver/features/heroes/", "localserver/features/hegemony/", "localserver/features/recruit/",
                 "src/heroes/", "src/hegemony/", "src/growth/", "src/recruit/"]),
    ("modes2", ["localserver/features/modes/", "localserver/features/battle/", "localserver/features/battle_editor/",
                "src/modes/", "src/battle/", "src/battle_editor/"]),
]
OTHER_AREA = "goods2"
SIDES = ("server", "client")
# The seconds of tests that a mutant may run: generous, so that only a refusal that thousands of tests reach runs out.
BUDGET = 1200


@dataclass(frozen=True)
class Site:
    side: str
    form: str
    path: str
    line: int
    column: int
    text: str

    @property
    def name(self):
        return f"{self.path}:{self.line}"


def area_of(path):
    for area, folders in AREAS:
        if any(path.startswith(folder) for folder in folders):
            return area
    return OTHER_AREA


def find_sites(root):
    """Every refusal of the sources under `root`, in the order of their files and lines."""
    sites = [Site(*place) for place in coverage_refusals.refusal_places(root)]
    for path, lines in coverage_refusals.sources(coverage_refusals.SERVER, root):
        for number, line in enumerate(lines, 1):
            code = coverage_refusals.COMMENT.sub("", line)
            for match in HELPER.finditer(code):
                form = re.match(r"require(\w+)", match.group(1)).group(1).lower()
                sites.append(Site("server", form, path, number, match.start() + 1, line.strip()))
    return sorted(sites, key=lambda site: (SIDES.index(site.side), site.path, site.line, site.column))


# Rewriting. Positions are offsets in the file's text; comments and literals are stepped over whole.

def literal_end(text, index):
    """The offset past a comment or literal that starts at `index`, or None where none does."""
    if text.startswith("//", index):
        end = text.find("\n", index)
        return len(text) if end < 0 else end
    if text.startswith("/*", index):
        end = text.find("*/", index + 2)
        return len(text) if end < 0 else end + 2
    raw = re.compile(r'R"([^()\\\s]{0,16})\(').match(text, index)
    if raw and (index == 0 or not (text[index - 1].isalnum() or text[index - 1] == "_") or
                re.search(r"(?:\b|_)(?:u8|u|U|L)$", text[:index])):
        end = text.find(")" + raw.group(1) + '"', raw.end())
        return len(text) if end < 0 else end + len(raw.group(1)) + 2
    quote = text[index]
    if quote == "'" and index > 0 and text[index - 1].isalnum() and index + 1 < len(text) and text[index + 1].isalnum():
        return None  # a digit separator, as in 100'000
    if quote not in "\"'":
        return None
    position = index + 1
    while position < len(text) and text[position] != quote:
        position += 2 if text[position] == "\\" else 1
    return position + 1


def scan(text, start, stops):
    """The offset of the first of `stops` at the depth of `start`, or of the bracket that closes that depth."""
    depth = 0
    position = start
    while position < len(text):
        skipped = literal_end(text, position)
        if skipped is not None:
            position = skipped
            continue
        character = text[position]
        if character in "([{":
            depth += 1
        elif character in ")]}":
            if depth == 0:
                return position
            depth -= 1
        elif depth == 0 and character in stops:
            return position
        position += 1
    raise ValueError("no end")


def call_open(text, start):
    """The offset of the parenthesis that opens the call whose name starts at `start`."""
    return text.index("(", start)


def wrap_first_argument(text, start, before):
    opening = call_open(text, start)
    end = scan(text, opening + 1, ",")
    return text[:opening + 1] + before + text[opening + 1:end] + ")" + text[end:]


def guard_statement(text, start, name):
    """`return ...;` or `refuse(...);` made to happen only while the refusal is on."""
    end = scan(text, start, ";")
    if text[end] != ";":
        raise ValueError("not a statement")
    return f'{text[:start]}{{ if (::legions_mutant::refuses("{name}")) {text[start:end + 1]} }}{text[end + 1:]}'


def statement_starts(text, start):
    before = text[:start].rstrip()
    return not before or before[-1] in ";{}):" or re.search(r"\b(?:else|do)$", before) is not None


def rewrite_site(text, start, site):
    name = site.name
    if site.form == "require":
        return wrap_first_argument(text, start, f'::legions_mutant::allows("{name}", ')
    if site.form == "row":
        return wrap_first_argument(text, start, f'::legions_mutant::row("{name}", ')
    if site.form == "fits":
        narrow = re.match(r"requireFits\s*<([^<>;]*)>", text[start:]).group(1)
        return wrap_first_argument(text, start, f'::legions_mutant::fits<{narrow}>("{name}", ')
    if site.form == "list":
        opening = call_open(text, start)
        return f'{text[:start]}LEGIONS_MUTANT_LIST("{name}", {text[opening + 1:]}'
    if site.form == "refuse" and not statement_starts(text, start):
        raise ValueError("a refusal inside an expression")
    return guard_statement(text, start, name)


def line_offsets(text):
    offsets = [0]
    for index, character in enumerate(text):
        if character == "\n":
            offsets.append(index + 1)
    return offsets


def rewrite(text, sites):
    """The text with each site rewritten, and the sites that could not be, with the reason."""
    offsets = line_offsets(text)
    refused = []
    for site in sorted(sites, key=lambda site: (site.line, site.column), reverse=True):
        start = offsets[site.line - 1] + site.column - 1
        try:
            text = rewrite_site(text, start, site)
        except ValueError as error:
            refused.append((site, str(error)))
    include = '#include "mutant_site.h"\n'
    once = re.search(r"^#pragma once\n", text, re.MULTILINE)
    at = once.end() if once else 0
    return text[:at] + include + text[at:], refused


def write_if_changed(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def optimised_folders(tree):
    """The folders of the libraries that are optimised in the dev build too."""
    folders = []
    for call in re.finditer(r"legions_(library|feature)\(([^)]*)\)", (tree / "CMakeLists.txt").read_text()):
        words = call.group(2).split()
        if "OPTIMISED" not in words:
            continue
        if "FOLDERS" not in words:
            folders.append(f"src/{words[0]}/")
            continue
        for word in words[words.index("FOLDERS") + 1:]:
            if word.isupper():
                break
            folders.append(word.rstrip("/") + "/")
    return folders


def traps(tree, by_file, files):
    """The options of the files that hold a refusal, or include a header that does.

    Where a refusal is let through, what it kept out follows: a null row dereferenced, a division by 0. The optimiser
    takes such a path for one that never runs and drops it, refusal and all, so that the mutant would pass for one
    that no test notices; the optimised files keep their level, which their precompiled header holds them to, but skip
    the optimiser's passes. A refusal at the end of a function that returns a value leaves it without one: that traps.
    """
    headers = {Path(name).name for name in by_file if name.endswith(".h")}
    including = re.compile(r'^\s*#\s*include\s*"(?:[^"]*/)?(' + "|".join(map(re.escape, headers)) + ')"', re.MULTILINE)
    chosen = {name for name in by_file if name.endswith(".cpp")}
    for name in files:
        if headers and name.endswith(".cpp") and including.search((tree / name).read_text(encoding="utf-8")):
            chosen.add(name)
    optimised = optimised_folders(tree)
    plain = "-fno-delete-null-pointer-checks;-fsanitize=return;-fsanitize-trap=return"
    lines = ["# Written by scripts/mutants.py."]
    for options, names in ((f"-Xclang;-disable-llvm-passes;{plain}", [n for n in chosen if n.startswith(tuple(optimised))]),
                           (plain, [n for n in chosen if not n.startswith(tuple(optimised))])):
        if names:
            lines.append(f'set_source_files_properties({" ".join(sorted(names))}\n    PROPERTIES COMPILE_OPTIONS "{options}")')
    return "\n".join(lines) + "\n"


def make_tree(root, tree, sites):
    """The copy of the checkout's files with the sites rewritten; a file is written only where it changed."""
    files = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True, capture_output=True,
                           text=True).stdout.split("\0")
    by_file = {}
    for site in sites:
        by_file.setdefault(site.path, []).append(site)
    refused = []
    kept = set()
    for name in filter(None, files):
        source = root / name
        if not source.is_file():
            continue
        kept.add(name)
        if name in by_file:
            text, left = rewrite(source.read_text(encoding="utf-8"), by_file[name])
            refused += left
            write_if_changed(tree / name, text.encode("utf-8"))
        else:
            write_if_changed(tree / name, source.read_bytes())
        os.chmod(tree / name, source.stat().st_mode)
    write_if_changed(tree / "mutant_site.h", HEADER.read_bytes())
    write_if_changed(tree / TRAPS, traps(tree, by_file, kept).encode("utf-8"))
    kept.update(["mutant_site.h", TRAPS])
    for path in tree.rglob("*"):
        relative = path.relative_to(tree).as_posix()
        if path.is_file() and not relative.startswith("build/") and relative not in kept:
            path.unlink()
    return refused


# Running the tests.

@dataclass
class Test:
    name: str
    command: list
    folder: str
    timeout: float
    file: str = ""


def test_files(build, programs):
    """The file of each test under tests/, as its program lists it."""
    files = {}
    for program in programs:
        listing = build / f"{program}.listing.json"
        subprocess.run([str(build / "bin" / program), "--gtest_list_tests", f"--gtest_output=json:{listing}"],
                       cwd=build, check=True, capture_output=True)
        for suite in json.loads(listing.read_text())["testsuites"]:
            for test in suite["testsuite"]:
                _, found, below = test.get("file", "").rpartition("/tests/")
                files[f"{suite['name']}.{test['name']}"] = "tests/" + below if found else ""
    return files


def list_tests(build, programs):
    labels = "^(" + "|".join(programs) + ")$"
    shown = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1", "-L", labels], check=True,
                           capture_output=True, text=True).stdout
    files = test_files(build, programs)
    tests = []
    for entry in json.loads(shown)["tests"]:
        properties = {item["name"]: item["value"] for item in entry.get("properties", [])}
        tests.append(Test(entry["name"], entry["command"], properties.get("WORKING_DIRECTORY", str(build)),
                          float(properties.get("TIMEOUT", 300)), files.get(entry["name"], "")))
    return tests


def run_test(test, environment, timeout):
    """("passed" | "failed" | "crashed" | "timed out", seconds)."""
    started = time.monotonic()
    process = subprocess.Popen(test.command, cwd=test.folder, env={**os.environ, **environment},
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        code = process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        return "timed out", time.monotonic() - started
    finally:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    seconds = time.monotonic() - started
    if code == 0:
        return "passed", seconds
    return ("crashed" if code < 0 else "failed"), seconds


class State:
    """What each test and mutant of one version of the sources did, kept as it comes."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)
        self.lock = threading.Lock()
        self.tests = self.load("tests.json")
        self.mutants = self.load("mutants.json")
        # The file of each test, by which a refusal's own tests come first; not kept, as the listing tells it.
        self.files = {}

    def load(self, name):
        path = self.folder / name
        return json.loads(path.read_text()) if path.exists() else {}

    def save(self):
        with self.lock:
            for name, held in (("tests.json", self.tests), ("mutants.json", self.mutants)):
                path = self.folder / name
                path.with_suffix(".tmp").write_text(json.dumps(held, indent=0, sort_keys=True))
                path.with_suffix(".tmp").replace(path)


def record(tests, state, jobs, say):
    logs = state.folder / "logs"
    logs.mkdir(exist_ok=True)
    waiting = [test for test in tests if test.name not in state.tests]

    def one(numbered):
        number, test = numbered
        log = logs / f"{number}.log"
        log.unlink(missing_ok=True)
        result, seconds = run_test(test, {"LEGIONS_MUTANT_LOG": str(log)}, test.timeout)
        sites = sorted(set(log.read_text().split())) if log.exists() else []
        with state.lock:
            state.tests[test.name] = {"result": result, "seconds": round(seconds, 2), "sites": sites,
                                      "program": Path(test.command[0]).name}
        return test

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for done, _ in enumerate(pool.map(one, enumerate(waiting)), 1):
            if done % 200 == 0 or done == len(waiting):
                state.save()
                say(f"recorded {done} of {len(waiting)} tests")


def reaching(state, files=None):
    """For each site, the tests that passed and in which it refused: those of its own feature first, then the
    quickest first, so that a mutant that many tests reach runs the likeliest to notice it within its share."""
    tests = {}
    for name, held in state.tests.items():
        if held["result"] == "passed":
            for site in held["sites"]:
                tests.setdefault(site, []).append(name)
    for site, names in tests.items():
        words = feature_words(site)
        names.sort(key=lambda name: (not any(word in (files or {}).get(name, "") for word in words),
                                     state.tests[name]["seconds"], name))
    return tests


def feature_words(site):
    """Words that the files of a refusal's tests are likely to hold: its feature's folder and its file's first word."""
    parts = site.split(":")[0].split("/")
    words = {parts[-1].split(".")[0].split("_")[0]}
    if len(parts) > 2:
        words.add(parts[2] if parts[0] == "localserver" and len(parts) > 3 else parts[1])
    return words


def mutant_timeout(held, test):
    return min(test.timeout, max(30.0, held["seconds"] * 5 + 10))


def run_mutant(name, tests, state, by_name, budget=BUDGET):
    """Runs the tests that reached a refusal, with it switched off, until one fails or the budget is spent.

    A budget, not a count: a refusal that only a slow test notices is killed once that test runs, however many quick
    ones come before it."""
    started = time.monotonic()
    run = 0
    for test_name in tests:
        if run and time.monotonic() - started >= budget:
            break
        test = by_name[test_name]
        result, _ = run_test(test, {"LEGIONS_MUTANT": name}, mutant_timeout(state.tests[test_name], test))
        run += 1
        if result != "passed":
            return {"outcome": "killed", "by": test_name, "how": result, "run": run,
                    "seconds": round(time.monotonic() - started, 2)}
    return {"outcome": "survivor", "run": run, "of": len(tests), "seconds": round(time.monotonic() - started, 2)}


# The lists.

def verdicts(sites, state):
    """For each site: "unreached", "survivor", "killed", "told" (a row, reached), "failing" or "waiting"."""
    reached = reaching(state)
    refused_anywhere = {site for held in state.tests.values() for site in held["sites"]}
    result = {}
    for site in sites:
        if site.name not in refused_anywhere:
            result[site] = "unreached"
        elif site.form == "row":
            result[site] = "told"
        elif site.name not in reached:
            result[site] = "failing"
        elif site.name in state.mutants:
            result[site] = state.mutants[site.name]["outcome"]
        else:
            result[site] = "waiting"
    return result


def progress_line(sites, verdict, commit, started, sides, recorded):
    parts = []
    for side in SIDES:
        mine = [site for site in sites if site.side == side]
        names = {site.name for site in mine if verdict[site] not in ("unreached", "told", "failing")}
        done = {site.name for site in mine if verdict[site] in ("survivor", "killed")}
        if side not in sides:
            parts.append(f"{side}: not in this run")
        elif not recorded:
            parts.append(f"{side}: the tests are being recorded")
        else:
            parts.append(f"{side}: {len(done)} of {len(names)} mutants run")
    stamp = datetime.datetime.now().strftime("%H:%M")
    return f"Run on {commit}, started {started}, written {stamp}: " + "; ".join(parts) + "."


def site_row(site, verdict, reached, state):
    tests = reached.get(site.name, [])
    shown = ", ".join(tests[:3]) + (f" (of {len(tests)})" if len(tests) > 3 else "")
    row = f"- `{site.name}`: `{site.text}`"
    if verdict == "survivor":
        held = state.mutants[site.name]
        row += f" — reached by {shown}" + (
            f"; its time ran out after {held['run']} of them" if held["run"] < held["of"] else "")
    return row + f" — {verdict}"


def write_lists(out, sites, state, commit, started, sides, recorded=True):
    verdict = verdicts(sites, state)
    reached = reaching(state, state.files)
    head = progress_line(sites, verdict, commit, started, sides, recorded)
    out.mkdir(parents=True, exist_ok=True)
    for area in [area for area, _ in AREAS] + [OTHER_AREA]:
        lines = [head, "", "A survivor refused in the tests named, and with it switched off every one of them still "
                 "passes; unreached, it refused in no test. To replay one: `scripts/mutants.py --build-only PROGRAM`, "
                 "then `LEGIONS_MUTANT=path:line build/mutants/tree/build/dev/bin/PROGRAM --gtest_filter=TEST`.", ""]
        for side in SIDES if recorded else ():
            mine = [site for site in sites if site.side == side and area_of(site.path) == area]
            lines += [f"{side}: {counted(mine, verdict)}", ""]
            for kind in ("survivor", "unreached"):
                rows = [site_row(site, kind, reached, state) for site in mine if verdict[site] == kind]
                lines += [f"## {side}: {len(rows)} {'survivors' if kind == 'survivor' else kind}", ""] + rows + [""]
        (out / f"{area}.md").write_text("\n".join(lines))


def counted(sites, verdict):
    counts = {}
    for site in sites:
        counts[verdict[site]] = counts.get(verdict[site], 0) + 1
    return f"{len(sites)} refusals: " + ", ".join(f"{count} {kind}" for kind, count in sorted(counts.items()))


def summary(sites, state):
    verdict = verdicts(sites, state)
    lines = []
    for side in SIDES:
        lines.append(f"{side}: {counted([site for site in sites if site.side == side], verdict)}")
    for program in sorted({held.get("program", "") for held in state.tests.values()} - {""}):
        mine = [held for held in state.tests.values() if held.get("program") == program]
        refused = {site for held in mine for site in held["sites"]}
        seconds = sum(held["seconds"] for held in mine)
        lines.append(f"{program}: {len(mine)} tests, {seconds:.0f} s of tests; refusals that refused in them: "
                     + ", ".join(f"{side} {sum(1 for s in sites if s.side == side and s.name in refused)}"
                                 for side in SIDES))
    runs = [held["seconds"] for held in state.mutants.values()]
    if runs:
        lines.append(f"{len(runs)} mutants, {sum(runs) / len(runs):.1f} s each on average")
    return "\n".join(lines)


def uses_of(call):
    """The name of a legions_library or legions_tests call, and the libraries that it uses."""
    words = call.split()
    uses = []
    for word in words[words.index("USES") + 1:] if "USES" in words else []:
        if word.isupper():
            break
        uses.append(word)
    return words[0], set(uses), words


def test_programs(root):
    """The test programs that link the local server, and with it the client's features above it: those whose tests
    can meet a refusal. A program whose tests lie in no folder is not built."""
    text = coverage_refusals.COMMENT.sub("", (root / "cmake" / "tests.cmake").read_text())
    linking = {"localserver"}
    libraries = [uses_of(call) for call in re.findall(r"legions_library\(([^)]*)\)", text)]
    while True:
        more = {name for name, uses, _ in libraries if uses & linking} - linking
        if not more:
            break
        linking |= more
    programs = []
    for name, uses, words in map(uses_of, re.findall(r"legions_tests\(([^)]*)\)", text)):
        folders = "FOLDERS" in words or "FEATURES" in words or (root / "tests" / name).is_dir()
        if uses & linking and folders:
            programs.append(f"{name}_tests")
    return programs


def git(root, *arguments):
    return subprocess.run(["git", "-C", str(root), *arguments], capture_output=True, text=True).stdout.strip()


def commit_of(root):
    """The commit of the sources, with the changes not committed yet."""
    dirty = git(root, "status", "--porcelain", "--untracked-files=no")
    return git(root, "rev-parse", "--short=8", "HEAD") + ("+changes" if dirty else "")


def described(root, commit):
    """The commit, and where it leaves main when it is not on it."""
    base = git(root, "merge-base", "HEAD", "main")[:8]
    return commit if not base or commit.startswith(base) else f"{commit} (from main at {base})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("programs", nargs="*", help="the test programs; by default those that link the local server")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--out", type=Path, default=WORK / "lists")
    parser.add_argument("--sides", default="server,client")
    parser.add_argument("--budget", type=float, default=BUDGET, help="the seconds that a mutant may run tests for")
    parser.add_argument("--site", action="append", default=[], help="run only these mutants")
    parser.add_argument("--build-only", action="store_true", help="build the copy, to run a test by hand")
    arguments = parser.parse_args()
    arguments.programs = arguments.programs or test_programs(ROOT)
    sides = arguments.sides.split(",")
    started = datetime.datetime.now().strftime("%H:%M")
    commit = commit_of(ROOT)
    shown = described(ROOT, commit)

    def say(text):
        print(f"{datetime.datetime.now():%H:%M:%S} {text}", flush=True)

    sites = find_sites(ROOT)
    for site, reason in make_tree(ROOT, TREE, sites):
        say(f"left as written ({reason}): {site.name}: {site.text}")
    build = TREE / "build" / "dev"
    if not (build / "build.ninja").exists():
        subprocess.run(["cmake", "--preset", "dev", "--log-level=WARNING"], cwd=TREE, check=True)
    subprocess.run(["ninja", "-C", str(build), "-j", str(arguments.jobs), "--quiet", *arguments.programs], check=True)
    if arguments.build_only:
        return

    state = State(WORK / "state" / commit)
    tests = list_tests(build, arguments.programs)
    by_name = {test.name: test for test in tests}
    state.files = {test.name: test.file for test in tests}
    say(f"{len(sites)} refusals, {len(tests)} tests")
    write_lists(arguments.out, sites, state, shown, started, sides, recorded=False)
    record(tests, state, arguments.jobs, say)
    write_lists(arguments.out, sites, state, shown, started, sides)

    reached = reaching(state, state.files)
    chosen = set(arguments.site)
    waiting = []
    for side in sides:
        for site in sites:
            if (site.side == side and site.form != "row" and site.name in reached and
                    site.name not in state.mutants and site.name not in waiting and
                    (not chosen or site.name in chosen)):
                waiting.append(site.name)
    say(f"{len(waiting)} mutants to run")
    last_written = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        running = {pool.submit(run_mutant, name, reached[name], state, by_name, arguments.budget): name
                   for name in waiting}
        for done, future in enumerate(concurrent.futures.as_completed(running), 1):
            with state.lock:
                state.mutants[running[future]] = future.result()
            if time.monotonic() - last_written > 60 or done == len(waiting):
                state.save()
                write_lists(arguments.out, sites, state, shown, started, sides)
                say(f"{done} of {len(waiting)} mutants run")
                last_written = time.monotonic()
    state.save()
    write_lists(arguments.out, sites, state, shown, started, sides)
    print(summary(sites, state))


if __name__ == "__main__":
    main()
