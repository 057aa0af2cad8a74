/*
 * Shows a line-up as up to nine hero cards, strongest first, and lets the player change their own.
 * Opening stores the data, and refresh draws the cells, the header and the total power from it. A
 * cell's click opens the hero picker, and the choice goes to the server through save. The window
 * does not apply the change itself: it reads the line-up anew when the update event arrives.
 */
#include <algorithm>

#include "base/log.h"
#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/line_up/ui_lineup_cell.h"
#include "core/text/string_util.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/select_options.h"
#include "player/functions/func_util.h"
#include "player/profile/profile_hooks.h"
#include "player/widgets/ui_power_show.h"
#include "protocol/records.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr int slotCount = 9;

const FunctionRoute route(E_g_function::battle_array, "UI_Lineup");

void showLineUpOf(uint32_t playerId) {
    const BattleArrays& arrays = BattleArrays::current();
    if (arrays.CanQueryPlayerBA(playerId) != BattleArrays::E_CanQueryPlayerBA::OK) {
        UIWindowMgr::open("UI_Lineup");
        return;
    }
    // The window opens from the success callback, so a failed query does not bring up an empty
    // line-up.
    arrays.QueryPlayerBA(playerId, whileWaiting(onSuccess([](const cs_hero_full_info_l& lineUp) {
                             UIWindowMgr::open("UI_Lineup", LineupData(lineUp.heros));
                         })));
}

// Initialising this constant fills the profile's hook; its value is not read.
const auto showLineUp = ProfileHooks::showLineUp.fill(showLineUpOf);

/// `replaced` is null for an addition, and `chosen` for leaving the line-up.
bool isAffordable(const HeroPtr& replaced, const HeroPtr& chosen) {
    // Leaving adds no cost, so there is nothing to compare.
    if (!chosen) return true;
    const BattleArrays& arrays = BattleArrays::current();
    // The replaced hero's cost is taken off first, because that place becomes free. With 20 spent
    // of 22, replacing a hero of 5 by one of 7 gives 15 + 7 = 22 and fits, while adding one of 3
    // gives 23 and shows the message.
    const int kept = arrays.GetCurrentBaCost(cs_ba_type::offensive) - (replaced ? replaced->cost() : 0);
    if (kept + chosen->cost() <= arrays.GetCurrentMaxCost()) return true;
    UIDlgMgr::showMessage("ui_failTips_costFull");
    return false;
}

bool isOffered(const std::vector<HeroPtr>& lineUp, const HeroPtr& replaced, const HeroPtr& hero) {
    // A hero with the replaced one's unique_id is judged by hero_guid alone: another copy may take
    // the place, the very same copy may not. This has to come first, since the search below would
    // find the replaced hero in the line-up and refuse the copy.
    if (replaced && hero->unique_id() == replaced->unique_id()) return hero->hero_guid() != replaced->hero_guid();
    const auto isSame = [&](const HeroPtr& placed) { return placed && placed->unique_id() == hero->unique_id(); };
    // Empty places are null in the line-up, so they are passed over before the ids are compared.
    return hero->isNormal() && std::ranges::none_of(lineUp, isSame);
}

void showShare(UIText& text, int part, int whole) {
    text.format("{0}{1}{2}", part, StringUtil::Slash(18), whole);
}

/// A standing line-up as cards; the player's own can be changed here.
class UI_Lineup final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Container", container_);
        f.field("LineupCell", lineupCell_);
        f.field("LineupPower", lineupPower_);
        f.field("CostPne", costPne_);
        f.field("CostNum", costNum_);
        f.field("HeroNum", heroNum_);
        f.field("NormalPne", normalPne_);
        f.field("RichManPKPne", richManPKPne_);
        f.field("RankNum", rankNum_);
        f.field("PlayerName", playerName_);
        f.field("BetCount", betCount_);
        f.field("BetCountPne", betCountPne_);
        f.method("OnOpen", &UI_Lineup::OnOpen);
        f.method("OnForeground", &UI_Lineup::showPower);
    }

private:
    void OnOpen(const LineupData& data) {
        data_ = data;
        richManPKPne_->setActive(data.Type == LineupType::RichManPK);
        normalPne_->setActive(data.Type != LineupType::RichManPK);
        costPne_->setName(forceGuide::getName_LineupAllCost());
        costPne_->setActive(isMine());
        // The cells are made once and filled anew on each refresh; opening the window again must
        // not add nine more.
        if (cells_.empty()) makeCells();
        refresh();
        if (!isMine()) return;
        // Only what the server has saved is shown, so a refused change leaves nothing behind.
        BattleArrays::current().eventUpdateBattleArray.subscribe(this, [this](const cs_ba&) {
            data_ = LineupData();
            refresh();
        });
    }

    bool isMine() const { return data_->Type == LineupType::Mine; }

    // Both the order of the cards and the total go through here, so they rest on the same figures.
    int64_t powerOf(const HeroPtr& hero) const {
        return data_->Type == LineupType::RichManPK ? hero->RichManPKPower : hero->power();
    }

    // Power is negated to put the highest first: 900 and 700 become -900 and -700, and -900 sorts
    // lower. Equal powers are ordered by hero_id, so such cards do not swap places between
    // refreshes.
    std::vector<HeroPtr> strongestFirst() const {
        // Works on a copy, because save needs the saved order with its empty places, and both are
        // lost here.
        std::vector<HeroPtr> heroes = data_->BattleArray;
        std::erase(heroes, nullptr);
        std::ranges::sort(heroes, {},
                          [this](const HeroPtr& hero) { return std::pair(-powerOf(hero), hero->hero_id()); });
        return heroes;
    }

    void makeCells() {
        for (int i = 0; i < slotCount; ++i) {
            UI_LineupCell& cell = addCell(*container_, *lineupCell_);
            cell.node().setName("LineupCell" + std::to_string(i));
            // An addition is a replacement of nobody, so both clicks share one path.
            cell.OnAddHero = [this] { choose(nullptr); };
            cell.OnReplaceHero = [this](const HeroPtr& hero) { choose(hero); };
            cells_.emplace_back(&cell);
        }
    }

    void refresh() {
        const std::vector<HeroPtr> heroes = strongestFirst();
        const int count = static_cast<int>(heroes.size());
        // Another's line-up counts as many open slots as it has heroes, so the header reads 6/6
        // for six. The remaining cells are then passed on as locked, but a cell draws the lock
        // only for the player's own line-up.
        const int openSlots = isMine() ? BattleArrays::current().heroCnt() : count;
        for (int i = 0; i < slotCount; ++i) {
            if (i < count) {
                cells_[i]->Initialize(heroes[i], i, data_->Type, true, false);
            } else {
                // With 5 heroes and 7 open slots, cells 5 and 6 are empty and can be filled, and
                // cells 7 and 8 are locked.
                cells_[i]->InitEmpty(i >= openSlots, data_->Type, i);
            }
        }
        showHeader(count, openSlots);
        showPower();
    }

    void showHeader(int count, int openSlots) {
        if (data_->Type == LineupType::RichManPK) {
            rankNum_->format("ui_lineupRichManPK_Rank", data_->RichManPkBa.rank);
            // The name is a player's free text, so it passes through Inert before it enters a
            // formatted text.
            playerName_->format("ui_lineupRichManPK_PlayerName",
                                RichTextUtil::Inert(data_->RichManPkPlayer.player_id.name));
            betCount_->setText(data_->RichManPkPlayer.bet_cnt);
            betCountPne_->setActive(!data_->IsPrepare);
            return;
        }
        showShare(*heroNum_, count, openSlots);
        const BattleArrays& arrays = BattleArrays::current();
        // Both figures are the player's own and would say nothing about someone else's line-up,
        // whose cost panel OnOpen has hidden.
        if (isMine()) showShare(*costNum_, arrays.GetCurrentBaCost(cs_ba_type::offensive), arrays.GetCurrentMaxCost());
    }

    void showPower() {
        // Also bound to OnForeground, which may come before OnOpen has stored any data; powerOf
        // would then read an empty optional.
        if (!data_) return;
        int64_t sum = 0;
        for (const HeroPtr& hero : strongestFirst()) sum += powerOf(hero);
        lineupPower_->Initialize(sum, UI_PowerShow::DescType::FullPower);
    }

    /// `replaced` is null for an addition.
    void choose(const HeroPtr& replaced) {
        // The callbacks keep this copy, so the filter and the save work on the line-up the picker
        // was opened with, even if an update replaces data_ in the meantime.
        const std::vector<HeroPtr> lineUp = data_->BattleArray;
        SelectOptions options;
        options.ShowCost = true;
        // The last hero cannot leave, which keeps the player from emptying the line-up. The count
        // comes from strongestFirst because BattleArray also holds the empty places.
        options.ShowLeaveLegion = replaced && strongestFirst().size() != 1;
        if (replaced) options.SetSelectedHeros({replaced});
        options.TraceHeroes();
        options.Filter = [lineUp, replaced](const HeroPtr& hero) { return isOffered(lineUp, replaced, hero); };
        options.CheckCanSelected = [replaced](const HeroPtr& hero) { return isAffordable(replaced, hero); };
        // None of the callbacks captures the window, and save is static, so a choice can be
        // handled even after the window has gone.
        options.SelectedCallback =
            SeResultSingle<HeroPtr>([lineUp, replaced](HeroPtr chosen) { save(lineUp, replaced, chosen); });
        UIWindowMgr::open("UI_HeroSelect", std::move(options));
    }

    static void save(std::vector<HeroPtr> lineUp, const HeroPtr& replaced, const HeroPtr& chosen) {
        // A null `replaced` matches the first empty place, so the same search serves additions.
        // From {A, null, B, null}, adding C gives {A, C, B, null}, and B leaving gives {A, null,
        // null, null}.
        if (const auto place = std::ranges::find(lineUp, replaced); place != lineUp.end()) *place = chosen;
        HeroUtil::HeroSound(chosen.get(), true);
        cs_ba ba{.type = cs_ba_type::offensive};
        // An empty place is sent as 0 rather than left out, which would move the heroes behind it
        // to other positions.
        for (const HeroPtr& hero : lineUp) ba.heros.push_back(hero ? hero->hero_guid() : 0);

        // Has to come before the request: Show runs once the save has succeeded, when the power
        // may already have changed.
        PowerCacher::Cache();
        BattleArrays::current().SaveBA(ba, whileWaiting(onSuccess([] { PowerCacher::Show(); })));
    }

    Ref<Node> container_, costPne_, normalPne_, richManPKPne_, betCountPne_;
    Ref<UI_LineupCell> lineupCell_;
    Ref<UI_PowerShow> lineupPower_;
    Ref<UIText> costNum_, heroNum_, rankNum_, playerName_, betCount_;
    std::vector<Ref<UI_LineupCell>> cells_;
    std::optional<LineupData> data_;
};

LEGIONS_COMPONENT(UI_Lineup);

}  // namespace
}  // namespace legions
