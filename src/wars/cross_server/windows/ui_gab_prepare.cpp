// Gathering in a city of the cross-server field: the members of the player's alliance who joined it, strongest first,
// against the city's limit; joining or leaving it; and the line-up that will fight. The first round leads to the fight.

#include "base/containers/sort.h"
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/arrays/defence_save.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "flow/game_flow.h"
#include "player/identity/profile_operations.h"
#include "player/widgets/ui_player_icon.h"
#include "social/players/player_interactive_data.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/cross_server_refusals.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"

namespace legions {
namespace {

using Player = GlobalAllianceBattleCity::Player;

// These come on top of the cells bound as specialMemberCells_, so the window shows at most their
// number plus 27; members beyond that are counted in the text but get no cell.
constexpr int kFurtherCells = 27;
constexpr Color kGrey = Color::fromBytes(111, 111, 111);

GlobalAllianceBattle& battle() {
    return PlayerState::current().feature<GlobalAllianceBattle>();
}

// A cell has three looks: a member, a free place within the limit, and a closed place beyond it.
// RefreshMembers reuses the same cells, so each of the three initialisers sets the player, the
// icon with the name, and the shading, and leaves nothing of the look before.
class UI_GABPrepare_Player final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BG", bg_);
        f.field("NameText", nameText_);
        f.field("PlayerIconLoader", icon_);
        f.field("ShadowMask", shadowMask_);
        f.method("OnClick", &UI_GABPrepare_Player::OnClick);
    }

    void Initialize(const Player& player) {
        state_ = player;
        icon_->Initialize(player->playerInfo().raw());
        nameText_->setPlainText(player->playerInfo().name());
        showPlayer(true);
        SetDisable(false);
    }

    // The player is dropped as well as hidden, or a click would still open the card of the member
    // who held this cell before.
    void InitEmpty() {
        state_.reset();
        showPlayer(false);
        SetDisable(false);
    }

    void InitDisable() {
        state_.reset();
        showPlayer(false);
        SetDisable(true);
    }

private:
    void showPlayer(bool shown) {
        icon_->setActive(shown);
        nameText_->setActive(shown);
    }

    void SetDisable(bool disabled) {
        bg_->setColor(disabled ? kGrey : Color::white());
        shadowMask_->setActive(disabled);
    }

    // Free and closed places hold no player, and the player's own cell opens no card. The callback
    // captures nothing of the cell, so a refresh before the answer cannot change whose card opens.
    void OnClick() {
        if (!state_ || state_->Id() == PlayerState::current().playerId()) return;
        Profile::GetPlayerInfo(state_->Id(), whileWaiting(onSuccess([](const cs_player_info& info) {
                                   Interactivedata card;
                                   card.player = info;
                                   UIWindowMgr::open("UI_PlayerInteractive", card);
                               })));
    }

    Player state_;
    Ref<Image> bg_;
    Ref<UIText> nameText_;
    Ref<UI_PlayerIcon> icon_;
    Ref<Node> shadowMask_;
};
LEGIONS_COMPONENT(UI_GABPrepare_Player);

/// The line-up that the cross-server battle fights with is the standing offensive one.
void saveLineUp(const cs_ba& chosen) {
    // The way home is taken only once the save has succeeded; refusals are worded by
    // crossServerWords.
    BattleArrays::current().SaveBA(chosen, whileWaiting(onSuccess([] { GameFlow::inst().enterHomeTown(); })),
                                   crossServerWords);
}

class UI_GABPrepare final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BtnDeployTroops", btnDeployTroops_);
        f.field("BtnJoinOrLeaveText", btnJoinOrLeaveText_);
        f.field("MemberCell", memberCell_);
        f.field("MemberContainer", memberContainer_);
        f.field("PlayerCountText", playerCountText_);
        f.field("RemainTime", remainTime_);
        f.field("SpecialMemberCells", specialMemberCells_);
        f.method("OnOpen", &UI_GABPrepare::OnOpen);
        // NewRoundEvent passes over a first round that begins while another window lies on top;
        // coming back to the front tries again here.
        f.method("OnForeground", &UI_GABPrepare::TryGoFight);
        f.method("IE_JoinOrLeave", &UI_GABPrepare::IE_JoinOrLeave);
        f.method("IE_DeployTroops", &UI_GABPrepare::IE_DeployTroops);
    }

private:
    void OnOpen(const CrossServerCityData& data) {
        city_ = data.City;
        field_ = battle().sharedField();
        if (!city_ || !field_) return;
        // The cells must exist before the first refresh, which walks memberCells_, and the
        // subscriptions follow once the list is built.
        CreateMemberCells();
        RefreshMembers();
        city_->NewPlayerEvent.subscribe(this, [this](const Player&) { RefreshMembers(); });
        city_->PlayerQuitEvent.subscribe(this, [this](const Player&) { RefreshMembers(); });
        city_->NewRoundEvent.subscribe(this, &UI_GABPrepare::NewRoundEvent);
        // The label follows the player's own record too, which tells the city he is in.
        field_->PlayerUpdateEvent.subscribe(this, [this](const Player& player) {
            if (player == field_->Self()) RefreshMembers();
        });
    }

    void onDestroy() override {
        if (!city_) return;
        city_->NewPlayerEvent.unsubscribe(this);
        city_->PlayerQuitEvent.unsubscribe(this);
        city_->NewRoundEvent.unsubscribe(this);
        field_->PlayerUpdateEvent.unsubscribe(this);
    }

    void CreateMemberCells() {
        // The special cells come first, so the strongest members land in them and the others go on
        // into the added ones.
        memberCells_ = specialMemberCells_;
        for (int i = 0; i < kFurtherCells; ++i) memberCells_.emplace_back(&addCell(*memberContainer_, *memberCell_));
    }

    // Without a table row the limit is 0, which closes every cell.
    uint8_t peopleLimit() const { return city_->TInfo() ? city_->TInfo()->people_limit : 0; }

    // Rebuilds the whole list on each event, whoever caused it. The sort works on a local vector
    // and keeps the city's order among equal powers. With a limit of 10 and 4 members, cells 0 to
    // 3 show members, 4 to 9 are free, those from 10 on are closed, and the text reads 4/10.
    void RefreshMembers() {
        std::vector<Player> members = city_->OurPlayers();
        stableSort(members,
                   [](const Player& a, const Player& b) { return a->playerInfo().power() > b->playerInfo().power(); });
        const size_t limit = peopleLimit();
        for (size_t i = 0; i < memberCells_.size(); ++i) {
            if (i < members.size() && i < limit) {
                memberCells_[i]->Initialize(members[i]);
            } else {
                i < limit ? memberCells_[i]->InitEmpty() : memberCells_[i]->InitDisable();
            }
        }
        playerCountText_->setPlainText(fmt::format("{}/{}", members.size(), limit));
        btnJoinOrLeaveText_->setText(joinedHere() ? "ui_alliancewar_prepare_leave" : "ui_alliancewar_prepare_join");
    }

    // A player without a record of his own, or with one that names another city, counts as not
    // joined here, so the button offers to join.
    bool joinedHere() const {
        const Player self = field_->Self();
        return self && self->CityId() == city_->CityId();
    }

    void lateUpdate() override {
        if (battle().Timer())
            remainTime_->setPlainText(StringUtil::ToLocal("ui_gab_prepare_starttime", battle().Timer()->remainStr()));
    }

    /// A refusal is told: the list only changes by the pushes that follow an accepted one.
    void IE_JoinOrLeave() {
        if (!city_ || !field_) return;
        const auto told = whileWaiting([](const Verdict& verdict) { allowed(verdict); });
        // The test that picks the button's label also picks the request, so the two agree as long
        // as every change of the player's record refreshes the label.
        if (joinedHere()) return field_->RequestQuitCity(told);
        field_->RequestJoinCity(city_->CityId(), told);
    }

    void IE_DeployTroops() {
        // The formation is given the offensive line-up to begin with and hands the chosen one to
        // saveLineUp, which stores it; no battle against a rival is set up here.
        EmbattleInfo::CustomEmbattle custom{
            .CustomEmbattleStartText = "ui_gab_prepare_embattle_starttext",
            .CustomEmbattleTitle = "ui_gab_prepare_embattle_title",
            .CustomEmbattleTitleDesc = "ui_gab_prepare_embattle_title_desc",
            .CustomEmbattleHeros = defenceOrAttack(cs_ba_type::offensive),
            .CustomEmbattleCallback = saveLineUp,
            .type = EmbattleInfo::CustomEmbattle::Type::pve,
        };
        std::make_shared<EmbattleInfo>(std::move(custom))->enter();
    }

    void NewRoundEvent() {
        // Later rounds do not move the player on. The window must be on top because TryGoFight
        // closes without naming a window.
        if (city_->Round() == 1 && UIWindowMgr::isSelfTop(node())) TryGoFight();
    }

    // Can be called at any moment: without the fighting window's template, or in a status other
    // than ready or fight, it leaves everything as it is.
    void TryGoFight() {
        if (!city_ || Assets::find<Template>("UI_GABFighting") == nullptr) return;
        const cs_gab_city_status status = city_->Status();
        if (status != cs_gab_city_status::ready && status != cs_gab_city_status::fight) return;
        // Taken before the close, which may destroy this component and city_ with it; afterwards
        // only the local reference is used.
        GlobalAllianceBattleCity& city = *city_;
        UIWindowMgr::close();
        UIWindowMgr::open("UI_GABFighting", CrossServerCityData(city));
    }

    GlobalAllianceBattleCity* city_ = nullptr;
    std::shared_ptr<GlobalAllianceBattleField> field_;
    std::vector<Ref<UI_GABPrepare_Player>> specialMemberCells_, memberCells_;
    Ref<UI_GABPrepare_Player> memberCell_;
    Ref<Node> memberContainer_, btnDeployTroops_;
    Ref<UIText> btnJoinOrLeaveText_, playerCountText_, remainTime_;
};
LEGIONS_COMPONENT(UI_GABPrepare);

}  // namespace
}  // namespace legions
