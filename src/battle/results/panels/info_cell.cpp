/*
 * Turns ready-made words into one line of a result panel. ResultLines makes a cell from the line
 * template and hands the strings to Initialize, which hides the optional parts and then shows and
 * fills those that the line's type uses.
 */
#include "battle/results/panels/info_cell.h"

#include <charconv>

#include "player/widgets/ui_power_show.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

uint32_t parsePower(const std::string& text) {
    // from_chars leaves this 0 when the text is empty, does not start with a digit or exceeds 32
    // bits. "1200" gives 1200, and "12a" gives 12, as parsing stops at the first non-digit.
    uint32_t power = 0;
    std::from_chars(text.data(), text.data() + text.size(), power);
    return power;
}

}  // namespace

LEGIONS_COMPONENT(BattleStopping_InfoCell);

void BattleStopping_InfoCell::describe(Fields& f) {
    f.field("expColor", expColor_);
    f.field("jinDuColor", jinDuColor_);
    f.field("descText", descText_);
    f.field("rightText", rightText_);
    f.field("rank1", rank1_);
    f.field("rank2", rank2_);
    f.field("rightTips", rightTips_);
    f.field("power", power_);
}

void BattleStopping_InfoCell::Initialize(type t, const std::vector<std::string>& param) {
    // A value missing from a short list reads as an empty string, so no case below can index past
    // the end.
    const auto value = [&param](size_t index) { return index < param.size() ? param[index] : std::string(); };
    // With everything hidden first, each case needs to switch on only its own part.
    for (Node* part : {&descText_->node(), &rightText_->node(), rightTips_.get(), &power_->node()})
        part->setActive(false);
    descText_->setActive(true);
    descText_->setText(value(0));
    switch (t) {
        case type::rankings:
            rightTips_->setActive(true);
            rank1_->setText(value(1));
            rank2_->setText(value(2));
            break;
        case type::power:
            power_->setActive(true);
            power_->Initialize(parsePower(value(1)), UI_PowerShow::DescType::None);
            break;
        case type::text:
        case type::exps:
        case type::jinDu:
            rightText_->setActive(true);
            rightText_->setText(value(1));
            if (t == type::exps) rightText_->setColor(expColor_);
            if (t == type::jinDu) rightText_->setColor(jinDuColor_);
            break;
    }
}

BattleStopping_InfoCell& ResultLines::InstantiateInfoCell(BattleStopping_InfoCell::type t,
                                                          std::vector<std::string> param) {
    auto& line = addCell(*parentT_, *line_).get<BattleStopping_InfoCell>();
    line.Initialize(t, param);
    return line;
}

}  // namespace legions
