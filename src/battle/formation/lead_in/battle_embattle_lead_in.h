#pragma once

#include "battle/formation/lead_in/lead_in_targets.h"
#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

class Image;
class SpriteDatabase;
class Template;

/// What the lead-in skills show at one formation box: the ground that its hero will strike, and the icons of what
/// will be cast on it. The block is `EmbattleLeadIn`.
class Battle_EmBattle_Lead_In final : public Component {
public:
    void describe(Fields& f) override;

    /// Clears the previews of all boxes and builds them again. Every box must have its `preview`.
    static void refreshAll(const std::vector<LeadInBox>& offensive, const std::vector<LeadInBox>& defensive);

    /// An icon is shown once, and dropped when the strip is full.
    void addBuff(const std::string& icon);
    void OnActiveDestroy();

private:
    void onDestroy() override;
    void Init(const LeadInBox& box, const std::vector<LeadInBox>& army, const std::vector<LeadInBox>& enemies);
    void drawRects(const LeadInCast& cast);

    std::shared_ptr<Template> m_CanvasRect_;
    std::shared_ptr<SpriteDatabase> m_BuffDB_;
    std::vector<Ref<Image>> m_BuffImages_;
    Color offensiveColor_;
    Color defensiveColor_;
    std::vector<Ref<Node>> canvasRect_;
    size_t buffNum_ = 0;
    bool isDestroy_ = false;
};

}  // namespace legions
