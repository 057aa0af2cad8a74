#!/usr/bin/env python3
"""Shows what check_refusal_rows.py finds, in a small tree made up for it."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_refusal_rows import missing_rows  # noqa: E402

STATE = """
class Shop {
    LEGIONS_MEMBER_ENUM(E_CanBuy, int, OK, NotEnoughTimes, SoldOut, Closed);
};
enum class Why { fine, tooFar, tooLate };
constexpr RefusalWords shopWords{"ui_failTips_shop_", "ui_failTips_shop_refused"};
void buy() { allowed(shop.canBuy(3), Shop::E_CanBuy::OK, shopWords); }
void go() { tell(Refusal(shopWords, Why::tooFar)); }
"""


class CheckRefusalRows(unittest.TestCase):
    def missing(self, texts):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "src").mkdir()
            (root / "src" / "shop.cpp").write_text(STATE)
            (root / "content" / "texts").mkdir(parents=True)
            (root / "content" / "texts" / "shop.txt").write_text(texts)
            return [row.split(": ", 1)[1].split(" ")[0] for row in missing_rows(root)]

    def test_finds_each_result_told_without_its_row(self):
        self.assertEqual(self.missing("ui_failTips_shop_SoldOut = Sold out.\n"),
                         ["ui_failTips_shop_Closed", "ui_failTips_shop_NotEnoughTimes", "ui_failTips_shop_tooFar"])

    def test_takes_the_common_words_for_a_code(self):
        texts = ("ui_failTips_shop_SoldOut = Sold out.\nui_failTips_shop_Closed = Closed.\n"
                 "ui_failTips_common_NotEnoughTimes = None are left today.\nui_failTips_shop_tooFar = Too far.\n")
        self.assertEqual(self.missing(texts), [])


if __name__ == "__main__":
    unittest.main()
