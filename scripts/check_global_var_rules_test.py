#!/usr/bin/env python3
"""Shows what check_global_var_rules.py refuses, on sources made up for it."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_global_var_rules import faults  # noqa: E402


class CheckGlobalVarRules(unittest.TestCase):
    def faults_of(self, source, rules=(), reasons=None):
        found = faults([("src/x.cpp", source)], set(rules), reasons or {})
        return [fault.split(": ", 1)[1] for fault in found]

    def test_refuses_a_variable_that_is_divided_by_walked_narrowed_or_parsed_without_a_rule(self):
        cases = {
            "void f() {\n    const size_t perPage = globalCount(Var::page);\n    return found.size() / perPage;\n}":
                "page is divided by",
            "int f() {\n    return n % std::max(1u, globalCount(E_g_global_var::page));\n}": "page is divided by",
            "uint8_t HeroSkills::onPage() {\n    return TableUtil::GetGlobalVarInt(E_g_global_var::slots);\n}\n"
            "bool eye(int slot) {\n    return slot % HeroSkills::onPage() == 0;\n}": "slots is divided by",
            "void f() {\n    for (size_t i = 0; i < setting(Var::goods); ++i) add();\n}": "goods is bounds a loop",
            "void f() {\n    places.resize(std::max(heroes.size(), globalOf(Var::pool)));\n}": "pool is bounds an allocation",
            "uint8_t f() {\n    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::level));\n}":
                "level is narrowed",
            "void f() {\n    for (const auto& day : split(GetGlobalVarString(Var::days), '|')) add(day);\n}":
                "days is read as a list or a time",
            "void f() {\n    world.after(globalCount(Var::pause), [] {});\n}": "pause is a timer's length",
            "void f() {\n    const uint32_t lasts = globalOf(Var::phase);\n    field.timer = {.ts = now, .dur = lasts};\n}":
                "phase is a timer's length",
            "uint32_t f() {\n    return globalCount(E_g_global_var::deadline) * 86400;\n}": "deadline is a timer's length",
        }
        for source, expected in cases.items():
            with self.subTest(source=source):
                self.assertEqual(self.faults_of(source), [f"{expected}, and has no rule"])
                name = expected.split()[0]
                self.assertEqual(self.faults_of(source, rules=[name]), [])
                self.assertEqual(self.faults_of(source, reasons={name: "copes"}), [])

    def test_lets_a_variable_be_multiplied_compared_or_divided(self):
        cases = [
            "void f() {\n    const uint32_t price = globalCount(Var::price) * count;\n    spend(price);\n}",
            "bool f() {\n    return held < globalCount(Var::most);\n}",
            "int f() {\n    return globalCount(Var::seconds) / 60;\n}",
            "void f() {\n    // for (i = 0; i < a / globalCount(Var::x); ++i) was once here\n}",
        ]
        for source in cases:
            with self.subTest(source=source):
                self.assertEqual(self.faults_of(source), [])

    def test_a_reason_that_is_not_needed_leaves_the_list(self):
        source = "int f() {\n    return n / globalCount(Var::page);\n}"
        self.assertEqual(self.faults_of(source, rules=["page"], reasons={"page": "copes"}),
                         ["page has a rule and a reason"])
        self.assertEqual(self.faults_of("int f() { return 1; }", reasons={"gone": "copes"}),
                         ["gone is no longer read so"])


if __name__ == "__main__":
    unittest.main()
