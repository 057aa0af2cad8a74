#!/usr/bin/env python3
"""Shows that check_includes.py refuses what the build's order does not allow, on a small checkout of its own."""
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_includes import Order  # noqa: E402

CMAKE = """
legions_library(base FOLDERS src/base)
legions_library(tables FOLDERS src/tables USES base)
legions_library(engine FOLDERS src/engine USES base)
legions_library(crowd FOLDERS src/crowd USES engine)
legions_feature(player USES engine tables)  # the lowest feature
legions_feature(heroes USES player)
legions_feature(battle USES heroes crowd)
legions_all_features(game)
legions_library(localserver FOLDERS localserver USES tables)
"""
TESTS = """
legions_tests(engine USES engine)
legions_tests(game USES game FOLDERS journeys FEATURES)
"""


class CheckIncludes(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.root = Path(self.directory.name)
        self.write("CMakeLists.txt", CMAKE)
        self.write("cmake/tests.cmake", TESTS)
        for header in ("base/log.h", "engine/node.h", "player/state.h", "heroes/hero.h", "crowd/crowd.h"):
            self.write(f"src/{header}", "")
        # Generated, so present under src/ only as its folder.
        (self.root / "src/tables").mkdir()

    def tearDown(self):
        self.directory.cleanup()

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(textwrap.dedent(text))

    def findings(self, path, *includes):
        self.write(path, "".join(f'#include "{include}"\n' for include in includes))
        return list(Order(self.root).findings())

    def test_follows_the_order_of_the_features(self):
        cases = [
            ("src/heroes/hero.cpp", "player/state.h", []),
            ("src/battle/fight.cpp", "player/state.h", []),
            ("src/battle/fight.cpp", "tables/rows.h", []),
            ("src/player/state.cpp", "heroes/hero.h", ["player does not use heroes"]),
            ("src/player/state.cpp", "crowd/crowd.h", ["player does not use crowd"]),
            ("src/crowd/crowd.cpp", "player/state.h", ["crowd does not use player"]),
            ("src/crowd/crowd.cpp", "engine/node.h", []),
        ]
        for path, include, expected in cases:
            with self.subTest(path=path, include=include):
                found = self.findings(path, include)
                self.assertEqual(len(found), len(expected), found)
                for finding, words in zip(found, expected):
                    self.assertIn(f"{path}:1: {words}", finding)
                (self.root / path).unlink()

    def test_no_form_of_include_steps_over_the_order(self):
        cases = [
            ("src/player/state.cpp", '"../heroes/hero.h"', ["player does not use heroes"]),
            ("src/player/state.cpp", "<heroes/hero.h>", ["player does not use heroes"]),
            ("src/player/state.cpp", '"src/heroes/hero.h"', ["player does not use heroes"]),
            ("localserver/shops.cpp", '"../src/engine/node.h"', ["localserver does not use engine"]),
            ("src/heroes/hero.cpp", '"hero.h"', []),
            ("src/heroes/hero.cpp", '"../player/state.h"', []),
            ("src/heroes/hero.cpp", "<fmt/format.h>", []),
        ]
        for path, include, expected in cases:
            with self.subTest(path=path, include=include):
                self.write(path, f"#include {include}\n")
                found = list(Order(self.root).findings())
                self.assertEqual([f[:f.index(",")] for f in found], [f"{path}:1: {words}" for words in expected])
                (self.root / path).unlink()

    def test_the_local_server_uses_no_feature_and_no_engine(self):
        found = self.findings("localserver/shops.cpp", "tables/rows.h", "player/state.h", "engine/node.h")
        self.assertEqual([f[:f.index(",")] for f in found],
                         ["localserver/shops.cpp:2: localserver does not use player",
                          "localserver/shops.cpp:3: localserver does not use engine"])

    def test_a_test_includes_only_what_its_program_links(self):
        self.write("tests/heroes/hero_journey.h", "")
        found = self.findings("tests/engine/node_test.cpp", "engine/node.h", "heroes/hero.h", "heroes/hero_journey.h")
        self.assertEqual(len(found), 2, found)
        self.assertIn("engine_tests does not use heroes", found[0])
        self.assertIn("engine_tests does not use game_tests", found[1])
        self.assertEqual(self.findings("tests/journeys/hero_test.cpp", "heroes/hero.h", "heroes/hero_journey.h"),
                         found)

    def test_what_is_linked_or_compiled_later_counts(self):
        self.write("cmake/parts/tools.cmake", """
            legions_library(tool FOLDERS src/tools/tool USES base)
            target_link_libraries(tool_objects PUBLIC engine)
            legions_fuzzer(node_fuzz SOURCE tests/engine/node_fuzz.cpp INSTRUMENTS base)
            target_sources(node_fuzz PRIVATE src/engine/node.cpp)
        """)
        self.assertEqual(self.findings("src/tools/tool/pack.cpp", "engine/node.h"), [])
        found = self.findings("tests/engine/node_fuzz.cpp", "engine/node.h", "tables/rows.h")
        self.assertEqual(len(found), 1, found)
        self.assertIn("node_fuzz does not use tables", found[0])

    def test_a_folder_joins_the_order_by_its_declaration(self):
        self.write("src/social/chat.h", "")
        self.assertEqual(self.findings("src/social/chat.cpp", "heroes/hero.h"),
                         ["src/social/chat.cpp: belongs to no target; declare its folder in CMakeLists.txt",
                          "src/social/chat.h: belongs to no target; declare its folder in CMakeLists.txt"])
        self.write("CMakeLists.txt", CMAKE + "legions_feature(social USES battle)\n")
        self.assertEqual(list(Order(self.root).findings()), [])

    def test_a_feature_uses_only_those_declared_before_it(self):
        self.write("CMakeLists.txt", CMAKE.replace("legions_feature(heroes USES player)",
                                                   "legions_feature(heroes USES player battle)"))
        self.assertEqual(list(Order(self.root).findings()),
                         ["CMakeLists.txt: the feature heroes uses battle, which comes after it"])


if __name__ == "__main__":
    unittest.main(verbosity=0)
