/*
 * Draws a battle field as a cell of the map, decides where a press on it leads, and plays the
 * heads' animation after a battle. Init fills the cell and may run again at each refresh; it
 * copies the rout and subscribes to the results only once. The markers follow the player's state
 * and the war's phase. A result reaches HandleHead, which sets the player's head and, if the cell
 * is active, hands over to headAnimation.
 */
#include "wars/decisive/windows/ui_juezhan_battle_field.h"

#include "core/game_mgr.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/widgets/ui_player_icon.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/decisive_war_panels.h"
#include "wars/decisive/windows/ui_juezhan_jikui.h"

namespace legions {
namespace {

/// A streak of this many wins ends the player's part on the field.
constexpr uint8_t kLastWin = 10;
/// How long the rout plays.
constexpr float kRoutSeconds = 0.8f;

JuezhanPlayerState& jzPlayer() {
    return JuezhanPlayerState::current();
}

// A null field or one without a table row gives an empty name, so callers may pass the result of
// playersField unchecked.
std::string fieldName(const JueZhanBattleField* field) {
    const g_jueZhan_battlefield* row = field ? field->gBattlefield() : nullptr;
    return row ? Localization::findLocText(row->name) : std::string();
}

/// The field the player takes part in, as the manager holds it.
JueZhanBattleFieldPtr playersField() {
    // The campaign is looked up first and the field within it; a miss at either step gives null.
    const JueZhanStatePtr campaign = JueZhanMgrState::current().find(jzPlayer().jueZhanId());
    return campaign ? campaign->findBattlefield(jzPlayer().battlefieldId()) : nullptr;
}

/// Places the rout over one head, as a sibling centred where it stands. The heads hold to either side of the cell
/// and differ from the rout in size, so the rout takes the head's anchors and is centred on the head's middle.
void placeOver(UI_JueZhan_JiKui& rout, Node& head) {
    // The parent comes first, because the anchors and the position copied below are measured
    // against it.
    rout.node().setParent(head.parent());
    const UiRect& from = UiRect::of(head);
    UiRect& to = UiRect::of(rout.node());
    const Vec2 centre(0.5f, 0.5f);
    to.setAnchors(from.anchorMin(), from.anchorMax());
    to.setPivot(centre);
    // The offset leads from the head's pivot to its middle. A head at (100, 0) with the pivot (0,
    // 0.5) and the size (80, 80) gives (0.5, 0) * (80, 80) = (40, 0), so the rout stands at (140,
    // 0).
    to.setAnchoredPosition(from.anchoredPosition() + (centre - from.pivot()) * from.size());
}

/// Shows the rival of a battle by his head, or by the icon of the computer's army.
void showRival(UI_PlayerIcon& icon, const cs_juezhan_battele_result& result) {
    // A rival id of 0 means there is no player to show, so the icon named in the result is used.
    if (result.rival_Id.id != 0) return icon.initializeOther(result.rival_Id);
    icon.initializeWithIconName(result.icon);
}

// The same choice for the rout, so that it shows the same rival as the head it covers.
void showRival(UI_JueZhan_JiKui& rout, const cs_juezhan_battele_result& result) {
    if (result.rival_Id.id != 0) return rout.initOther(result.rival_Id);
    rout.initializeWithIconName(result.icon);
}

}  // namespace

void UI_JueZhan_BattleField::describe(Fields& f) {
    f.field("bg", bg_);
    f.field("battleFieldName", battleFieldName_);
    f.field("camp1JoinNum", camp1JoinNum_);
    f.field("camp2JoinNum", camp2JoinNum_);
    f.field("fightingTimer", fightingTimer_);
    f.field("scorePercent", scorePercent_);
    f.field("winTimes", winTimes_);
    f.field("playerHead", playerHead_);
    f.field("rivalHead", rivalHead_);
    f.field("objIsFighting", objIsFighting_);
    f.field("objHaveRewards", objHaveRewards_);
    f.field("objWinTimes", objWinTimes_);
    f.field("objIsPause", objIsPause_);
    f.field("m_Effect_baohuzhao", shield_);
    f.field("m_Effect_JiKui", jiKuiTemplate_);
    f.method("OnButtonJoinBattleField", &UI_JueZhan_BattleField::OnButtonJoinBattleField);
}

// The field must not be null, as it is read at once. Each call replaces the field and the
// campaign, which the presses and results that follow then use.
void UI_JueZhan_BattleField::Init(const JueZhanBattleFieldPtr& battleField, const JueZhanStatePtr& campaign) {
    field_ = battleField;
    campaign_ = campaign;
    const auto [x, y] = field_->postion();
    UiRect::of(node()).setAnchoredPosition(Vec2(x, y));
    if (const g_jueZhan_battlefield* row = field_->gBattlefield()) {
        DecisiveWarPictures::show(*bg_, "UI/JueZhan/Battlefield_Samll_Bg/" + row->icon_small);
    }
    battleFieldName_->setPlainText(fieldName(field_.get()));
    const JueZhanBattleFieldCampState* camp1 = field_->camp1();
    const JueZhanBattleFieldCampState* camp2 = field_->camp2();
    camp1JoinNum_->setPlainText(std::to_string(camp1 ? camp1->joinNum : 0));
    camp2JoinNum_->setPlainText(std::to_string(camp2 ? camp2->joinNum : 0));
    if (camp1 && camp2) {
        scorePercent_->Init(*camp1, *camp2);
    } else {
        // With a camp missing there are no two camp states to pass, so only the scores go in, the
        // missing one as 0: a lone first camp with 300 gives Init(300, 0).
        scorePercent_->Init(camp1 ? camp1->score : 0, camp2 ? camp2->score : 0);
    }
    showWins();
    // One copy serves every later animation. It is made before the subscription below, because
    // headAnimation uses it without a check.
    if (!effectJiKui_) {
        effectJiKui_ = &copyOf(*jiKuiTemplate_, &playerHead_->node());
        effectJiKui_->node().setActive(false);
    }
    showMarkers();
    // The exchange lets only the first Init subscribe; a subscription at each refresh could play
    // one result several times.
    if (!std::exchange(isBaBinding_, true)) {
        campaign_->battleResultUpdate.subscribe(this, &UI_JueZhan_BattleField::HandleHead);
    }
}

/// Camp 1's wins fill the slots from the first, camp 2's from the last.
void UI_JueZhan_BattleField::showWins() {
    const std::span<Node* const> slots = winTimes_->children();
    // All slots are cleared first, so flags of an earlier count or of another field do not remain.
    for (Node* slot : slots) slot->setActive(false);
    const auto mark = [](Node& slot, const JueZhanBattleFieldCampState& camp) {
        DecisiveWarPictures::show(slot.get<Image>(), DecisiveWarPictures::flagOf(camp.camp_id));
    };
    if (const JueZhanBattleFieldCampState* camp1 = field_->camp1()) {
        // The smaller of the two numbers keeps the index inside the slots when a camp has more
        // wins than there are slots.
        for (size_t slot = 0; slot < std::min<size_t>(camp1->winTimes, slots.size()); ++slot)
            mark(*slots[slot], *camp1);
    }
    if (const JueZhanBattleFieldCampState* camp2 = field_->camp2()) {
        // Counted back from the end: with 10 slots, 3 wins take the indexes 9, 8 and 7. Where both
        // camps reach the same slot, camp 2's flag replaces camp 1's, as it is drawn later.
        for (size_t slot = 0; slot < std::min<size_t>(camp2->winTimes, slots.size()); ++slot)
            mark(*slots[slots.size() - 1 - slot], *camp2);
    }
}

// Rewards and fighting concern the player's own field only, and any other field shows its wins.
// The truce marks do not depend on the player and appear on every field.
void UI_JueZhan_BattleField::showMarkers() {
    const bool here = isPlayersField();
    const bool rewards = here && jzPlayer().isRwds();
    const bool fighting = here && !jzPlayer().battleTimer().isTimeout();
    objHaveRewards_->setActive(rewards);
    objIsFighting_->setActive(fighting);
    objWinTimes_->setActive(!rewards && !fighting);
    const bool truce = JueZhanMgrState::current().state() == cs_jueZhan_state::truce;
    objIsPause_->setActive(truce);
    shield_->setActive(truce);
    playerHead_->node().setActive(fighting);
    if (fighting) playerHead_->initializeSelf();
}

bool UI_JueZhan_BattleField::isPlayersField() const {
    return field_ && jzPlayer().battlefieldId() == field_->id();
}

void UI_JueZhan_BattleField::update() {
    if (!field_ || !GameMgr::findPlayerState()) return;
    if (!jzPlayer().battleTimer().isTimeout()) fightingTimer_->setPlainText(campaign_->timer().remainStr());
}

void UI_JueZhan_BattleField::OnButtonJoinBattleField() {
    if (!field_) return;
    // The id is checked against 0 too, so that two zero ids do not pass for a field the player has
    // joined.
    if (isPlayersField() && field_->id() != 0) return openBattleReport();
    // Past this point the pressed field is not the player's own. Rewards not yet taken or a battle
    // still running elsewhere are told with that field's name, and the information opens only for
    // a player who has joined no field.
    if (jzPlayer().isRwds()) {
        return UIDlgMgr::showMessage("ui_juezhan_haveRwdNotGet", true, {fieldName(playersField().get())});
    }
    if (jzPlayer().isJoinedBattleField() && !jzPlayer().battleTimer().isTimeout()) {
        return UIDlgMgr::showMessage("ui_jueZhan_isFighting", true, {fieldName(playersField().get())});
    }
    if (!jzPlayer().isJoinedBattleField()) openBattleFieldInfo();
}

void UI_JueZhan_BattleField::openBattleReport() const {
    jzPlayer().BattleRewardShow(whileWaiting([](const Verdict& verdict, const juezhanBattleRewards& rewards) {
        auto data = std::make_shared<DecisiveWarBattleReportOpenParam>();
        // The rewards arrive as a reference, so the window gets its own copy. Without a done
        // verdict the pointer stays null and the window opens all the same.
        if (verdict.done()) data->resultSta = std::make_shared<const juezhanBattleRewards>(rewards);
        UIWindowMgr::open("UI_JueZhan_BattleReport", data);
    }));
}

void UI_JueZhan_BattleField::openBattleFieldInfo() const {
    // The field and the campaign are captured by value, so the window opens on the pressed field
    // even if the cell is filled with another one during the wait.
    jzPlayer().GetBattlefieldInfo(whileWaiting([field = field_, campaign = campaign_](const Verdict&) {
                                      auto data = std::make_shared<DecisiveWarBattleFieldOpenParam>();
                                      data->battleFieldSta = field;
                                      data->jueZhanSta = campaign;
                                      UIWindowMgr::open("UI_JueZhan_BattleFieldInfo", data);
                                  }),
                                  field_->id());
}

void UI_JueZhan_BattleField::HandleHead(const cs_juezhan_battele_result& result) {
    if (!isPlayersField()) return;
    playerHead_->node().setActive(result.is_win);
    if (result.is_win) playerHead_->initializeSelf();
    // An inactive cell plays no animation, which would otherwise take the head away at its end.
    // The last win therefore hides it here; after the ninth it stays.
    if (result.winTimes == kLastWin && !node().activeInTree()) playerHead_->node().setActive(false);
    if (!node().activeInTree()) return;
    // A result may come while the last one still plays. The old routine is stopped first, since
    // both would move the same rout and switch the same heads.
    headAnimator_.stop();
    headAnimator_ = start(headAnimation(result));
}

// The result is taken by value, because the routine goes on after the wait, when the caller's
// reference may be gone.
Routine UI_JueZhan_BattleField::headAnimation(cs_juezhan_battele_result result) {
    UI_JueZhan_JiKui& rout = *effectJiKui_;
    if (result.is_win) {
        // The rout takes the place of the loser's head: here the rival's, which is hidden for it.
        // After a defeat the rival's head is shown instead, and the rout stands where HandleHead
        // has hidden the player's.
        rivalHead_->node().setActive(false);
        placeOver(rout, rivalHead_->node());
        showRival(rout, result);
    } else {
        showRival(*rivalHead_, result);
        rivalHead_->node().setActive(true);
        placeOver(rout, playerHead_->node());
        rout.initSelf();
    }
    // Switched off and on, so that it is enabled anew even if a stopped animation left it active.
    rout.node().setActive(false);
    rout.node().setActive(true);
    co_await seconds(kRoutSeconds);
    rout.node().setActive(false);
    if (result.is_win) {
        // The last win ends the part, so the player's head goes too; after an earlier win it stays
        // for the next battle. After a defeat the rival's head goes.
        if (result.winTimes == kLastWin) playerHead_->node().setActive(false);
    } else {
        rivalHead_->node().setActive(false);
    }
}

LEGIONS_COMPONENT(UI_JueZhan_BattleField);

}  // namespace legions
