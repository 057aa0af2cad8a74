#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "battle/dialogue/panels/battle_dlg_mgr_talk.h"

namespace legions::forceGuide {

/// Under what a step's target is sought.
LEGIONS_ENUM(ForceGuideRoot, int32_t, None, MainBtn, PlayerInfo, TaskArea, TopWindow, WorldMapBtn, WorldMap,
             BattleEmbattle);

/// What completes a step.
enum class OperateType : int32_t { ClickFocus, ClickAnyWhere, Drag };

using TipsInfo = GuideTipsInfo;

struct StepInfo {
    StepInfo(ForceGuideRoot root, std::string focusRectName, OperateType type = OperateType::ClickFocus,
             std::optional<TipsInfo> tip = std::nullopt, bool shieldDownUp = false);

    bool Focus() const { return !FocusRectName.empty(); }
    /// Whether the target gets the attention circle.
    bool NeedAnim() const;

    ForceGuideRoot GuideRoot;
    OperateType operateType;
    /// Empty for a plain tip.
    std::string FocusRectName;
    /// Where a drag step drops; sought under the same root.
    std::string DragTargetRectName;
    std::optional<TipsInfo> tipsInfo;
    /// The target gets only the tap, not the press and the release.
    bool ShieldDownUp;
    /// Asked when the step comes up; a step that is not wanted then is passed over. For a step whose need shows only
    /// once the player has gone so far, such as a page of a result not known when the list was built.
    std::function<bool()> onlyIf;
};

using Steps = std::vector<StepInfo>;

/// A step in which the guide speaks, and may point at a control.
StepInfo tip(const std::string& textKey, ForceGuideRoot root = ForceGuideRoot::None, std::string focusRectName = {},
             Vec2 position = {0, 0}, OperateType type = OperateType::ClickAnyWhere);
/// A tip that names what the guide goes on to, such as the hero whose card it points at: the text's "{0}". The
/// line-up shows its strongest first, so "the first hero" would often name another card than the pointed one.
StepInfo tipNaming(const std::string& textKey, const std::string& name);

/// A static one of these names a guide for `UIWindowMgr::forceGuide`. The list is built anew at each start, and is
/// empty when there is nothing to show.
struct StepList {
    using Builder = Steps (*)();

    StepList(const std::string& name, Builder build);

    /// Null for an unknown name.
    static Builder find(const std::string& name);
};

}  // namespace legions::forceGuide
