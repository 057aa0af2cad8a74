#include "wars/decisive/windows/ui_juezhan_jikui.h"

#include "engine/tween/tween.h"
#include "player/widgets/ui_player_icon.h"

namespace legions {

void UI_JueZhan_JiKui::describe(Fields& f) {
    f.field("m_Icon1", icon1_);
    f.field("m_Icon2", icon2_);
}

void UI_JueZhan_JiKui::initSelf() {
    icon1_->initializeSelf();
    icon2_->initializeSelf();
}

void UI_JueZhan_JiKui::initOther(const cs_player_id& id) {
    icon1_->initializeOther(id);
    icon2_->initializeOther(id);
}

void UI_JueZhan_JiKui::initializeWithIconName(std::string_view name) {
    icon1_->initializeWithIconName(name);
    icon2_->initializeWithIconName(name);
}

/// The second head bursts out of the first and fades, once each time the rout is shown.
void UI_JueZhan_JiKui::onEnable() {
    Node& burst = icon2_->node();
    killTweens(burst);
    burst.setLocalScale(Vec3(1));
    tweenScale(burst, Vec3(1.6f), 0.8f);
}

LEGIONS_COMPONENT(UI_JueZhan_JiKui);

}  // namespace legions
