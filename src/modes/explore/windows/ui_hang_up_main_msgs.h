#pragma once

#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "protocol/messages/exploration.h"
#include "ui/widgets/lists/dbcsrs.h"

namespace legions {

class UIText;

/// One line of a feed of lucky explorations.
class UI_HangUp_Main_Msg_Cell final : public DBCSRSCV {
public:
    void describe(Fields& f) override;

    /// Whose luck it was and what it was, then the first reward of the event in its rarity's colour. Another player's
    /// name stays inert in the markup.
    void Initialize(const cs_explore_global_luck_rank& entry);
    /// The player's own luck.
    void Initialize(const cs_explore_history_luck_rank& entry);

private:
    Ref<UIText> msg_;
};

/// A feed of lucky explorations, everyone's or the player's own, in a recycling list that keeps the newest lines up to
/// the feed's length.
class UI_HangUp_Main_Msgs final : public Component, public IDBCSRSHandler {
public:
    LEGIONS_MEMBER_ENUM(MsgType, int, AllMsg, MyMsg);

    void describe(Fields& f) override;

    void Initialize(MsgType type);
    void AddMsg(const cs_explore_global_luck_rank& entry);
    void AddMsg(const cs_explore_history_luck_rank& entry);
    DBCSRSCV& GetCellView(int index, bool isPrepare) override;
    void ResetToDefault();
    void ClearData();

    /// The lines the feed holds, oldest first, shown or not.
    int Count() const { return static_cast<int>(_msgType == MsgType::MyMsg ? historyData.size() : globalData.size()); }

private:
    DBCSRS& scroller() const;
    /// Makes room for one more line: at the length limit the oldest goes.
    template <class Entry>
    void append(std::vector<Entry>& data, const Entry& entry);

    Ref<DBCSRS> allMsgScroller, myMsgScroller;
    Ref<UI_HangUp_Main_Msg_Cell> msgCell;
    int MaxCachMsgCount = 0;
    MsgType _msgType = MsgType::AllMsg;
    std::vector<cs_explore_global_luck_rank> globalData;
    std::vector<cs_explore_history_luck_rank> historyData;
};

}  // namespace legions
