/*
 * Builds guide steps and keeps the table that leads from a guide's name to the function that makes
 * its list. StepList objects fill the table as they are constructed, and find reads it when a
 * guide starts. The functions are stored, not their results, so a list reflects the player's state
 * at that moment.
 */
#include "guide/forced/step_info.h"

#include <map>

#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "player/player_targets.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"

namespace legions::forceGuide {
namespace {

constexpr uint16_t kGuideHeroId = 14001;

// A local static exists from its first use, so StepList objects in other source files can register
// in whatever order those files are initialised.
std::map<std::string, StepList::Builder>& stepLists() {
    static std::map<std::string, StepList::Builder> byName;
    return byName;
}

}  // namespace

StepInfo::StepInfo(ForceGuideRoot root, std::string focusRectName, OperateType type, std::optional<TipsInfo> tip,
                   bool shieldDownUp)
    : GuideRoot(root),
      operateType(type),
      FocusRectName(std::move(focusRectName)),
      tipsInfo(std::move(tip)),
      ShieldDownUp(shieldDownUp) {}

bool StepInfo::NeedAnim() const {
    return Focus() && FocusRectName != getName_Loot_OKBtn();
}

StepInfo tip(const std::string& textKey, ForceGuideRoot root, std::string focusRectName, Vec2 position,
             OperateType type) {
    TipsInfo speech{.isShow = true,
                    .iconPath = "UI/HeroPortrait_337424/" + g_hero_k.at(kGuideHeroId).icon,
                    .name = StringUtil::GetHeroFullName(kGuideHeroId),
                    .dialogText = Localization::findLocText(textKey, true),
                    .pos = position,
                    .ShowBG = focusRectName.empty()};
    // The name is moved only here, after ShowBG has tested it for being empty.
    return {root, std::move(focusRectName), type, std::move(speech)};
}

StepInfo tipNaming(const std::string& textKey, const std::string& name) {
    StepInfo step = tip(textKey);
    step.tipsInfo->dialogText = StringUtil::ToLocal(textKey, name);
    return step;
}

StepList::StepList(const std::string& name, Builder build) {
    // A name registered twice keeps the later builder.
    stepLists()[name] = build;
}

StepList::Builder StepList::find(const std::string& name) {
    const auto found = stepLists().find(name);
    return found == stepLists().end() ? nullptr : found->second;
}

}  // namespace legions::forceGuide
