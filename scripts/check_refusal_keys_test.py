#!/usr/bin/env python3
"""Shows what check_refusal_keys.py refuses, on sources made up for it."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_refusal_keys import faults  # noqa: E402


class CheckRefusalKeys(unittest.TestCase):
    def faults_of(self, source):
        return [fault.split(": ", 1)[1] for fault in faults("src/x.cpp", source)]

    def test_refuses_a_key_built_by_hand(self):
        cases = {
            'showMessage("ui_failTips_common_" + enumName(error));': [
                "a refusal's key joined by hand", "a refusal's key joined to its check's name by hand",
                'the prefix "ui_failTips_common_" outside a RefusalWords'],
            'allowed(check, Can::OK, "ui_skyeye_failtips_");': [
                'the prefix "ui_skyeye_failtips_" outside a RefusalWords'],
            'showFailure("ui_heroMagicItem_SetJade_failerror_", result);': [
                'the prefix "ui_heroMagicItem_SetJade_failerror_" outside a RefusalWords'],
            'allowed(check, CanBuy::OK, "E_CanBuyVipBox_");': ['the prefix "E_CanBuyVipBox_" outside a RefusalWords'],
            'key = std::string(name) + "ui_failTips_x";': ["a refusal's key joined by hand"],
            'std::string("ui_failTips_login").append(name);': ["a refusal's key joined by hand"],
            'UIDlgMgr::showMessage("ui_mount" + std::string(enumName(result)));': [
                "a refusal's key joined to its check's name by hand"],
            'if (can != Can::OK)\n    return UIDlgMgr::showMessage("ui_amass_advancebox_" + enumName(can));': [
                "a refusal's key joined to its check's name by hand"],
            'UIDlgMgr::messageBox({}, std::string("UI_Maze_") + std::string(enumName(check)));': [
                "a refusal's key joined to its check's name by hand"],
            'constexpr RefusalWords attackWords{"ui_failTips_attack_", "ui_failTips_refused"};\n'
            'UIDlgMgr::showMessage("ui_failTips_attack_noteam");': [
                'the key "ui_failTips_attack_noteam" of words declared here, named by hand'],
            # Whatever the variable of the result is called.
            'if (r != Can::OK) return UIDlgMgr::showMessage("ui_mount_fail_" + enumName(r));': [
                "a refusal's key joined to its check's name by hand"],
            # Built the statement before the one that tells it.
            'const std::string key = "ui_amass_" + std::string(enumName(r));\nUIDlgMgr::showMessage(key);': [
                "a refusal's key joined to its check's name by hand"],
            'const auto key = std::format("ui_amass_{}", enumName(check));\nlabel->setText(key);\ntell(key);': [
                "a refusal's key formatted with its check's name by hand"],
            # The first statement of a block, which begins with the block's head, and one after a closed block.
            'void f(Result result) {\n    const std::string key = "ui_mount_" + std::string(enumName(result));\n'
            '    showMessage(ToLocal(key));\n}': ["a refusal's key joined to its check's name by hand"],
            'if (shown) {\n    hide();\n}\nconst auto key = fmt::format("ui_mount_{}", enumName(r));\ntell(key);': [
                "a refusal's key formatted with its check's name by hand"],
            'UIDlgMgr::showMessage(fmt::format("ui_amass_{}_tip", enumName(r)));': [
                "a refusal's key formatted with its check's name by hand"],
            'UIDlgMgr::showMessage(fmt::format("ui_failTips_amass_{}", code));': [
                "a refusal's key formatted by hand"],
        }
        for source, expected in cases.items():
            with self.subTest(source=source):
                self.assertEqual(self.faults_of(source), expected)

    def test_takes_words_declared_once_whole_keys_and_comments(self):
        sources = [
            'constexpr RefusalWords arenaWords{"ui_failTips_arena_"};',
            'constexpr RefusalWords loginWords{\n    "ui_failTips_login_",\n    "ui_failTips_login_refused"};',
            'UIDlgMgr::showMessage("ui_failTips_costFull");',
            '// as "ui_failTips_common_" + the name once did',
            'ToLocal("ui_functionName_" + name);',
            'UIDlgMgr::showMessage("ui_knapsackexpansionsuccess_" + enumName(type));',
            'label->setKey("ui_hero_profession_" + std::string(enumName(profession)));',
            'constexpr RefusalWords attackWords{"ui_failTips_attack_"};\ntell(Refusal(attackWords, Can::noTeam));',
            'const std::string key = "ui_chatchannel_" + enumName(channel);\nlabel->setText(key);',
            'void f(Channel channel) {\n    const auto key = "ui_chatchannel_" + enumName(channel);\n    tell(key);\n}',
            'UIDlgMgr::showMessage(fmt::format("ui_knapsack_{}", enumName(data.Type)));',
        ]
        for source in sources:
            with self.subTest(source=source):
                self.assertEqual(self.faults_of(source), [])

    def test_names_the_line(self):
        self.assertEqual(faults("src/x.cpp", 'int a;\nshowFailure("ui_failTips_", error);\n'),
                         ['src/x.cpp:2: the prefix "ui_failTips_" outside a RefusalWords'])


if __name__ == "__main__":
    unittest.main()
