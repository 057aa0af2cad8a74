/*
 * Draws the nodes and paths of the expedition's map and answers clicks on the nodes. A level
 * compares its table row with the run's current level and waiting box, settles on one state, and
 * derives its picture, rival texts, path and click from that. After its first Init it repeats this
 * by itself whenever the run raises eventUpdateInfo. The path may be attached before or after
 * Init, since it is drawn only when both are there.
 */
#include "modes/expedition/windows/expedition_level.h"

#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite_set.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "modes/expedition/expedition_launch.h"
#include "modes/expedition/expedition_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_Expedition_Line);
LEGIONS_COMPONENT(UI_Expedition_Level);

void UI_Expedition_Line::describe(Fields& f) {
    f.field("isHighLight", isHighLight_);
}

void UI_Expedition_Line::SetHighLight(bool lit) {
    isHighLight_->setActive(lit);
}

bool UI_Expedition_Line::isLit() const {
    return isHighLight_->activeSelf();
}

void UI_Expedition_Level::describe(Fields& f) {
    f.optional("Icon", icon_);
    f.optional("smallIcon", smallIcon_);
    f.field("m_LevelName", levelName_);
    f.field("m_LevelLv", levelLv_);
    f.field("power", power_);
    f.field("fundSources", fundSources_);
    f.field("arrows", arrows_);
    f.field("Lock", lock_);
    f.method("OnClick", &UI_Expedition_Level::OnClick);
}

void UI_Expedition_Level::Init(const g_expedition_battle& info) {
    using enum LevelType;
    // The address is kept for later redraws, so the row has to outlive the node.
    info_ = &info;
    const ExpeditionState& state = ExpeditionState::current();
    const uint8_t current = state.index();
    // With level 5 to fight and the box of 4 waiting, 6 is Lock, 5 is Fighting, 4 is RwdBox and 3
    // is Pass. A finished run has index 0, so without the isFinish() test every level would count
    // as beyond it and be locked.
    if (!state.isFinish() && info.index > current) {
        levelType_ = Lock;
    } else if (info.index == current) {
        levelType_ = Fighting;
    } else {
        levelType_ = info.index == state.getIndex() ? RwdBox : Pass;
    }
    showLook();
    showRival();
    showLine();
    // The subscription below calls Init again; without this flag each event would add one more
    // subscriber.
    if (isInited_) return;
    isInited_ = true;
    ExpeditionState::current().eventUpdateInfo.subscribe(this, [this] { Init(*info_); });
}

void UI_Expedition_Level::setLine(UI_Expedition_Line& line) {
    line_ = &line;
    showLine();
}

void UI_Expedition_Level::showLine() {
    // The map's first level never gets a path, and a path may also be set before the row is known.
    if (!line_ || !info_) return;
    const uint8_t waiting = ExpeditionState::current().getIndex();
    // A waiting box keeps the path beyond it dark. With the box of 4 waiting and 5 to fight, the
    // paths to 1 through 4 are lit and the one to 5 is not; once the box is taken, it lights up
    // too.
    line_->SetHighLight(levelType_ != LevelType::Lock &&
                        (waiting == 0 || info_->index < waiting || levelType_ == LevelType::RwdBox));
}

void UI_Expedition_Level::showLook() {
    using enum LevelType;
    const bool isBig = info_->is_big == 1;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // Both pictures are optional fields, so the node's size and the presence of the picture are
    // checked together.
    if (isBig && icon_) {
        icon_->SetPath("UI/Expedition/" + info_->icon);
        icon_->node().get<Image>().setColor(levelType_ == Fighting ? Color::white() : Color{0.3f, 0.3f, 0.3f, 1});
    }
    if (!isBig && smallIcon_) {
        const auto sheet = SpriteSet::find("expedition");
        if (sheet)
            smallIcon_->setSprite(sheet->sprite(levelType_ == Lock ? "expedition_node_locked" : "expedition_node"));
        // A locked small node keeps full colour because its own sprite already sets it apart; Pass
        // and RwdBox are greyed.
        smallIcon_->setColor(levelType_ == Lock || levelType_ == Fighting ? Color::white() : grey);
    }
    // Lock leaves the button's setting alone, since OnClick has an answer for a locked level: a
    // look at its rewards.
    if (levelType_ != Lock) node().get<Button>().setInteractable(levelType_ == Fighting || levelType_ == RwdBox);
    fundSources_->setActive(levelType_ == RwdBox);
    arrows_->setActive(levelType_ == Fighting);
    lock_->setActive(levelType_ == Lock);
}

void UI_Expedition_Level::showRival() {
    if (levelType_ == LevelType::Lock) {
        levelLv_->setText("??");
        power_->setText(StringUtil::ToLocal("ui_expedition_power", "?????"));
        levelName_->setText(StringUtil::ToLocal("ui_expedition_defender"));
        return;
    }
    levelName_->setText(Localization::findLocText(info_->name));
    const cs_player_id* rival =
        ExpeditionState::current().shownRival(E_g_expedition_battle_type(info_->type), info_->index);
    if (!rival) {
        logWarning("PlayerInfo = Null; {} {}", static_cast<int>(info_->type), int{info_->index});
        levelLv_->setText("");
        power_->setText("");
        return;
    }
    levelLv_->setText(std::to_string(rival->level));
    power_->setText(StringUtil::ToLocal("ui_expedition_power", rival->power));
}

void UI_Expedition_Level::OnClick() {
    using enum LevelType;
    const ExpeditionState& state = ExpeditionState::current();
    switch (levelType_) {
        case Lock:
            UIWindowMgr::open("UI_Expedition_FinalBox", ExpeditionFinalBoxData(RwdUtil::ToListingRwd(
                                                            RwdUtil::RwdId2CSRwds(info_->rewards_id), true, true)));
            break;
        case RwdBox:
            // The state raises eventUpdateInfo before it passes the answer on, so the node has
            // already been redrawn when the rewards are shown.
            state.getRwd(false, whileWaiting(onSuccess([](const cs_rewards& rewards) {
                             if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards);
                         })));
            break;
        case Fighting: fight(); break;
        default: break;
    }
}

void UI_Expedition_Level::fight() const {
    const ExpeditionState& state = ExpeditionState::current();
    // The same condition makes canStart() answer NotOpen; testing it here gives the player a
    // message before anything is launched.
    if (state.getIndex() != 0) return UIDlgMgr::showMessage("ui_expedition_waitForGetBox");
    launchExpedition(state);
}

}  // namespace legions
