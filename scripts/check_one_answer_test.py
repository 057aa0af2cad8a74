#!/usr/bin/env python3
"""Shows what check_one_answer.py refuses, on sources made up for it."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_one_answer import faults  # noqa: E402


CODE = "a callback of a code, not of the one answer"


class CheckOneAnswer(unittest.TestCase):
    def faults_of(self, source, path="src/x.h"):
        return [fault.split(": ", 1)[1] for fault in faults(path, source)]

    def test_refuses_an_answer_of_a_code_or_a_flag(self):
        cases = {
            "void GetOnlineBenefitsReward(std::function<void(cs_error, const cs_rewards&)> done);": [CODE],
            "void Upload(std::string buffer, std::function<void(FileManager::E_CanUpload)> done);": [CODE],
            "request<cs_request_type::arena_query_rival>(\n    {.value1 = id},\n"
            "    [answered](cs_error error, const cs_arena_desc& desc) { answered(Verdict::of(error)); });": [
                "a request's callback of a code or a flag"],
            "requestIf<Request::title_equip>(check, {id}, [done](bool equipped) { done(equipped); }, titleWords);": [
                "a request's callback of a code or a flag"],
            "GameMgr::netRequest<cs_request_type::create_role>({name, id}, [](cs_error error) {});": [
                "GameMgr::netRequest, where a state's request answers once"],
        }
        for source, expected in cases.items():
            with self.subTest(source=source):
                self.assertEqual(self.faults_of(source, "src/modes/x.cpp"), expected)

    def test_lets_the_session_and_the_flow_speak_codes_and_a_request_take_a_verdict(self):
        cases = {
            "src/flow/payments.cpp": "GameMgr::netRequest<cs_request_type::pay_check>(check, [](cs_error error) {});",
            "src/core/game_mgr.h": "static void netRequest(std::function<void(cs_error)> handler);",
            "src/player/state/operation.h": "GameMgr::netRequest<Type>(param, [](cs_error error) {});",
            "src/modes/arena/arena_state.cpp":
                "request<cs_request_type::arena_revenge>({.guid = guid}, [](const Verdict& verdict, bool) {});\n"
                "requestIf<Request::pvp_match>(check, {}, whileWaiting([](const Verdict& verdict) {}, false));\n"
                "UIDlgMgr::messageBoxYN([](bool yes) {}, \"Share_NotInstall\");",
        }
        for path, source in cases.items():
            with self.subTest(path=path):
                self.assertEqual(self.faults_of(source, path), [])

    def test_refuses_an_answer_split_in_two(self):
        cases = {
            "void kick(uint32_t id, std::function<void(E_CanKick)> refused, std::function<void(cs_error)> done);":
                [CODE, CODE, "kick takes 2 callbacks, one of them a refusal"],
            "void give(std::function<void(E_CanGive)> refused,\n"
            "          std::function<void(const cs_rewards*)> done) const;":
                [CODE, "give takes 2 callbacks, one of them a refusal"],
            "void list(uint8_t type, std::function<void(E_CanList)> refused, Outcome failed,\n"
            "          std::function<void(const std::map<int, std::vector<int>>&)> listed);":
                [CODE, "list takes 3 callbacks, one of them a refusal"],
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
