/*
 * Turns table rows and plain numbers into the wording of the skill windows, with no state kept
 * between calls.
 */
#include "growth/skills/skill_texts.h"

#include <algorithm>

#include "base/math/rounding.h"
#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions::skillTexts {
namespace {

/// The grades up to this one are written as a level.
constexpr int highestCountedGrade = 5;

}  // namespace

std::string nameWithLevel(uint32_t skillId, uint8_t level) {
    // An id without a row gives an empty text rather than a bare level.
    const g_hero_skill* skill = g_hero_skill_k.find(skillId);
    if (!skill) return {};
    const std::string grade = level > highestCountedGrade ? StringUtil::ToLocal(fmt::format("ui_skillgrade_{}", level))
                                                          : StringUtil::ToLocal("ui_skilllevel", level);
    return StringUtil::ToLocal("ui_skillname", StringUtil::ToLocal(skill->name)) + grade;
}

std::string percentText(float chance) {
    const float percent = std::min(chance * 100, 100.0f);
    // Scaling by ten keeps one decimal: a chance of 0.1234 is 12.34 percent, becomes 123.4, rounds
    // to 123 and ends as 12.3%.
    return formatFloat(roundHalfEven(percent * 10) / 10) + "%";
}

void showGuarantee(UIText& count, Image& bar, uint32_t gathered, uint32_t needed) {
    count.setText(fmt::format("{}<size=16>/</size>{}", gathered, needed));
    // With nothing needed the bar stays empty, and the division by zero is avoided.
    const float share = needed == 0 ? 0 : static_cast<float>(gathered) / static_cast<float>(needed);
    bar.setFillAmount(std::min(share, 1.0f));
}

}  // namespace legions::skillTexts
