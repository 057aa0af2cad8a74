#!/usr/bin/env python3
"""Shows what check_request_strings.py refuses, on a schema made up for it."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_request_strings import faults  # noqa: E402
from schema.parser import read_schema  # noqa: E402

SCHEMA = """
record cs_name
    s  string max 32

record cs_note
    text   string
    names  list<cs_name>

record cs_letter
    to     cs_note
    seals  bytes
    tags   list<string> max 4

record cs_answer
    text  string

record cs_spot
    where  string

requests cs_request_type
    write  cs_letter -> cs_answer
    name   cs_name -> none

pushes cs_s_push_type
    told  cs_answer

pushes cs_c_push_type
    moved  cs_spot
"""


def schema_of(text):
    with tempfile.TemporaryDirectory() as root:
        folder = Path(root) / "protocol" / "messages"
        folder.mkdir(parents=True)
        (folder / "letters.schema").write_text(text)
        return read_schema(Path(root))


class CheckRequestStrings(unittest.TestCase):
    def fields_of(self, found):
        return [fault.split(": error: ")[1].split(" ")[0] for fault in found]

    def test_refuses_what_a_client_sends_unbounded_at_any_depth(self):
        found = faults(schema_of(SCHEMA), reasons={})
        self.assertEqual(self.fields_of(found),
                         ["cs_letter.seals", "cs_letter.tags", "cs_note.text", "cs_spot.where"])

    def test_takes_a_reason_and_refuses_one_that_has_nothing_left_to_excuse(self):
        reasons = {"cs_letter.seals": "kept by no one", "cs_letter.tags": "read by no one",
                   "cs_note.text": "bounded by its handler", "cs_spot.where": "a place of a list",
                   "cs_answer.text": "only the server sends it"}
        found = faults(schema_of(SCHEMA), reasons)
        self.assertEqual(found, ["scripts/check_request_strings.py: error: cs_answer.text needs no reason: it is "
                                 "bounded, or no client sends it"])


if __name__ == "__main__":
    unittest.main(verbosity=0)
