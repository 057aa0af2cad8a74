/*
 * Draws the parts that the war's windows share: camp pictures, the bar that splits two camps'
 * scores, and the player's own name, score and camp. Camp ids become picture paths through the
 * camp table, and an empty path hides the image. The bar turns scores into a share, the share into
 * a width, and slides there. The player's panel reads his current state and can follow its
 * updates.
 */
#include "wars/decisive/windows/decisive_war_panels.h"

#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "player/energy/energy_buy_data.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "tables/rows/decisive_war.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"

namespace legions {

namespace DecisiveWarPictures {

std::string flagOf(uint8_t campId) {
    const g_jueZhan_camp* camp = g_jueZhan_camp_k.find(campId);
    return camp ? "UI/JueZhan/JueZhan_Flag/" + camp->flag : std::string();
}

std::string campOf(uint8_t campId) {
    const g_jueZhan_camp* camp = g_jueZhan_camp_k.find(campId);
    return camp ? "UI/JueZhan/JueZhan_Camp/" + camp->icon : std::string();
}

void show(Image& image, const std::string& path) {
    std::shared_ptr<Sprite> sprite = path.empty() ? nullptr : Sprite::loadAsset(path);
    // Set both ways on every call, so an image hidden for want of a picture comes back once a
    // later path loads.
    image.node().setActive(sprite != nullptr);
    if (sprite) image.setSprite(std::move(sprite));
}

}  // namespace DecisiveWarPictures

void tellDecisiveWarClosed() {
    UIDlgMgr::showMessage("ui_juezhan_meesage_close");
}

void buyDecisiveWarEnergy() {
    // Only a closed war stops the purchase; a truce lets it through.
    if (JueZhanMgrState::current().state() == cs_jueZhan_state::close) return tellDecisiveWarClosed();
    openEnergyBuy(E_g_energy_type::jueZhan);
}

// The flags, score texts and m_centerBar may be left unset, as each is checked before use;
// m_camp1Bar and m_camp1Max are needed.
void UI_JueZhan_ScorePercent::describe(Fields& f) {
    f.field("m_Flag_1", flag1_);
    f.field("m_Flag_2", flag2_);
    f.field("m_camp1Bar", camp1Bar_);
    f.field("m_camp1Max", camp1Max_);
    f.field("m_centerBar", centerBar_);
    f.field("m_camp1Score", camp1Score_);
    f.field("m_camp2Score", camp2Score_);
    f.field("m_tweenBarTime", tweenBarTime_);
}

// The first camp's share of the bar, from 0 to 1: 300 against 100 gives 0.75, and 0 against 50
// gives 0. With no scores at all the bar is split in half, which also avoids dividing 0 by 0.
float UI_JueZhan_ScorePercent::GetCamp1Percent(uint32_t camp1Score, uint32_t camp2Score) {
    if (camp1Score > 0) {
        // Two scores may add up past 32 bits, which would leave the first camp more than the whole bar.
        const uint64_t sum = uint64_t{camp1Score} + camp2Score;
        return static_cast<float>(camp1Score) / static_cast<float>(sum);
    }
    return camp2Score > 0 ? 0.0f : 0.5f;
}

void UI_JueZhan_ScorePercent::Init(uint32_t camp1Score, uint32_t camp2Score) {
    if (camp1Score_) camp1Score_->setPlainText(std::to_string(camp1Score));
    if (camp2Score_) camp2Score_->setPlainText(std::to_string(camp2Score));
    UiRect& whole = UiRect::of(*camp1Max_);
    // Only the first call sets the bar to the middle without a tween; later calls slide from where
    // it stands. On a bar 400 wide, a share of 0.75 first puts it at 200 and then moves it to 300.
    if (std::exchange(isInit_, false)) placeBar(GetCamp1SizeDelta(whole, 0.5f).x, false);
    placeBar(GetCamp1SizeDelta(whole, GetCamp1Percent(camp1Score, camp2Score)).x, true);
}

Vec2 UI_JueZhan_ScorePercent::GetCamp1SizeDelta(const UiRect& whole, float percent) const {
    return Vec2(whole.width() * percent, UiRect::of(*camp1Bar_).height());
}

void UI_JueZhan_ScorePercent::Init(const JueZhanBattleFieldCampState& camp1, const JueZhanBattleFieldCampState& camp2) {
    showFlags(camp1.camp_id, camp2.camp_id);
    Init(camp1.score, camp2.score);
}

void UI_JueZhan_ScorePercent::Init(const JueZhanCampState& camp1, const JueZhanCampState& camp2) {
    showFlags(camp1.id(), camp2.id());
    Init(camp1.score(), camp2.score());
}

void UI_JueZhan_ScorePercent::showFlags(uint8_t camp1Id, uint8_t camp2Id) {
    if (flag1_) DecisiveWarPictures::show(*flag1_, DecisiveWarPictures::flagOf(camp1Id));
    if (flag2_) DecisiveWarPictures::show(*flag2_, DecisiveWarPictures::flagOf(camp2Id));
}

void UI_JueZhan_ScorePercent::placeBar(float width, bool animated) {
    UiRect& bar = UiRect::of(*camp1Bar_);
    const Vec2 size(width, bar.height());
    // A tween still running from an earlier score would go on pulling the bar to its old width, so
    // it is stopped before either way of placing.
    killTweens(bar);
    if (animated) {
        tweenSize(bar, size, tweenBarTime_);
    } else {
        bar.setSize(size);
    }
    if (!centerBar_) return;
    UiRect& center = UiRect::of(*centerBar_);
    killTweens(center);
    if (animated) {
        // The first camp's width serves as the x position too, with the same duration, so the
        // marker travels along with the end of the bar.
        tweenAnchoredPosition(center, AxisX, width, tweenBarTime_);
    } else {
        center.setAnchoredPosition(AxisX, width);
    }
}

void UI_JueZhan_OwnInfo::describe(Fields& f) {
    f.field("m_Flag", flag_);
    f.field("m_playerName", playerName_);
    f.field("m_playerScore", playerScore_);
}

void UI_JueZhan_OwnInfo::InitByMySelf() {
    isSumScore_ = true;
    Refresh(wholeWar);
    // The first drawing is done by hand above, since the event fires only on a later change.
    JuezhanPlayerState::current().eventUpdate.replace(this, [this] { Refresh(wholeWar); });
}

void UI_JueZhan_OwnInfo::InitByBattleId(uint8_t battlefieldId) {
    // Draws once and registers no handler, so the score shown here changes only when a caller asks
    // again.
    Refresh(battlefieldId);
}

void UI_JueZhan_OwnInfo::Refresh(int battlefieldId) {
    const JuezhanPlayerState& own = JuezhanPlayerState::current();
    // For a player without a camp the panel is left as it was, not cleared.
    if (!own.isJoinedCamp()) return;
    playerName_->setPlainText(PlayerState::current().playerInfo().name());
    uint32_t score = own.sumScore();
    if (battlefieldId != wholeWar) {
        const auto found = own.battlefieldScore().find(static_cast<uint8_t>(battlefieldId));
        // A field missing from the player's scores shows 0, not the war's sum.
        score = found == own.battlefieldScore().end() ? 0 : found->second;
    }
    playerScore_->setPlainText(std::to_string(score));
    DecisiveWarPictures::show(*flag_, DecisiveWarPictures::campOf(own.campId()));
}

LEGIONS_COMPONENT(UI_JueZhan_ScorePercent);
LEGIONS_COMPONENT(UI_JueZhan_OwnInfo);

}  // namespace legions
