/*
 * Turns one war message into one row of the feed. Init keeps a copy of the message, switches the
 * row's parts on or off by message type, fills in the acting player, then runs the InitBy method
 * for that type if there is one. Those methods, the border colours and the later clicks read the
 * kept copy, so a click concerns the players of the message last given to Init.
 */
#include "wars/decisive/windows/ui_juezhan_message_obj.h"

#include <algorithm>

#include "engine/ui/canvas/image.h"
#include "player/identity/profile_operations.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_player_icon.h"
#include "social/players/player_interactive_data.h"
#include "tables/rows/decisive_war.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/windows/decisive_war_panels.h"

namespace legions {
namespace {

using Msg = E_g_jueZhan_msg;

/// The streak's text by its length, from the shortest that is told.
constexpr const char* kStreakKeys[] = {"ui_juezhan_msg_KillTimes_six", "ui_juezhan_msg_killTimes_seven",
                                       "ui_juezhan_msg_killTimes_eight", "ui_juezhan_msg_killTimes_nine",
                                       "ui_juezhan_msg_killTimes_ten"};
// Together with kLongestStreak this must match kStreakKeys: 10 - 6 + 1 = 5 entries. Widening the
// range without adding a key would index past the array.
constexpr int kShortestStreak = 6;

/// What the player did, before the rival, camp or field it concerns; a streak tells itself.
const char* descOf(Msg type) {
    switch (type) {
        case Msg::jueZhan_msg_beatPlayer: return "ui_juezhan_msg_beat";
        case Msg::jueZhan_msg_join_camp: return "ui_juezhan_msg_join";
        case Msg::juezhan_msg_jinJun: return "ui_juezhan_msg_jinJun";
        case Msg::juezhan_msg_defeatedForComputer: return "ui_juezhan_msg_defeated";
        // Null makes Init hide the description; a streak and an unlisted type both end here.
        default: return nullptr;
    }
}
constexpr int kLongestStreak = 10;

}  // namespace

void UI_JueZhan_MessageObj::describe(Fields& f) {
    f.field("m_killDesc", killDesc_);
    f.field("m_desc", desc_);
    f.field("m_playerName", playerName_);
    f.field("m_rivalName", rivalName_);
    f.field("m_player", player_);
    f.field("m_rival", rival_);
    f.field("RivalPanel", rivalPanel_);
    f.field("VSIcon", vsIcon_);
    f.field("m_campFlag", campFlag_);
    f.field("m_battleField", battleField_);
    f.field("m_die", die_);
    f.method("OnClickShowPlayerMsg", &UI_JueZhan_MessageObj::OnClickShowPlayerMsg);
    f.method("OnClickShowRivalMsg", &UI_JueZhan_MessageObj::OnClickShowRivalMsg);
}

void UI_JueZhan_MessageObj::Init(const cs_jueZhan_msg& message) {
    mineType_ = static_cast<Msg>(message.type);
    // The copy must be made before the calls below, since changeIconBorderColor and the InitBy
    // methods read mymsg_ and not the argument.
    mymsg_ = message;
    player_->node().setActive(true);
    // Each optional part is set both on and off, so a row filled again with another type shows
    // nothing left from the earlier one.
    killDesc_->node().setActive(mineType_ == Msg::jueZhan_msg_lianSheng);
    rivalPanel_->setActive(mineType_ == Msg::jueZhan_msg_beatPlayer);
    vsIcon_->setActive(mineType_ == Msg::jueZhan_msg_beatPlayer);
    campFlag_->node().setActive(mineType_ == Msg::jueZhan_msg_join_camp);
    battleField_->node().setActive(mineType_ == Msg::juezhan_msg_jinJun);
    die_->node().setActive(mineType_ == Msg::juezhan_msg_defeatedForComputer);
    const char* desc = descOf(mineType_);
    desc_->node().setActive(desc != nullptr);
    if (desc) desc_->setText(desc);
    player_->initializeOther(message.player_id);
    playerName_->setPlainText(message.player_id.name);
    changeIconBorderColor(mineType_ == Msg::jueZhan_msg_beatPlayer);
    switch (mineType_) {
        case Msg::jueZhan_msg_lianSheng: return InitByLianSheng();
        case Msg::jueZhan_msg_beatPlayer: return InitByBeatPlayer();
        case Msg::jueZhan_msg_join_camp: return InitByJoinCamp();
        case Msg::juezhan_msg_jinJun: return InitByJinJun();
        // A loss to the computer needs no more: its image and text were switched on above.
        default: return;
    }
}

/// A streak outside those that are told is shown as the nearest told one, with its own count.
void UI_JueZhan_MessageObj::InitByLianSheng() {
    // With 13 wins this gives 10, so index 4 and the text for ten, formatted with 13; with 3 wins
    // it gives 6 and index 0.
    const int wins = std::clamp<int>(mymsg_.win_times, kShortestStreak, kLongestStreak);
    lianshaLocText_ = kStreakKeys[wins - kShortestStreak];
    killDesc_->format(*lianshaLocText_, mymsg_.win_times);
}

void UI_JueZhan_MessageObj::InitByBeatPlayer() {
    rival_->initializeOther(mymsg_.rival_id);
    rivalName_->setPlainText(mymsg_.rival_id.name);
}

void UI_JueZhan_MessageObj::InitByJoinCamp() {
    DecisiveWarPictures::show(*campFlag_, DecisiveWarPictures::flagOf(mymsg_.camp_id));
}

void UI_JueZhan_MessageObj::InitByJinJun() {
    // The id may have no row in the table, in which case an empty path is passed on.
    const g_jueZhan_battlefield* field = g_jueZhan_battlefield_k.find(mymsg_.battlefield_id);
    DecisiveWarPictures::show(*battleField_, field ? "UI/JueZhan/Battlefield_Samll_Bg/" + field->icon_small : "");
}

/// The first camp is blue, the other red; a rival has the other colour.
void UI_JueZhan_MessageObj::changeIconBorderColor(bool withRival) {
    // A win by camp 1 gives the player blue and the rival red. Any other camp id, 0 included,
    // gives the player red.
    const bool first = mymsg_.camp_id == 1;
    player_->changeBorder_Color(first ? blueColor_ : redColor_);
    if (withRival) rival_->changeBorder_Color(first ? redColor_ : blueColor_);
}

void UI_JueZhan_MessageObj::OnClickShowPlayerMsg() {
    showPlayer(mymsg_.player_id);
}

void UI_JueZhan_MessageObj::OnClickShowRivalMsg() {
    showPlayer(mymsg_.rival_id);
}

void UI_JueZhan_MessageObj::showPlayer(const cs_player_id& player) {
    if (player.id == 0 || player.id == PlayerState::current().playerId()) return;
    // The window opens only once the answer has come. The callback captures nothing of the row, so
    // the row may be refilled or given back in the meantime.
    Profile::GetPlayerInfo(player.id, whileWaiting(onSuccess([](const cs_player_info& info) {
                               Interactivedata data;
                               data.player = info;
                               UIWindowMgr::open("UI_PlayerInteractive", data);
                           })));
}

LEGIONS_COMPONENT(UI_JueZhan_MessageObj);

}  // namespace legions
