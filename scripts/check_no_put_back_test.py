#!/usr/bin/env python3
"""Shows what check_no_put_back.py refuses, on small repositories made up for it."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_no_put_back import commits, put_back  # noqa: E402


class CheckNoPutBack(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        self.git("init", "-q", "-b", "main")
        self.git("config", "user.email", "dev@example.com")
        self.git("config", "user.name", "dev")

    def tearDown(self):
        self.folder.cleanup()

    def git(self, *arguments):
        return subprocess.run(["git", "-C", str(self.root), *arguments], check=True, capture_output=True,
                              text=True).stdout.strip()

    def commit(self, message, **files):
        for name, content in files.items():
            (self.root / name).write_text(content)
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)
        return self.git("rev-parse", "HEAD")

    def faults(self, judged_from=None):
        return [(subject, sorted(paths)) for _, subject, paths in put_back(commits(self.root), judged_from)]

    def test_refuses_many_files_put_back_unsaid(self):
        self.commit("First", a="1", b="1", c="1", d="1")
        self.commit("Second", a="2", b="2", c="2", d="2")
        self.commit("Stale", a="1", b="1", c="1", d="3")
        self.assertEqual(self.faults(), [("Stale", ["a", "b", "c"])])

    def test_takes_a_restore_said_a_file_undone_and_new_contents(self):
        self.commit("First", a="1", b="1", c="1")
        self.commit("Second", a="2", b="2", c="2")
        self.commit("Restore what the second took", a="1", b="1", c="1")
        self.commit("Undo one experiment", a="2", b="2")
        self.commit("New work", a="5", b="6", c="7")
        self.assertEqual(self.faults(), [])

    def test_judges_only_after_the_marked_commit_but_reads_all_history(self):
        self.commit("First", a="1", b="1", c="1")
        self.commit("Second", a="2", b="2", c="2")
        marked = self.commit("Stale once", a="1", b="1", c="1")
        self.commit("Stale again", a="2", b="2", c="2")
        self.assertEqual(self.faults(marked), [("Stale again", ["a", "b", "c"])])


if __name__ == "__main__":
    unittest.main()
