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
    def sum_up(self, reached, *options):
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "windows.txt").write_text(WINDOWS)
            (Path(folder) / "FromTheTown_1.txt").write_text("".join(f"reached {name}\n" for name in reached))
            return subprocess.run([sys.executable, SCRIPT, folder, *options], capture_output=True, text=True)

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
