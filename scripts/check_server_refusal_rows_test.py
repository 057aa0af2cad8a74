#!/usr/bin/env python3
"""Shows what check_server_refusal_rows.py finds, in a small tree made up for it."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_server_refusal_rows import wordless  # noqa: E402

SCHEMA = "enum cs_error\n    ok sold_out too_far COMMON_TIPS_busy not_sent told_here\n\nenum other\n    far\n"
SERVER = """
using Error = cs_error;
void buy(Player& player) {
    require(player.gold > 0, cs_error::sold_out);
    require(player.near, Error::too_far);  // the other name of the codes
    require(player.free, cs_error::COMMON_TIPS_busy);
    // cs_error::not_sent is only spoken of.
    return cs_error::ok;
}
"""
CLIENT = "Verdict mayGo() { return Refusal(serverWords, cs_error::told_here); }\n"


class CheckServerRefusalRows(unittest.TestCase):
    def wordless(self, texts):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in {"src/codes.schema": SCHEMA, "src/go.cpp": CLIENT, "localserver/shop.cpp": SERVER,
                               "content/texts/shop.txt": texts}.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            return sorted(row.split(": ", 1)[1] for row in wordless(root))

    def test_finds_each_code_that_is_sent_or_told_without_words(self):
        self.assertEqual(self.wordless(""), ["COMMON_TIPS_busy", "sold_out", "told_here", "too_far"])

    def test_takes_the_servers_row_or_the_common_one(self):
        texts = ("ui_failTips_sold_out = Sold out.\nui_failTips_common_too_far = Too far.\n"
                 "ui_failTips_common_busy = Busy.\n# ui_failTips_told_here = a row that is put aside\n")
        self.assertEqual(self.wordless(texts), ["told_here"])

    def test_a_feature_row_alone_is_not_enough(self):
        texts = ("ui_failTips_sold_out = Sold out.\nui_failTips_common_too_far = Too far.\n"
                 "ui_failTips_common_busy = Busy.\nui_failTips_shop_told_here = Told here.\n")
        self.assertEqual(self.wordless(texts), ["told_here"])


if __name__ == "__main__":
    unittest.main()
