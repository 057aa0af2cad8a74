// The tip of a newly reached achievement, which fades by itself; several may stand at once, one below the other.

#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/routines/routine.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "tables/rows.h"
#include "tasks/achievements/windows/new_achievement_data.h"
#include "ui/text/ui_text.h"
#include "ui/windows/holds_back_tips.h"

namespace legions {
namespace {

constexpr float kShown = 5;
constexpr float kFading = 3;
constexpr float kGap = 8;

/// The title that a reward set grants, at its level, if any.
const g_title* grantedTitle(uint32_t rewardsId) {
    const g_rewards* reward = g_rewards_k.findIf([rewardsId](const g_rewards& row) {
        return row.id == rewardsId && E_g_reward_type{row.reward_type} == E_g_reward_type::title;
    });
    if (!reward) return nullptr;
    const g_title* title =
        g_title_k.find(static_cast<uint16_t>(reward->reward_id), static_cast<uint8_t>(reward->reward_num));
    if (!title) logError("g_title not find reward_id:{}   index:{}", reward->reward_id, reward->reward_num);
    return title;
}

class UITips_NewAchievement final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_TitleText", titleText_);
        f.field("m_DescText", descText_);
        f.field("m_AchievementText", achievementText_);
        f.field("m_Icon", icon_);
        f.method("OnOpen", &UITips_NewAchievement::OnOpen);
    }

private:
    void OnOpen(const NewAchievementData& data) {
        came_ = CoversTips::openings();
        standBelowTheOthers();
        fill(data.CSAchievement);
        start(showAndFade());
    }

    /// A battle's result or a display of rewards, such as the levels that a first win brings, would mix its words with
    /// the tip's, and so would a popup or a window that opened after the tip came, as the offer that follows the first
    /// win, or a guide's words and shade, which are drawn above it: while one is up over its place, or a guide leads,
    /// the tip waits unseen, and its time runs only while it is seen.
    Routine showAndFade() {
        AlphaGroup& group = node().get<AlphaGroup>();
        for (float seen = 0; seen < kShown;) {
            const bool covered = isTipHeld(node(), came_);
            group.setAlpha(covered ? 0 : 1);
            co_await nextFrame();
            if (!covered) seen += Time::delta();
        }
        waiting_ = false;
        tweenAlpha(group, 0, kFading).onComplete([this] { node().destroy(); });
    }

    /// What opened in this frame after the routine's step, as a guide's shade, hides the tip before it is drawn.
    void lateUpdate() override {
        if (waiting_ && isTipHeld(node(), came_)) node().get<AlphaGroup>().setAlpha(0);
    }

    /// Tips of one moment, such as the first win's, would cover each other's lines: each stands below those still
    /// shown.
    void standBelowTheOthers() {
        if (!node().parent()) return;
        int shown = 0;
        for (Node* other : node().parent()->children()) {
            if (other != &node() && other->activeSelf() && other->find<UITips_NewAchievement>()) ++shown;
        }
        UiRect& rect = UiRect::of(node());
        rect.setAnchoredPosition(AxisY, rect.anchoredPosition().y - static_cast<float>(shown) * (rect.size().y + kGap));
    }

    void fill(const cs_achievement& reached) {
        const g_achievement* row = g_achievement_k.find(reached.type, reached.index);
        if (!row) {
            return logError("g_achievement_type not find type:{}    cs_achievement.index:{}", reached.type,
                            reached.index);
        }
        titleText_->setText(StringUtil::ToLocal(row->name));
        descText_->setText(StringUtil::ToLocal(row->desc, row->need_value));
        if (const g_achievement_type* type = g_achievement_type_k.find(E_g_achievement_type{row->type})) {
            icon_->setSprite(Sprite::named(type->icon));
        } else {
            logError("g_achievement_type not find type:{}", row->type);
        }
        achievementText_->setText("");
        if (const g_title* title = grantedTitle(row->rewards_id)) {
            achievementText_->setText(
                StringUtil::ToLocal("UITips_NewAchievement_Achievement", StringUtil::ToLocal(title->name)));
        }
    }

    Ref<UIText> titleText_, descText_, achievementText_;
    Ref<Image> icon_;
    /// The count of the displays opened when the tip came.
    uint64_t came_ = 0;
    /// Until its time has been seen; then it fades whatever opens.
    bool waiting_ = true;
};
LEGIONS_COMPONENT(UITips_NewAchievement);

}  // namespace
}  // namespace legions
