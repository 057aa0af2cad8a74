/*
 * Turns reports of lucky explorations into lines of text and feeds them to a recycling list.
 * AddMsg stores an entry and tells the list about it; the list asks for a cell through
 * GetCellView, which fills it from the stored entry at that index. The stored entries and the
 * list's cells therefore have to change in step. Initialize comes first, since it chooses the kind
 * of feed, empties the old entries and reads the length limit.
 */
#include "modes/explore/windows/ui_hang_up_main_msgs.h"

#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// A null player means the player's own luck and picks the wording without a name. An event not
// found in the table leaves the name empty and the line without a reward.
std::string luckLine(const std::string* player, uint32_t eventGuid) {
    const g_explore_event* event = g_explore_event_k.find(eventGuid);
    const std::string name = event ? StringUtil::ToLocal(event->name) : std::string();
    std::string line = player ? StringUtil::ToLocal("ui_hangup_begin_luckmsg", RichTextUtil::Inert(*player), name)
                              : StringUtil::ToLocal("ui_hangup_begin_mymsg", name);
    const std::vector<ListingRwd> rewards =
        event ? RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(event->win_rewards_id), true, true)
              : std::vector<ListingRwd>{};
    if (rewards.empty()) return line;
    const ListingRwd& first = rewards.front();
    const std::string reward =
        StringUtil::ToLocal(RwdUtil::GetName(first.RwdType, first.TemplateId)) + " X" + std::to_string(first.RwdCount);
    // Rarity 0 has no colour, so that reward keeps the text's own.
    return line + " " + StringUtil::ToLocal("ui_hangup_begin_luckmsg1") + " " +
           (first.GetRarity() == 0 ? reward : StringUtil::ToColor(reward, first.GetRarity()));
}

}  // namespace

void UI_HangUp_Main_Msg_Cell::describe(Fields& f) {
    DBCSRSCV::describe(f);
    f.field("msg", msg_);
}

void UI_HangUp_Main_Msg_Cell::Initialize(const cs_explore_global_luck_rank& entry) {
    msg_->setMarkup(luckLine(&entry.player_name, entry.event_guid));
}

void UI_HangUp_Main_Msg_Cell::Initialize(const cs_explore_history_luck_rank& entry) {
    msg_->setMarkup(luckLine(nullptr, entry.event_guid));
}

LEGIONS_COMPONENT(UI_HangUp_Main_Msg_Cell);

void UI_HangUp_Main_Msgs::describe(Fields& f) {
    f.optional("allMsgScroller", allMsgScroller);
    f.optional("myMsgScroller", myMsgScroller);
    f.field("msgCell", msgCell);
}

void UI_HangUp_Main_Msgs::Initialize(MsgType type) {
    _msgType = type;
    ClearData();
    // A layout may bind either list or both, so an unbound one is skipped.
    for (const Ref<DBCSRS>& list : {allMsgScroller, myMsgScroller}) {
        if (!list) continue;
        list->ResetToDefault();
        list->Initialize(*this, ScrollerMovement::Vertical);
    }
    MaxCachMsgCount =
        TableUtil::GetGlobalVarInt(type == MsgType::AllMsg ? E_g_global_var::explore_global_luck_rank_sum
                                                           : E_g_global_var::explore_history_luck_rank_sum);
}

DBCSRS& UI_HangUp_Main_Msgs::scroller() const {
    // The list for all messages wins when both are bound. At least one has to be.
    return allMsgScroller ? *allMsgScroller : *myMsgScroller;
}

template <class Entry>
void UI_HangUp_Main_Msgs::append(std::vector<Entry>& data, const Entry& entry) {
    // With a limit of 3 and a, b, c held, d pushes out a and cell 0, then takes index 2. The test
    // for empty matters at a limit of 0: the first entry has nothing to remove, and the feed then
    // holds one line.
    if (static_cast<int>(data.size()) >= MaxCachMsgCount && !data.empty()) {
        data.erase(data.begin());
        scroller().DelCell(0);
    }
    // Stored before AddCell, so the entry is there if the list asks for its cell at once.
    data.push_back(entry);
    scroller().AddCell(static_cast<int>(data.size()) - 1);
}

void UI_HangUp_Main_Msgs::AddMsg(const cs_explore_global_luck_rank& entry) {
    append(globalData, entry);
}

void UI_HangUp_Main_Msgs::AddMsg(const cs_explore_history_luck_rank& entry) {
    append(historyData, entry);
}

DBCSRSCV& UI_HangUp_Main_Msgs::GetCellView(int index, bool /*isPrepare*/) {
    // Every line is measured by its text, so a line only measured is filled too.
    UI_HangUp_Main_Msg_Cell& cell = scroller().GetCellView(*msgCell);
    const auto at = static_cast<size_t>(index);
    // Only the entries of the chosen feed are read, so the kind of entry added must match the type
    // given to Initialize; at() throws on an index beyond them.
    if (_msgType == MsgType::MyMsg) {
        cell.Initialize(historyData.at(at));
    } else {
        cell.Initialize(globalData.at(at));
    }
    return cell;
}

void UI_HangUp_Main_Msgs::ResetToDefault() {
    // Resets the list only; the stored entries stay until ClearData.
    scroller().ResetToDefault();
}

void UI_HangUp_Main_Msgs::ClearData() {
    globalData.clear();
    historyData.clear();
}

LEGIONS_COMPONENT(UI_HangUp_Main_Msgs);

}  // namespace legions
