// The arena's home: the player's rank and its daily bracket, the rivals about it with their line-ups, and the doors
// to the reports, the leaderboard and the defence.
#include <algorithm>

#include "base/containers/sort.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/arrays/defence_save.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/line_up/lineup_data.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "flow/flow_hooks.h"
#include "flow/game_flow.h"
#include "heroes/model/hero_state.h"
#include "heroes/windows/hero_show_data.h"
#include "modes/arena/arena_launch.h"
#include "modes/arena/arena_state.h"
#include "modes/arena/windows/arena_window.h"
#include "modes/modes_targets.h"
#include "modes/ranks/windows/rank_open_data.h"
#include "player/cells/ui_item.h"
#include "player/energy/energy_buy_data.h"
#include "player/energy/energy_state.h"
#include "player/functions/func_util.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_player_state.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// The trace route in arena_trace.cpp opens the window by the same name, so a new name has to reach
// both places.
const FunctionRoute route(E_g_function::arena, "UI_Arena");

/// A list younger than this is shown as it is.
constexpr uint32_t kFreshListSeconds = 11;
// A defence is drawn as nine places whatever its length. The number sizes the slots and bounds the
// copying in UI_Arena_Rival::show.
constexpr size_t kCardSlots = 9;
/// The player's own row is brought to the third place from the top.
constexpr int kRowsAboveOwn = 2;

// Looked up at each call and not kept, so that a late answer reaches the state of the player who
// is current by then.
ArenaState& arena() {
    return PlayerState::current().feature<ArenaState>();
}

/// The bracket of the daily reward that the rank falls in: the first that holds it, or the last one.
const g_arena_rank_rwd* bracketOf(uint32_t rank) {
    // The fallback row is found by the number of rows, so it is the last one as long as the ids
    // run from 1 without a gap. With no such row the result is null, which showRank checks.
    const g_arena_rank_rwd* bracket = g_arena_rank_rwd_k.find(static_cast<uint8_t>(g_arena_rank_rwd_k.size()));
    for (const g_arena_rank_rwd& row : g_arena_rank_rwd_k) {
        if (row.min_ranking <= rank && rank <= row.max_ranking) return &row;
    }
    return bracket;
}

/// The rank that the daily line names: the bracket's worst, or the player's own past every bracket. Such a rank takes
/// the last bracket's reward but is none of its ranks, and the bracket's worst would name a place above the player's.
uint32_t namedRankOf(const g_arena_rank_rwd& bracket, uint32_t rank) {
    // With a worst rank of 5000 in the last bracket, a player at 7200 reads 7200; one at 40 in a
    // bracket of 21 to 50 reads 50.
    return std::max(bracket.max_ranking, rank);
}

/// One place of a rival's defence: the hero, or an empty frame.
/// The level and the breakthrough under a small face, which their figures would hide: "Lv.50 +6".
std::string levelText(const cs_hero& hero) {
    const std::string level = StringUtil::ToLocal("ui_common_level") + std::to_string(hero.level);
    // A hero of stage 0 gets the level alone, without a "+0".
    return hero.stage == 0 ? level : level + " " + StringUtil::Plus + std::to_string(hero.stage);
}

// One place of a rival's line-up, filled through fillCells with a hero or null. The nodes are
// switched on or off at each filling, so a cell filled again does not keep its former look.
class UI_Arena_HeroSlot final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Item", item_);
        f.field("Empty", empty_);
        f.field("m_Level", level_);
    }

    void show(const cs_hero_full_info* hero) {
        item_->setActive(hero != nullptr);
        empty_->setActive(hero == nullptr);
        level_->setActive(hero != nullptr);
        if (!hero) return;
        // The cell's tips are turned off because a click opens the hero's window instead.
        item_->Setting().ShowTips = false;
        item_->InitByHero(hero->hero.id);
        level_->setText(levelText(hero->hero));
        // The hero is copied into the handler: the pointer leads into the rival's record, which
        // may be gone by the time of the click once a new list has come.
        item_->Events().AddEvent(PointerEventKind::Click, [info = *hero] {
            UIWindowMgr::open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(std::make_shared<HeroState>(info), true));
        });
    }

private:
    Ref<UIItem> item_;
    Ref<Node> empty_;
    Ref<UIText> level_;
};
LEGIONS_COMPONENT(UI_Arena_HeroSlot);

/// One rival of the list, or the player's own row.
class UI_Arena_Rival final : public Component {
public:
    void describe(Fields& f) override {
        f.field("rank", rank_);
        f.field("rankIcon", rankIcon_);
        f.field("playerName", playerName_);
        f.field("playerLevel", playerLevel_);
        f.field("power", power_);
        f.field("needPVPEnergy", needPVPEnergy_);
        f.field("btn", btn_);
        f.field("Btn_Start", startBtn_);
        f.field("btnTip", btnTip_);
        f.field("playerIcon", playerIcon_);
        f.field("m_heroCardItem", heroCardItem_);
        f.field("m_heroCardPanel", heroCardPanel_);
        f.field("m_LegionBtn", legionBtn_);
        f.field("m_Own", own_);
        f.method("OnClicked", &UI_Arena_Rival::OnClicked);
        f.method("OnClickLegion", &UI_Arena_Rival::OnClickLegion);
    }

    void show(const ArenaRival& rival, bool guided) {
        // The row keeps a copy of its own, since a refresh can replace the arena's list while the
        // row is still on screen. The click handlers read this copy.
        sta_ = rival;
        const bool isMine = rival.rivalPlayerId().id() == PlayerState::current().playerInfo().id();
        // Only ranks up to 3 can be locked: a rival at rank 2 is, if canChallengeTopRival says no,
        // while one at rank 4 stays open to anyone.
        const bool locked = !isMine && rival.rank() <= 3 && !arena().canChallengeTopRival();
        power_->setActive(false);
        playerIcon_->Initialize(rival.rivalPlayerId().raw());
        rankIcon_->Init(static_cast<int>(rival.rank()));
        // The first three places show the icon without the number; from rank 4 on the number is
        // shown as well.
        rank_->setActive(rival.rank() > 3);
        rank_->setPlainText(std::to_string(rival.rank()));
        playerName_->setPlainText(rival.rivalPlayerId().name());
        playerLevel_->format("ui_arena_rival_level", rival.rivalPlayerId().level());
        // The next four lines leave one of three states: the player's own row has the own mark and
        // no line-up button, a locked rival has the tip in place of the challenge button, and the
        // others have the challenge button.
        legionBtn_->setActive(!isMine);
        own_->setActive(isMine);
        btn_->setActive(!isMine && !locked);
        btnTip_->setActive(locked);
        needPVPEnergy_->setMarkup(fmt::format("<size=14>x</size>{0}", ArenaState::needEnergy()));
        // The button of the guided row carries the name that the guide gives. The others get the
        // plain name back, as a row filled again for another rival would otherwise keep the
        // guide's.
        startBtn_->setName(guided ? forceGuide::getName_Arean_Rival() : "Btn_Start");
        // The places start as null, so a line-up of five heroes fills five and leaves four empty
        // frames; heroes past the ninth are not drawn. The pointers lead into the rival's record
        // and are used during this call alone.
        std::vector<const cs_hero_full_info*> slots(kCardSlots, nullptr);
        for (size_t slot = 0; slot < std::min(kCardSlots, rival.heroFullInfoL().size()); ++slot)
            slots[slot] = &rival.heroFullInfoL()[slot];
        fillCells(*heroCardPanel_, *heroCardItem_, slots, &UI_Arena_HeroSlot::show);
    }

private:
    // A challenge takes three steps: the energy is checked, the rival's defence is asked for, and
    // the battle is launched from the answer. The handler of the answer holds the id and not the
    // row, which may show someone else by then.
    void OnClicked() {
        if (!sta_ || !hasEnergyFor()) return;
        const uint32_t rivalId = sta_->rivalPlayerId().id();
        const auto answered = [rivalId](const Verdict& verdict) {
            if (verdict.refused()) return showQueryRefusal(verdict.refusal());
            // The description goes to the rivals in the arena's list and not to this row's copy,
            // so the rival is looked up there again. If a new list no longer has him, nothing is
            // launched.
            for (const ArenaRival& rival : arena().rivals()) {
                if (rival.rivalPlayerId().id() == rivalId) return launchArenaChallenge(rival, afterArenaBattle);
            }
        };
        arena().queryRival(rivalId, sta_->rank(), whileWaiting(answered));
    }

    void OnClickLegion() {
        // The heroes came with the list, so the line-up opens without asking the server.
        if (sta_) UIWindowMgr::open("UI_Lineup", LineupData(sta_->heroFullInfoL()));
    }

    // Empty until the first show, which is why both click handlers test it.
    std::optional<ArenaRival> sta_;
    Ref<UIText> rank_, playerName_, playerLevel_, needPVPEnergy_;
    Ref<UI_ComTopRank> rankIcon_;
    Ref<Node> power_, btn_, startBtn_, btnTip_, heroCardPanel_, legionBtn_, own_;
    Ref<UI_PlayerIcon> playerIcon_;
    Ref<UI_Arena_HeroSlot> heroCardItem_;
};
LEGIONS_COMPONENT(UI_Arena_Rival);

/// The arena's home.
class UI_Arena final : public Component {
public:
    void describe(Fields& f) override {
        f.field("daily_endTime", dailyEndTime_);
        f.field("rank_cur", rankCur_);
        f.field("daily_rank", dailyRank_);
        f.field("rwd_grid", rwdGrid_);
        f.field("m_RewardCell", rewardCell_);
        f.field("m_Power", power_);
        f.field("playerBigIcon", playerBigIcon_);
        f.field("m_Resources", resources_);
        f.field("scroller", scroller_);
        f.field("m_RivalCell", rivalCell_);
        f.field("m_Waiting", waiting_);
        f.method("OnClick_Layout", &UI_Arena::OnClick_Layout);
        f.method("OnClick_Record", &UI_Arena::OnClick_Record);
        f.method("OnClick_Rank", &UI_Arena::OnClick_Rank);
        f.method("OnClick_DefensiveLegion", &UI_Arena::OnClick_DefensiveLegion);
    }

    // The window that was created last, set by onCreate. Code outside the class reaches it through
    // refreshArenaWindow, which tests it first.
    static Ref<UI_Arena>& inst() {
        static Ref<UI_Arena> open;
        return open;
    }

    void RefRivalList() {
        // The waiting node stays up until the answer, which takes it down after a refusal as well.
        waiting_->setActive(true);
        // The list answered after the window has closed has nothing left to fill.
        arena().refreshRivals(whileAlive(this, [this](const Verdict& verdict) {
            // A player of no rank yet has no rivals to draw, which is no news to him; the server's refusal is.
            if (verdict.refused() && verdict.refusal().error()) tell(verdict.refusal());
            // This part runs for a refusal too: the list is then drawn from the rivals that the
            // arena still holds.
            waiting_->setActive(false);
            UpdateChallengeList();
        }));
    }

private:
    void onCreate() override {
        inst() = this;
        const PlayerState& player = PlayerState::current();
        playerBigIcon_->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + player.playerInfo().icon()));
        power_->Initialize(player.playerInfo().power(), UI_PowerShow::DescType::Power);
        showRank();
        resources_->Add(E_g_energy_type::pvp, true);
        resources_->Add(E_g_res_type::money, true);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        dailyEndTime_->format("ui_arena_refreshTime", TableUtil::GetGlobalVarInt(E_g_global_var::arena_daily_rwd_time));
        // The scroller has to know how to fill a row before UpdateChallengeList reloads it further
        // down.
        scroller_->Initialize(*rivalCell_, [this](UI_Arena_Rival& cell, int index) { fillRival(cell, index); });
        // The call of showRank above draws the rank as it stands; later changes are drawn through
        // this event.
        arena().eventRankUpdate.subscribe(this, &UI_Arena::showRank);
        const uint32_t now = PlayerState::current().curServerTS();
        // A list fetched at second 1000 is still shown as it is at 1010 and fetched again at 1011.
        // The subtraction is unsigned: a list never fetched has the time 0 and counts as old, and
        // so does a time ahead of the clock, whose difference wraps to a huge number.
        if (now - arena().lastRefTS() < kFreshListSeconds) {
            UpdateChallengeList();
        } else {
            RefRivalList();
        }
    }

    void showRank() {
        const ArenaState& state = arena();
        rankCur_->setPlainText(std::to_string(state.rank()));
        const g_arena_rank_rwd* bracket = bracketOf(state.rank());
        // Without a bracket the daily line, the rewards and the help button stay as they were; the
        // rank itself is already drawn.
        if (!bracket) return;
        // The pattern takes its arguments out of order: first comes title1, then the rank in red,
        // then title2.
        dailyRank_->setMarkup(fmt::format("{1}<color=red>{0}</color>{2}", namedRankOf(*bracket, state.rank()),
                                          StringUtil::ToLocal("ui_arena_dailyBonus_title1"),
                                          StringUtil::ToLocal("ui_arena_dailyBonus_title2")));
        fillCells(*rwdGrid_, *rewardCell_,
                  RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(bracket->ranking_rwd_id), true, true),
                  [](UIItem& cell, const ListingRwd& entry) { cell.InitByReward(entry); });
        // The help text names the highest rank, so it is built anew with each rank update. It is
        // translated here, with the number put in, and handed over as finished text.
        if (const Ref<UI_FullScreenWindow> window = node().find<UI_FullScreenWindow>()) {
            window->InitHelpButton(true, {.title = "ui_arena_rule_title",
                                          .content = StringUtil::ToLocal("ui_arena_rule_content", state.highest_rank()),
                                          .translate = false});
        }
    }

    void UpdateChallengeList() {
        // This is the arena's own list, sorted in place. fillRival reads the same list by index,
        // so the sorting has to come before the reload.
        std::vector<ArenaRival>& rivals = arena().rivals();
        stableSort(rivals, [](const ArenaRival& a, const ArenaRival& b) { return a.rank() < b.rank(); });
        scroller_->Reload(static_cast<int>(rivals.size()));
        const uint32_t own = PlayerState::current().playerInfo().id();
        const auto mine = std::ranges::find(rivals, own, [](const ArenaRival& r) { return r.rivalPlayerId().id(); });
        // Without the player's own row, the list stays at its top.
        const int index = mine == rivals.end() ? 0 : static_cast<int>(mine - rivals.begin());
        // With the own row at index 6 the list starts at 4, which puts it third. At index 1 the
        // difference would be -1 and is held at 0.
        scroller_->Location(std::max(0, index - kRowsAboveOwn));
    }

    void fillRival(UI_Arena_Rival& cell, int index) {
        const std::vector<ArenaRival>& rivals = arena().rivals();
        // The list may have become shorter since the last reload, so an index past its end leaves
        // the cell untouched.
        if (index < 0 || static_cast<size_t>(index) >= rivals.size()) return;
        // The guide points at the last row but one: index 4 in a list of six. A list of one gives
        // -1, which matches no row.
        cell.show(rivals[index], index == static_cast<int>(rivals.size()) - 2);
    }

    void OnClick_Layout() { UIWindowMgr::open("UI_Lineup"); }
    void OnClick_Record() { UIWindowMgr::open("UI_ArenaRecord"); }
    void OnClick_Rank() { UIWindowMgr::open("UI_Rank", RankOpenParam(E_g_ranks_type::arena)); }
    void OnClick_DefensiveLegion() { editArenaDefence(); }

    Ref<UIText> dailyEndTime_, rankCur_, dailyRank_;
    Ref<Node> rwdGrid_, waiting_;
    Ref<UIItem> rewardCell_;
    Ref<UI_PowerShow> power_;
    Ref<Image> playerBigIcon_;
    Ref<UI_PlayerState> resources_;
    Ref<RecycleScroller> scroller_;
    Ref<UI_Arena_Rival> rivalCell_;
};
LEGIONS_COMPONENT(UI_Arena);

// The list is asked anew when the town is entered for it; with the window gone, nothing is left to refresh.
const auto refreshOnArrival = FlowHooks::refreshArenaRivals.fill([] { refreshArenaWindow(); });

}  // namespace

// Fetches at once, without looking at the age of the list as onCreate does. The arrival in town,
// the end of a battle and a changed ladder all come through here.
void refreshArenaWindow() {
    if (const Ref<UI_Arena>& open = UI_Arena::inst()) open->RefRivalList();
}

// The result is not looked at: the list is fetched again after a win and after a loss.
void afterArenaBattle(const cs_battle_result&) {
    refreshArenaWindow();
}

void showQueryRefusal(const Refusal& refusal) {
    // The ranks moved since the list was shown, which is shown anew.
    if (refusal.error() == cs_error::arena_rank_changed) return tell(refusal, [] { refreshArenaWindow(); });
    // Any other refusal leaves the list as it is.
    tell(refusal);
}

// Nothing is spent here; this check comes before the rival is asked for. If the answer is no, the
// player has already been told or offered a purchase, so callers just return.
bool hasEnergyFor() {
    const EnergyState& pool = PlayerState::current().feature<EnergyManager>().pvpEnergy();
    // Having exactly the cost is enough: at a cost of 5, an energy of 5 passes and 4 does not.
    if (pool.energy() >= ArenaState::needEnergy()) return true;
    // A pool at its cap gets a message, as the purchase window is opened only for one below it.
    if (pool.isAtCap()) {
        UIDlgMgr::showMessage("ui_energy_aleadyfull_pvp");
    } else {
        openEnergyBuy(E_g_energy_type::pvp);
    }
    return false;
}

void editArenaDefence() {
    // The screen starts from the line-up stored as defensive and hands the chosen one to
    // saveArenaDefence.
    EmbattleInfo::CustomEmbattle custom{
        .CustomEmbattleStartText = "UI_BattlePrepare_SaveLineup_BtnText",
        .CustomEmbattleTitle = "battle_embattle_prepare_title_jjc_emBattle",
        .CustomEmbattleTitleDesc = "battle_embattle_prepare_desc_jjc_emBattle",
        .CustomEmbattleHeros = defenceOrAttack(cs_ba_type::defensive),
        .CustomEmbattleCallback = saveArenaDefence,
        .type = EmbattleInfo::CustomEmbattle::Type::arena,
    };
    std::make_shared<EmbattleInfo>(std::move(custom))->enter();
}

void saveArenaDefence(const cs_ba& chosen) {
    // The type has to be the one that editArenaDefence loads, or the screen would open next time
    // without the saved change.
    saveDefenceLineUp(chosen, cs_ba_type::defensive);
}

}  // namespace legions
