// The members taking part in the maze: each one's score this round, his share of the alliance's, and his entries
// left today; a switch keeps only those who still have entries. Built once when it opens.
#include <algorithm>

#include "alliance/activities/maze/maze_board.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/striped_rows.h"

namespace legions {
namespace {

// Fills one row for each player of the maze, and works in two passes because a player's share
// depends on everyone's score. The window sorts the players, has a cell built for each through
// Init, and meanwhile adds up the scores; only then does it hand the total to UpdateResidue on
// each cell. Init must come first on a cell, since UpdateResidue and p() both dereference the
// player state that Init stores. Hiding and colouring the rows comes last, and again at each turn
// of the switch.
class UI_Alliance_Maze_Members_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Sprite_dec_myself", mine_);
        f.field("m_Sprite_dec_oneself", others_);
        f.field("m_BottomBG", bottom_);
        f.field("m_Bg", bg_);
        f.field("m_PlayerIcon", head_);
        f.field("m_PlayerNameText", name_);
        f.field("m_PlayerJobText", post_);
        f.field("m_PlayerLvText", level_);
        f.field("m_PlayerPowerText", power_);
        f.field("m_PlayerScoreText", score_);
        f.field("m_PlayerContributeText", share_);
        f.field("m_PlayerResidueText", left_);
        f.field("m_PresidentStartColor", presidentStart_);
        f.field("m_PresidentEndColor", presidentEnd_);
        f.field("m_VicePresidentStartColor", viceStart_);
        f.field("m_VicePresidentEndColor", viceEnd_);
        f.field("m_MemberStartColor", memberStart_);
        f.field("m_MemberEndColor", memberEnd_);
    }

    void Init(const std::shared_ptr<MazePlayerState>& member) {
        // The cell shares ownership of the state, so UpdateResidue and the filter can still read
        // it after OnOpen has returned.
        p_ = member;
        const cs_player_id& id = member->player_id();
        node().setName("member_" + std::to_string(id.id));
        const bool mine = id.id == pid();
        if (mine) {
            head_->initializeSelf();
        } else {
            head_->initializeOther(id);
        }
        head_->changeBorder_Color(Color::fromBytes(255, 255, 255, 0));
        bottom_->setSprite(mine ? mine_ : others_);
        // A name is the player's own wording and goes in as plain text, unlike the post, for which
        // showPost hands setText a key.
        name_->setPlainText(id.name);
        level_->setText(std::to_string(id.level));
        power_->Initialize(static_cast<int64_t>(id.power), UI_PowerShow::DescType::None);
        score_->setText(std::to_string(member->score()));
        left_->setText(std::to_string(member->Times()));
        showPost(id.id);
    }

    void UpdateResidue(uint32_t total) { share_->setPlainText(mazeShare(p_->score(), total)); }
    void stripe(Color colour) { bg_->setColor(colour); }
    const MazePlayerState& p() const { return *p_; }

private:
    /// A member who has left the alliance keeps the label as it stands.
    void showPost(uint32_t id) {
        const auto alliance = allianceOf(ps());
        const auto member = alliance ? alliance->findMember(id) : nullptr;
        if (!member) return;
        const uint8_t rank = member->rank();
        // Any rank besides 1 and 2, zero included, falls through to the plain member's label, and
        // the colours below split the same way.
        post_->setText(rank == 1   ? "alliance_position_president"
                       : rank == 2 ? "alliance_position_vice_president"
                                   : "alliance_position_member");
        // The gradient is optional: without one the label has already been set and just keeps its
        // colours.
        const Ref<ColorfulText> gradient = post_->node().find<ColorfulText>();
        if (!gradient) return;
        // Each branch builds a pair by value; binding it to a const reference keeps that temporary
        // alive to the end of the function.
        const auto& [start, end] = rank == 1   ? std::pair(presidentStart_, presidentEnd_)
                                   : rank == 2 ? std::pair(viceStart_, viceEnd_)
                                               : std::pair(memberStart_, memberEnd_);
        gradient->setStartColor(start);
        gradient->setEndColor(end);
    }

    std::shared_ptr<Sprite> mine_, others_;
    Ref<Image> bottom_, bg_;
    Ref<UI_PlayerIcon> head_;
    Ref<UIText> name_, post_, level_, score_, share_, left_;
    Ref<UI_PowerShow> power_;
    Color presidentStart_ = Color::fromBytes(255, 254, 231, 255), presidentEnd_ = Color::fromBytes(216, 183, 17, 255);
    Color viceStart_ = Color::fromBytes(255, 255, 255, 255), viceEnd_ = Color::fromBytes(129, 131, 137, 255);
    Color memberStart_ = Color::fromBytes(255, 236, 190, 255), memberEnd_ = Color::fromBytes(177, 120, 70, 255);
    std::shared_ptr<MazePlayerState> p_;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Members_Cell);

class UI_Alliance_Maze_Members final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_ToDayNum", today_);
        f.field("m_Cell", cell_);
        f.field("m_Group", group_);
        f.field("m_ShowTimesNotNullGO", filterMark_);
        f.field("m_Color1", colours_.odd);
        f.field("m_Color2", colours_.even);
        f.method("OnOpen", &UI_Alliance_Maze_Members::OnOpen);
        f.method("ShowTimesNotNull", &UI_Alliance_Maze_Members::ShowTimesNotNull);
    }

private:
    void onCreate() override {
        // The template is only there to be copied, so it is hidden lest it show as a row of its
        // own.
        cell_->node().setActive(false);
        filterMark_->setActive(false);
    }

    void OnOpen() {
        // Without a maze the list stays empty and the labels untouched; the switch then has no
        // rows to work on.
        const std::shared_ptr<AllianceMazeState> maze = mazeOf(ps());
        if (!maze) return;
        // A copy of the list, so sorting it leaves the maze's own order alone.
        std::vector<std::shared_ptr<MazePlayerState>> members = maze->all_playerL();
        // Highest score first. The sort isn't stable, so players with equal scores may come in
        // either order.
        std::ranges::sort(members, std::greater<>(), &MazePlayerState::score);
        uint32_t fought = 0;
        uint32_t total = 0;
        cells_ = fillCells(*group_, *cell_, members, &UI_Alliance_Maze_Members_Cell::Init);
        for (const auto& member : members) {
            // Counts players, not battles: battle counts of 0, 3 and 1 add up to 2.
            fought += member->battleTimes() != 0 ? 1 : 0;
            total += member->score();
        }
        // Needs the finished total: with scores of 300, 100 and 0, the first cell works out its
        // share as 300 of 400.
        for (const Ref<UI_Alliance_Maze_Members_Cell>& cell : cells_) cell->UpdateResidue(total);
        restripe();
        today_->setText(std::to_string(fought));
    }

    void ShowTimesNotNull() {
        // Flipped before the two calls below, as both read the new value.
        isShowTimesNotNull = !isShowTimesNotNull;
        filterMark_->setActive(isShowTimesNotNull);
        restripe();
    }

    // The test reads Times() from the player state at the moment of the call, not from the label.
    // Rows are coloured along with the filtering because a hidden row shifts those after it: with
    // 2, 0 and 1 entries left, the third player becomes the second row shown.
    void restripe() {
        showStriped(
            cells_, isShowTimesNotNull, [](const UI_Alliance_Maze_Members_Cell& cell) { return cell.p().Times() != 0; },
            colours_);
    }

    Ref<UIText> today_;
    Ref<UI_Alliance_Maze_Members_Cell> cell_;
    Ref<Node> group_;
    Ref<Node> filterMark_;
    RowColours colours_;
    // In the order of the sorted players, and empty until OnOpen has filled it.
    std::vector<Ref<UI_Alliance_Maze_Members_Cell>> cells_;
    bool isShowTimesNotNull = false;
};
LEGIONS_COMPONENT(UI_Alliance_Maze_Members);

}  // namespace
}  // namespace legions
