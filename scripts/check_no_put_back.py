#!/usr/bin/env python3
"""Refuses a commit that puts files back to a content they had before, unless its message says that it restores.

A commit made over a stale base carries the older tree of every file that others changed since: the change looks
like its own few files, and silently undoes the rest. Here a file "put back" is one that a commit changes to a
content the same path held at some earlier commit. One or two such files are normal work (an experiment undone);
more in one commit are refused unless the message says "restore" or "revert". Only the commits after the one named
in .ci/checked-until are judged, so that history once accepted stays so; the history before it is still read.

Usage: check_no_put_back.py [REPOSITORY]
"""
import subprocess
import sys
from pathlib import Path

# More files than this put back in one commit, without a word, refuse it.
ALLOWED_PUT_BACK = 2
SAYS_SO = ("restore", "revert")


def git(root, *arguments):
    return subprocess.run(["git", "-C", str(root), *arguments], check=True, capture_output=True,
                          text=True).stdout


def commits(root):
    """The first-parent history, oldest first: (commit, message, [(path, old blob, new blob)])."""
    log = git(root, "log", "--first-parent", "--reverse", "--raw", "--no-renames", "--no-abbrev", "-m",
              "--format=%x00%H%x01%B%x01")
    found = []
    for entry in log.split("\0")[1:]:
        commit, message, raw = entry.split("\x01", 2)
        changes = []
        for line in raw.splitlines():
            if not line.startswith(":"):
                continue
            fields, path = line.split("\t", 1)
            _, _, old, new, status = fields[1:].split(" ")
            changes.append((path, old, new, status))
        found.append((commit, message, changes))
    return found


def put_back(history, judged_from):
    """The commits from `judged_from` on that put too many files back unsaid, with those files."""
    seen = {}
    faults = []
    judging = judged_from is None
    for commit, message, changes in history:
        back = [path for path, old, new, status in changes
                if status.startswith("M") and new != old and new in seen.get(path, ())]
        if judging and len(back) > ALLOWED_PUT_BACK and not any(word in message.lower() for word in SAYS_SO):
            faults.append((commit, message.splitlines()[0] if message else "", back))
        for path, old, new, _ in changes:
            seen.setdefault(path, set()).update({old, new})
        if commit == judged_from:
            judging = True
    return faults


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    marker = root / ".ci" / "checked-until"
    judged_from = None
    if marker.exists():
        named = marker.read_text().strip()
        found = subprocess.run(["git", "-C", str(root), "rev-parse", "--verify", "-q", named + "^{commit}"],
                               capture_output=True, text=True)
        if found.returncode != 0:
            print(f"The history lacks {named}, named in .ci/checked-until: a shallow clone cannot be judged.")
            return 1
        judged_from = found.stdout.strip()
    faults = put_back(commits(root), judged_from)
    for commit, subject, paths in faults:
        print(f"{commit[:10]} {subject}: puts {len(paths)} files back to an older content, e.g. {', '.join(paths[:5])}")
    if faults:
        print("Rebase it onto main again, or say in its message that it restores them.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
