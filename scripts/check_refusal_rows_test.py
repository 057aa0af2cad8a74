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


# A feature that tells results held in variables; its texts have none of their rows.
SELLER = """
#include "shop.h"
using Can = Shop::E_CanBuy;
constexpr RefusalWords sellWords{"ui_failTips_sell_"};
void sell(int count) {
    const Shop::E_CanBuy check = shop.canBuy(count);
    if (check == Shop::E_CanBuy::SoldOut) return hide();
    if (check != Shop::E_CanBuy::OK) tell(Refusal(sellWords, check));
}
"""


class CheckRefusalRows(unittest.TestCase):
    def missing(self, texts, sources=None):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "src").mkdir()
            for name, source in (sources or {"shop.cpp": STATE}).items():
                (root / "src" / name).write_text(source)
            (root / "content" / "texts").mkdir(parents=True)
            (root / "content" / "texts" / "shop.txt").write_text(texts)
            return [row.split(": ", 1)[1].split(" ")[0] for row in missing_rows(root)]

    def test_finds_each_result_that_reaches_a_refusal_of_a_variable(self):
        header = "class Shop {\n    LEGIONS_MEMBER_ENUM(E_CanBuy, int, OK, NotEnoughTimes, SoldOut, Closed);\n};\n"
        schema = "enum E_g_energy_type\n    pve=1 pvp=2\n\ntable g_energy key id\n    id u8\n"
        cases = {
            # Every result but those that the comparisons before it leave out.
            SELLER: ["ui_failTips_sell_Closed", "ui_failTips_sell_NotEnoughTimes"],
            # Only the results of the case labels over it, by an alias of the enum.
            "#include \"shop.h\"\nusing Can = Shop::E_CanBuy;\nconstexpr RefusalWords sellWords{\"ui_failTips_sell_\"};\n"
            "void sell(Can check) {\n    switch (check) {\n        case Can::OK: return;\n"
            "        case Can::Closed: return tell(Refusal(sellWords, check));\n"
            "        default: tell(Refusal(sellWords, check));\n    }\n}\n":
                ["ui_failTips_sell_Closed", "ui_failTips_sell_NotEnoughTimes", "ui_failTips_sell_SoldOut"],
            # A member of an enum of the schema, declared in the class.
            "constexpr RefusalWords fullWords{\"ui_failTips_full_\"};\n"
            "void UI_Buy::use() { if (full) tell(Refusal(fullWords, type_)); }\nE_g_energy_type type_;\n":
                ["ui_failTips_full_pve", "ui_failTips_full_pvp"],
            # An enumerator brought in by `using enum`.
            "#include \"shop.h\"\nconstexpr RefusalWords sellWords{\"ui_failTips_sell_\"};\n"
            "void sell() {\n    using enum Shop::E_CanBuy;\n    tell(Refusal(sellWords, Closed));\n}\n":
                ["ui_failTips_sell_Closed"],
            # A whole enum but the results returned before it, and those of an `||`.
            "#include \"shop.h\"\nusing Can = Shop::E_CanBuy;\nconstexpr RefusalWords sellWords{\"ui_failTips_sell_\"};\n"
            "Verdict maySell(Can check) {\n    if (check == Can::Closed || check == Can::SoldOut) return lacking();\n"
            "    return Verdict::of(check, Can::OK, sellWords);\n}\n":
                ["ui_failTips_sell_NotEnoughTimes"],
            # A variable whose enum nothing tells is refused: a new result would pass unseen.
            "constexpr RefusalWords sellWords{\"ui_failTips_sell_\"};\n"
            "void sell() {\n    const auto check = shop.canBuy();\n    tell(Refusal(sellWords, check));\n}\n":
                ["check,"],
        }
        for source, expected in cases.items():
            with self.subTest(source=source):
                sources = {"shop.h": header, "rows.schema": schema, "seller.cpp": source}
                self.assertEqual(self.missing("", sources), expected)

    def test_finds_each_result_told_without_its_row(self):
        self.assertEqual(self.missing("ui_failTips_shop_SoldOut = Sold out.\n"),
                         ["ui_failTips_shop_Closed", "ui_failTips_shop_NotEnoughTimes", "ui_failTips_shop_tooFar"])

    def test_takes_the_common_words_for_a_code(self):
        texts = ("ui_failTips_shop_SoldOut = Sold out.\nui_failTips_shop_Closed = Closed.\n"
                 "ui_failTips_common_NotEnoughTimes = None are left today.\nui_failTips_shop_tooFar = Too far.\n")
        self.assertEqual(self.missing(texts), [])


if __name__ == "__main__":
    unittest.main()
