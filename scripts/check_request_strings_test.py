#!/usr/bin/env python3
"""Shows what check_request_strings.py refuses, on a schema made up for it."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_request_strings import faults, read_registry  # noqa: E402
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


def registry(text):
    reasons, found = read_registry(text, "registry")
    assert not found, found
    return reasons


class CheckRequestStrings(unittest.TestCase):
    def fields_of(self, found):
        return [fault.split(": error: ")[1].split(" ")[0] for fault in found]

    def test_refuses_what_a_client_sends_unbounded_at_any_depth(self):
        found = faults(schema_of(SCHEMA), reasons={})
        self.assertEqual(self.fields_of(found),
                         ["cs_letter.seals", "cs_letter.tags", "cs_note.text", "cs_spot.where"])

    def test_takes_a_reason_that_names_each_message_and_refuses_one_with_nothing_to_excuse(self):
        reasons = registry("""# what a client sends
cs_letter.seals [write]: kept by no one
cs_letter.tags [write]: read by no one
cs_note.text [write]: bounded by its handler
cs_spot.where [moved told]: a place of a list
cs_answer.text: only the server writes it
cs_name.s: bounded already
""")
        found = faults(schema_of(SCHEMA), reasons)
        self.assertEqual(found, ["registry:7: error: cs_name.s needs no reason: the schema bounds it, or has no such "
                                 "field",
                                 "registry:5: error: cs_spot.where is not sent in told: its reason names it for nothing"])

    def test_a_reason_covers_only_the_messages_that_it_names(self):
        schema = SCHEMA.replace("    name   cs_name -> none", "    name   cs_name -> none\n    rewrite  cs_note -> none")
        found = faults(schema_of(schema),
                       registry("cs_note.text [write]: bounded by the letter's handler\n"))
        self.assertEqual([fault.split(": error: ")[1].split(" has no")[0] for fault in found],
                         ["cs_letter.seals of write", "cs_letter.tags of write", "cs_note.text of rewrite",
                          "cs_spot.where of moved"])

    def test_refuses_a_line_of_another_form_and_a_second_reason(self):
        _, found = read_registry("cs_note.text - kept\ncs_spot.where: one\ncs_spot.where: two\n", "registry")
        self.assertEqual(found, ['registry:1: error: expected "record.field [message ...]: reason"',
                                 "registry:3: error: cs_spot.where has a reason already: give it one"])


if __name__ == "__main__":
    unittest.main(verbosity=0)
