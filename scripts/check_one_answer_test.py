#!/usr/bin/env python3
"""Shows what check_one_answer.py refuses, on sources made up for it."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_one_answer import faults  # noqa: E402


class CheckOneAnswer(unittest.TestCase):
    def faults_of(self, source):
        return [fault.split(": ", 1)[1] for fault in faults("src/x.h", source)]

    def test_refuses_an_answer_split_in_two(self):
        cases = {
            "void kick(uint32_t id, std::function<void(E_CanKick)> refused, std::function<void(cs_error)> done);":
                ["kick takes 2 callbacks, one of them a refusal"],
            "void give(std::function<void(E_CanGive)> refused,\n"
            "          std::function<void(const cs_rewards*)> done) const;":
                ["give takes 2 callbacks, one of them a refusal"],
            "void list(uint8_t type, std::function<void(E_CanList)> refused, Outcome failed,\n"
            "          std::function<void(const std::map<int, std::vector<int>>&)> listed);":
                ["list takes 3 callbacks, one of them a refusal"],
            "void buy(Done bought, OutcomeWith<cs_rewards> failed);": ["buy takes 2 callbacks, one of them a refusal"],
        }
        for source, expected in cases.items():
            with self.subTest(source=source):
                self.assertEqual(self.faults_of(source), expected)

    def test_takes_one_answer_and_callbacks_that_are_no_refusal(self):
        sources = [
            "void start(const cs_ba& ba, uint32_t rival, VerdictWith<cs_battle_field_info> answered) const;",
            "void claim(Answer answered);",
            "void tell(const Refusal& refusal, std::function<void()> confirmed);",
            "void ask(std::function<void()> yes, std::function<void()> no);",
            "bool less(int a, int b) { return a < b && b > 0; }\nvoid sell(Answer answered, int count = 1 << 2);",
            "// void kick(std::function<void(E_CanKick)> refused, Outcome done);",
            'const char* text = "f(std::function<void(cs_error)> a, Outcome b)";',
        ]
        for source in sources:
            with self.subTest(source=source):
                self.assertEqual(self.faults_of(source), [])

    def test_names_the_line(self):
        self.assertEqual(faults("src/x.h", "int a;\nvoid f(Done a, Outcome b);\n"),
                         ["src/x.h:2: f takes 2 callbacks, one of them a refusal"])


if __name__ == "__main__":
    unittest.main()
