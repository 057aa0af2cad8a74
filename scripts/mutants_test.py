#!/usr/bin/env python3
"""Shows how mutants.py rewrites refusals, runs a rewritten one, and judges what the tests did."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parent))
import mutants  # noqa: E402
from mutants import HEADER, Site, State, Test, area_of, reaching, rewrite, run_mutant, test_programs, verdicts  # noqa: E402


def site(line, column, form="require", side="server", path="localserver/features/x.cpp"):
    return Site(side, form, path, line, column, "")


def rewritten(text, *sites):
    result, refused = rewrite(text, list(sites))
    return result.split("\n", 1)[1], refused


class Rewriting(unittest.TestCase):
    def test_wraps_only_the_condition_of_a_check(self):
        cases = [
            ('    require(f(a, b) && s == ",)", code);',
             '    require(::legions_mutant::allows("localserver/features/x.cpp:1", f(a, b) && s == ",)"), code);'),
            ("    require(n > 100'000);", '    require(::legions_mutant::allows("localserver/features/x.cpp:1", '
             "n > 100'000));"),
            ('    require(c == \')\' && t == R"x(a, ")b)x", e);',
             '    require(::legions_mutant::allows("localserver/features/x.cpp:1", c == \')\' && t == R"x(a, ")b)x"), '
             'e);'),
            ("    require(std::ranges::all_of(v, [](int i) { return i, true; }));",
             '    require(::legions_mutant::allows("localserver/features/x.cpp:1", '
             "std::ranges::all_of(v, [](int i) { return i, true; })));"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(rewritten(text, site(1, 5)), (expected, []))

    def test_guards_a_returned_refusal_as_one_statement(self):
        text = "    if (a) return E::no; else return Refusal(words, std::string(\"k;\"));\n    case 2: return E::far;"
        result, refused = rewritten(text, site(1, 31, "return", "client", "src/x.cpp"),
                                    site(1, 12, "return", "client", "src/x.cpp"),
                                    site(2, 13, "return", "client", "src/x.cpp"))
        self.assertEqual(refused, [])
        self.assertEqual(result, '    if (a) { if (::legions_mutant::refuses("src/x.cpp:1")) return E::no; } else { if '
                         '(::legions_mutant::refuses("src/x.cpp:1")) return Refusal(words, std::string("k;")); }\n'
                         '    case 2: { if (::legions_mutant::refuses("src/x.cpp:2")) return E::far; }')

    def test_calls_of_the_helpers(self):
        text = ("    const auto& r = requireRow(table.find(id), e);\n    f(requireFits<uint8_t>(n));\n"
                "    requireList(list, ListRule<int>{.most = 2, .repeats = true});")
        result, _ = rewritten(text, site(1, 22, "row"), site(2, 7, "fits"), site(3, 5, "list"))
        self.assertEqual(result.splitlines(), [
            '    const auto& r = requireRow(::legions_mutant::row("localserver/features/x.cpp:1", table.find(id)), e);',
            '    f(requireFits<uint8_t>(::legions_mutant::fits<uint8_t>("localserver/features/x.cpp:2", n)));',
            '    LEGIONS_MUTANT_LIST("localserver/features/x.cpp:3", list, ListRule<int>{.most = 2, .repeats = true});',
        ])

    def test_leaves_a_refusal_inside_an_expression_as_written(self):
        text = "    return ok ? value : (refuse(e), value);"
        refusal = site(1, 26, "refuse")
        self.assertEqual(rewritten(text, refusal), (text, [(refusal, "a refusal inside an expression")]))

    def test_includes_the_sites_after_a_header_guard(self):
        result, _ = rewrite("#pragma once\nint f();\n", [])
        self.assertEqual(result, '#pragma once\n#include "mutant_site.h"\nint f();\n')


@unittest.skipUnless(shutil.which("clang++-19"), "needs clang++-19")
class Running(unittest.TestCase):
    """A rewritten program: each refusal tells that it refused, and the one named lets everything through."""

    PROGRAM = """#include <cstdio>
#include <stdexcept>
void require(bool allowed) { if (!allowed) throw std::runtime_error("refused"); }
const char* told(int n) {
    if (n > 2) return "far";
    return "near";
}
int main(int count, char**) {
    try {
        require(count == 1);
        std::puts(told(count + 2));
    } catch (const std::exception&) { std::puts("refused"); }
}
"""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = Path(self.folder.name)
        shutil.copy(HEADER, root / "mutant_site.h")
        text, _ = rewrite(self.PROGRAM, [site(10, 9), site(5, 16, "return", "client", "src/x.cpp")])
        (root / "x.cpp").write_text(text)
        self.program = root / "x"
        self.log = root / "log"
        subprocess.run(["clang++-19", "-std=c++20", "-Werror", "-Wall", "-I", str(root), str(root / "x.cpp"), "-o",
                        str(self.program)], check=True)

    def tearDown(self):
        self.folder.cleanup()

    def run_with(self, *arguments, **environment):
        self.log.unlink(missing_ok=True)
        result = subprocess.run([str(self.program), *arguments], capture_output=True, text=True,
                                env={**os.environ, "LEGIONS_MUTANT_LOG": str(self.log), **environment})
        return result.stdout.strip(), self.log.read_text().split() if self.log.exists() else []

    def test_tells_and_switches_off_each_refusal(self):
        self.assertEqual(self.run_with(), ("far", ["src/x.cpp:5"]))
        self.assertEqual(self.run_with("extra"), ("refused", ["localserver/features/x.cpp:10"]))
        self.assertEqual(self.run_with("extra", LEGIONS_MUTANT="localserver/features/x.cpp:10"),
                         ("far", ["localserver/features/x.cpp:10", "src/x.cpp:5"]))
        self.assertEqual(self.run_with(LEGIONS_MUTANT="src/x.cpp:5"), ("near", ["src/x.cpp:5"]))


class Judging(unittest.TestCase):
    def test_a_site_by_what_its_tests_did(self):
        with tempfile.TemporaryDirectory() as folder:
            state = State(Path(folder))
        state.tests = {
            "A.Quick": {"result": "passed", "seconds": 0.1, "sites": ["s:1", "s:2", "s:5"]},
            "A.Slow": {"result": "passed", "seconds": 3.0, "sites": ["s:1", "s:3"]},
            "A.Broken": {"result": "failed", "seconds": 1.0, "sites": ["s:4"]},
        }
        state.mutants = {"s:1": {"outcome": "survivor"}, "s:2": {"outcome": "killed"}}
        sites = [Site("server", "require", "s", line, 1, "") for line in (1, 2, 3, 4, 6)]
        sites.append(Site("server", "row", "s", 5, 1, ""))
        told = {site.line: verdict for site, verdict in verdicts(sites, state).items()}
        self.assertEqual(told, {1: "survivor", 2: "killed", 3: "waiting", 4: "failing", 5: "told", 6: "unreached"})

    def test_runs_the_tests_of_the_refusals_feature_first(self):
        with tempfile.TemporaryDirectory() as folder:
            state = State(Path(folder))
        site = "src/activities/events/consume/consume_daily.cpp:5"
        state.tests = {
            "Town.Quick": {"result": "passed", "seconds": 0.1, "sites": [site]},
            "Town.Quicker": {"result": "passed", "seconds": 0.05, "sites": [site]},
            "Consume.Slow": {"result": "passed", "seconds": 2.0, "sites": [site]},
        }
        files = {"Town.Quick": "tests/town/room_test.cpp", "Town.Quicker": "tests/town/labels_test.cpp",
                 "Consume.Slow": "tests/activities/events/daily_test.cpp"}
        self.assertEqual(reaching(state, files)[site], ["Consume.Slow", "Town.Quicker", "Town.Quick"])

    def test_a_mutant_runs_every_test_that_reached_it_within_its_budget(self):
        # Each case: the seconds of each test in the order they run, the one that fails (or None), the budget; then
        # what the mutant comes to and how many tests ran.
        cases = [
            ("the last of many quick tests notices", [0.1] * 80 + [5.0], 80, None, "killed", 81),
            ("none notices", [1.0] * 5, None, 1200, "survivor", 5),
            ("the first notices", [1.0] * 5, 0, 1200, "killed", 1),
            ("the budget ends it before the one that would notice", [10.0] * 5, 4, 25, "survivor", 3),
            ("a test longer than the whole budget still runs", [50.0, 1.0], None, 25, "survivor", 1),
        ]
        for label, seconds, failing, budget, outcome, run in cases:
            with self.subTest(label):
                names = [f"T.{index}" for index in range(len(seconds))]
                state = mock.Mock(tests={name: {"seconds": s} for name, s in zip(names, seconds)})
                by_name = {name: Test(name, [name], ".", 300) for name in names}
                clock = [0.0]

                def ran(test, environment, timeout):
                    self.assertEqual(environment, {"LEGIONS_MUTANT": "s:1"})
                    index = names.index(test.name)
                    clock[0] += seconds[index]
                    return ("failed" if index == failing else "passed"), seconds[index]

                with mock.patch.object(mutants, "run_test", ran), mock.patch.object(mutants.time, "monotonic",
                                                                                   lambda: clock[0]):
                    result = run_mutant("s:1", names, state, by_name, *([budget] if budget else []))
                self.assertEqual((result["outcome"], result["run"]), (outcome, run))
                if outcome == "survivor":
                    self.assertEqual(result["of"], len(names))

    def test_programs_are_those_that_link_the_local_server(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name in ("plain", "deep", "assets", "table"):
                (root / "tests" / name).mkdir(parents=True)
            (root / "cmake").mkdir()
            (root / "cmake" / "tests.cmake").write_text(
                "legions_library(server_support FOLDERS tests/support/server USES tables_support localserver TESTING)\n"
                "legions_library(session_support FOLDERS tests/support/session USES engine_support server_support\n"
                "    core TESTING)\n"
                "# legions_tests(commented USES server_support)\n"
                "legions_tests(plain USES server_support)\n"
                "legions_tests(deep USES session_support)\n"
                "legions_tests(assets USES resources session_support PkgConfig::Archives)\n"
                "legions_tests(table USES tables)\n"
                "legions_tests(game USES session_support FOLDERS journeys FEATURES)\n"
                "legions_tests(benchmark_only USES session_support)\n")
            self.assertEqual(test_programs(root), ["plain_tests", "deep_tests", "assets_tests", "game_tests"])
        self.assertEqual(sorted(test_programs(mutants.ROOT)),
                         ["core_tests", "flow_tests", "game_tests", "localserver_tests", "resources_tests", "sweep_tests"])

    def test_areas_by_folder(self):
        cases = {
            "localserver/features/tier_activities/salary.cpp": "acts",
            "src/tasks/season/amass_state.cpp": "acts",
            "localserver/features/wars/decisive_war.cpp": "ally",
            "src/growth/skills/x.cpp": "heroheg",
            "localserver/features/battle_editor/x.cpp": "modes2",
            "src/goods/auction/auction_sell_state.cpp": "goods2",
            "localserver/features/player/progress.cpp": "goods2",
        }
        for path, area in cases.items():
            with self.subTest(path=path):
                self.assertEqual(area_of(path), area)


if __name__ == "__main__":
    unittest.main()
