// The match of the player's alliance in the cross-server battle: its rival with server, score, wins and rank, and
// the group they play in.

#include "alliance/state/alliance_home.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "resources/caches/sprite_database.h"
#include "ui/text/ui_text.h"
#include "wars/cross_server/windows/cross_server_open_data.h"

namespace legions {
namespace {

// Fills the schedule window from one answer of the server. The window's OnOpen hands its
// ScheduleOpenData to the info component, whose Init first checks the answer and then writes
// alliance1 to the left-hand set of fields, alliance2 to the rival's, and the group last. Nothing
// is subscribed to or asked for here, so the window shows the match as it stood when it was
// opened. Texts given to setText are keys, while setPlainText takes finished text.
constexpr uint8_t kGoldGroup = 1;
/// The three flags, in their order: no rival, the player's alliance, the rival.
const char* const kFlags[] = {"Flag_None", "Flag_OurAlliance", "Flag_EnemyAlliance"};

class UI_Alliance_battle_Schedule_BattleInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Flags", flags_);
        f.field("m_MyAllianceFlag", myFlag_);
        f.field("m_OtherAllianceFlag", otherFlag_);
        f.field("m_MyAllianceServer", myServer_);
        f.field("m_MyAllianceName", myName_);
        f.field("m_MyAllianceScores", myScores_);
        f.field("m_MyAllianceWinCount", myWins_);
        f.field("m_MyAllianceRank", myRank_);
        // The node that is shown or hidden as a whole; the text with the server's number is the
        // separate field registered next.
        f.field("m_OtherAllianceServer", otherServer_);
        f.field("m_OtherAllianceServerName", otherServerName_);
        f.field("m_OtherAllianceName", otherName_);
        f.field("m_OtherAllianceScores", otherScores_);
        f.field("m_OtherAllianceWinCount", otherWins_);
        f.field("m_OtherAllianceRank", otherRank_);
        f.field("m_Rival", rival_);
        f.field("m_Group", group_);
        f.field("m_BattleInfo", battleInfo_);
    }

    /// Nothing is shown for a failed question, or for a match that is not the player's alliance's.
    void Init(const ScheduleOpenData& data) {
        // Both early returns come before the first write, so a refused answer leaves every field
        // as it was.
        if (data.cs != cs_error::ok) return;
        const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
        const uint64_t ours = alliance ? alliance->guid() : 0;
        if (data.allmatch.alliance1.guid != ours && data.allmatch.alliance2.guid != ours) return;
        // Written whether or not there is a rival; InitOtherAllicane decides below if this text is
        // visible.
        rival_->setText("ui_Alliance_battle_schedule_NoRival");
        InitMyAllicane(data.allmatch.alliance1);
        InitOtherAllicane(data.allmatch.alliance2);
        // The group is read from alliance1 alone. A group_ of 1 gives the gold name and the
        // argument 2; any other value gives the silver name and the argument 1.
        const bool gold = data.allmatch.alliance1.group_ == kGoldGroup;
        group_->setText(gold ? "ui_Alliance_battle_schedule_Goldgroup" : "ui_Alliance_battle_schedule_Silvergroup");
        battleInfo_->setPlainText(StringUtil::ToLocal("ui_Alliance_battle_schedule_GroupInfo", gold ? 2 : 1));
    }

private:
    void InitMyAllicane(const cs_global_alliance_info& mine) {
        showFlag(*myFlag_, 1);
        myServer_->setPlainText(StringUtil::ToLocal("ui_Alliance_battle_schedule_AllianceServer", mine.server_id));
        myName_->setPlainText(mine.name);
        myScores_->setPlainText(std::to_string(mine.score));
        myWins_->setPlainText(std::to_string(mine.win));
        myRank_->setPlainText(std::to_string(mine.rank));
    }

    // A guid of 0 marks an empty second side. The server node and the name are then hidden and the
    // no-rival text takes their place; with a guid of 7, say, it is the other way round.
    void InitOtherAllicane(const cs_global_alliance_info& other) {
        const bool hasRival = other.guid != 0;
        showFlag(*otherFlag_, hasRival ? 2 : 0);
        otherServer_->setActive(hasRival);
        otherName_->setActive(hasRival);
        rival_->setActive(!hasRival);
        if (hasRival) {
            otherServerName_->setPlainText(
                StringUtil::ToLocal("ui_Alliance_battle_schedule_AllianceServer", other.server_id));
            otherName_->setPlainText(other.name);
        }
        // Score, wins and rank stay visible without a rival, so they are set to zero here rather
        // than hidden.
        otherScores_->setPlainText(hasRival ? std::to_string(other.score) : "0");
        otherWins_->setPlainText(hasRival ? std::to_string(other.win) : "0");
        otherRank_->setPlainText(hasRival ? std::to_string(other.rank) : "0");
    }

    // The index goes into kFlags unchecked and must be 0, 1 or 2. Without a sprite database the
    // image keeps the sprite it has.
    void showFlag(Image& flag, size_t which) {
        if (flags_) flag.setSprite(flags_->find(kFlags[which]));
    }

    std::shared_ptr<SpriteDatabase> flags_;
    Ref<Image> myFlag_, otherFlag_;
    Ref<UIText> myServer_, myName_, myScores_, myWins_, myRank_, otherServerName_, otherName_, otherScores_, otherWins_,
        otherRank_, rival_, group_, battleInfo_;
    Ref<Node> otherServer_;
};
LEGIONS_COMPONENT(UI_Alliance_battle_Schedule_BattleInfo);

class UI_Alliance_battle_Schedule final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Title", title_);
        f.field("BattleAllianceInfo", info_);
        f.method("OnOpen", &UI_Alliance_battle_Schedule::OnOpen);
    }

private:
    // The title does not depend on the answer, so it is set even when Init turns the data down.
    void OnOpen(const ScheduleOpenData& data) {
        title_->setText("ui_functionName_gab_schedule");
        info_->Init(data);
    }

    Ref<UIText> title_;
    Ref<UI_Alliance_battle_Schedule_BattleInfo> info_;
};
LEGIONS_COMPONENT(UI_Alliance_battle_Schedule);

}  // namespace
}  // namespace legions
