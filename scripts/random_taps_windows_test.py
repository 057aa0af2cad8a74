#!/usr/bin/env python3
"""Shows when random_taps_windows.py --all fails, on folders of games made up for it."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parent / "random_taps_windows.py"
WINDOWS = "window UI_Town\nwindow UI_Mail\nbeyond UI_Far no button leads to it\n"


class RandomTapsWindows(unittest.TestCase):
    def sum_up(self, reached, *options, more_games=()):
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "windows.txt").write_text(WINDOWS)
            for seed, game in enumerate([reached, *more_games], 1):
                (Path(folder) / f"FromTheTown_{seed}.txt").write_text("".join(f"reached {name}\n" for name in game))
            return subprocess.run([sys.executable, SCRIPT, folder, *options], capture_output=True, text=True)

    def test_tells_how_many_games_reached_the_rarest_windows(self):
        result = self.sum_up(["UI_Town", "UI_Mail"], more_games=[["UI_Town"], ["UI_Town", "UI_Town"]])
        self.assertIn("Reached by the fewest of the 3 games: UI_Mail (1), UI_Town (3)", result.stdout)

    def test_every_window_within_reach_reached_passes(self):
        result = self.sum_up(["UI_Town", "UI_Mail"], "--all")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("reached 2 of 3 windows", result.stdout)

    def test_fails_only_with_all(self):
        cases = {
            "a window within reach missed": (["UI_Town"], "Never reached: UI_Mail"),
            "a window beyond the town reached": (["UI_Town", "UI_Mail", "UI_Far"],
                                                 "Reached, so wrongly listed beyond the town"),
        }
        for case, (reached, said) in cases.items():
            with self.subTest(case):
                self.assertEqual(self.sum_up(reached).returncode, 0)
                result = self.sum_up(reached, "--all")
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(said, result.stdout)


if __name__ == "__main__":
    unittest.main()
