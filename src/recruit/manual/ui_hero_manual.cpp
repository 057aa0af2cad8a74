/*
 * Fills the hero manual, with a toggle for each enabled faction and, for the chosen one, a group
 * per rarity with its hero cells and reward lines. OnOpen creates the toggles and then checks the
 * default one, whose event runs InitHeros. That hides the hero cells in use and lets the groups
 * claim them again in turn, each starting where the one before stopped. Groups and hero cells are
 * kept and reused when the faction changes, while reward lines are cleared and built anew. The
 * roster's gather records decide which heroes are veiled and feed the counts.
 */
#include <algorithm>

#include "base/containers/sort.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/windows/hero_show_data.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::hero_manual, "UI_HeroManual");

// Searches the whole list of records on each call, and filling a page asks three times per hero:
// for the veil, the group's count and the faction's count. A hero recorded twice still counts
// once, since the result is just yes or no.
bool gathered(uint16_t heroId) {
    return std::ranges::count(PlayerState::current().feature<HeroRoster>().HeroGatherRecords(), heroId) > 0;
}

/// The heroes whom the manual lists: the players' own, not those of the story.
bool listed(const g_hero& row, uint8_t faction) {
    return row.isNPC == 0 && row.type == E_g_hero_type::normal && row.faction == faction;
}

/// "gold", in its colour.
std::string rarityWord(const g_hero_rarity& rarity) {
    // The word is found by the row's colour name, while its tint is chosen by the rarity number.
    const std::string word = StringUtil::ToLocal("ui_colour_" + rarity.color);
    return StringUtil::ToColor(word, rarity.rarity);
}

std::string factionName(uint8_t faction) {
    return StringUtil::ToLocal(g_faction_k.at(faction).local_text);
}

}  // namespace

/// A faction's toggle, its emblem larger while it is on.
class UIToggle_ManualCountry final : public UIToggle {
public:
    void describe(Fields& f) override {
        UIToggle::describe(f);
        f.field("Faction", faction_);
    }

    void SetIcon(const std::string& icon) { faction_->setSprite(Sprite::named(icon)); }

    // The base class changes the state first, then the emblem is scaled to 0.7 when on and 0.5
    // when off. The scale depends on `on` alone, so it is also right when triggerEvent is false.
    void ForceChangeCheckState(bool on, bool triggerEvent) override {
        UIToggle::ForceChangeCheckState(on, triggerEvent);
        faction_->node().setLocalScale(Vec3(on ? 0.7f : 0.5f));
    }

private:
    Ref<Image> faction_;
};
LEGIONS_COMPONENT(UIToggle_ManualCountry);

namespace {

class UI_HeroManual_HeroCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroCardLoader", heroCard_);
        f.field("Mask", mask_);
        f.method("OnClick", &UI_HeroManual_HeroCell::OnClick);
    }

    // Called again whenever a pooled cell is given another hero, so everything that depends on the
    // hero is set here, the mask in both directions.
    void Initialize(HeroPtr hero) {
        hero_ = std::move(hero);
        const bool collected = gathered(hero_->hero_id());
        mask_->setActive(!collected);
        heroCard_->Initialize(hero_, false, collected, false);
    }

private:
    // There is no check for having gathered the hero, so the details of a veiled one open too.
    void OnClick() { UIWindowMgr::open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(hero_, true)); }

    Ref<UI_HeroCard> heroCard_;
    Ref<Node> mask_;
    HeroPtr hero_;
};
LEGIONS_COMPONENT(UI_HeroManual_HeroCell);

class UI_HeroManual_BuffCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BuffDesc", buffDesc_);
        f.field("StyleEnable", styleEnable_);
        f.field("StyleDisable", styleDisable_);
    }

    void Initialize(const g_hero_manual& row, uint32_t collected) {
        // buff stays null for id 0 and for an id without a row; the line is then written with an
        // empty description.
        const g_battle_global_buff* buff = row.buff_id == 0 ? nullptr : g_battle_global_buff_k.find(row.buff_id);
        // The text is put together from localised parts below, so the widget must not translate it
        // again as if it were a key.
        buffDesc_->setTranslate(false);
        buffDesc_->setText(StringUtil::ToLocal("ui_heromanual_buffTitle",
                                               ColorUtil::FillStrColor(std::to_string(row.num), "#00ff00"),
                                               factionName(row.faction), rarityWord(g_hero_rarity_k.at(row.rarity)),
                                               buff ? StringUtil::ToLocal(buff->desc) : std::string()));
        // Reaching the number exactly is enough: with num 3, two heroes give the disabled colour
        // and three the enabled one.
        buffDesc_->setColor(collected < row.num ? styleDisable_ : styleEnable_);
    }

private:
    Ref<UIText> buffDesc_;
    // The colours of a reward that has been reached, and of one not yet reached.
    Color styleEnable_, styleDisable_;
};
LEGIONS_COMPONENT(UI_HeroManual_BuffCell);

}  // namespace

/// The heroes of one rarity of a faction, with the rewards for gathering them.
class UI_HeroManual_Group final : public Component {
public:
    void describe(Fields& f) override {
        f.field("GroupName", groupName_);
        f.field("HeroGrid", heroGrid_);
        f.field("BuffGrid", buffGrid_);
        f.field("BuffCell", buffCell_);
        f.field("RewardsBtn", rewardsBtn_);
        f.field("MaxNum", maxNum_);
        f.field("CurNum", curNum_);
        f.method("ToggleRewards", &UI_HeroManual_Group::ToggleRewards);
    }

    /// Takes its hero cells from the pool, from `next` on, and returns how many it took.
    size_t Initialize(uint8_t faction, const g_hero_rarity& rarity, std::vector<Ref<UI_HeroManual_HeroCell>>& pool,
                      UI_HeroManual_HeroCell& cellTemplate, size_t next);

private:
    /// The rewards for gathering stay folded away until the player asks for them.
    void ToggleRewards() { buffGrid_->setActive(!buffGrid_->activeSelf()); }

    Ref<UIText> groupName_, maxNum_, curNum_;
    Ref<Node> heroGrid_, buffGrid_, rewardsBtn_;
    Ref<UI_HeroManual_BuffCell> buffCell_;
};
LEGIONS_COMPONENT(UI_HeroManual_Group);

size_t UI_HeroManual_Group::Initialize(uint8_t faction, const g_hero_rarity& rarity,
                                       std::vector<Ref<UI_HeroManual_HeroCell>>& pool,
                                       UI_HeroManual_HeroCell& cellTemplate, size_t next) {
    // Done before the early return below, so a group that turns out empty also drops the reward
    // lines of the faction shown before.
    clearCells(*buffGrid_, buffCell_->node());
    groupName_->setTranslate(false);
    groupName_->setText(StringUtil::ToLocal("ui_heromanual_groupName", factionName(faction), rarityWord(rarity)));
    const auto heroes =
        g_hero_k.filter([&](const g_hero& row) { return listed(row, faction) && row.init_rarity == rarity.rarity; });
    // Set both ways because groups are reused: one hidden for a faction without such heroes must
    // come back for the next.
    node().setActive(!heroes.empty());
    // Returning 0 leaves the caller's position in the pool where it was, so the next group starts
    // at the same cell.
    if (heroes.empty()) return 0;
    uint32_t collected = 0;
    for (size_t i = 0; i < heroes.size(); ++i) {
        // The pool grows by one when the position reaches its end. With 5 cells and next at 4, the
        // first hero reuses cell 4, and the second finds 5 == size and adds a cell. Testing for
        // equality is enough, because next counts cells already claimed from the pool and so
        // cannot lie beyond its end.
        if (next + i == pool.size()) pool.emplace_back(&addCell(*heroGrid_, cellTemplate));
        UI_HeroManual_HeroCell& cell = *pool.at(next + i);
        // A reused cell may still sit in the grid of another group, since the groups' shares of
        // the pool shift with the faction.
        cell.node().setParent(&*heroGrid_);
        cell.node().setActive(true);
        // The state is built from the table row and not taken from the roster, so heroes the
        // player does not have can be shown as well.
        cell.Initialize(std::make_shared<HeroState>(*heroes[i]));
        collected += gathered(heroes[i]->id) ? 1 : 0;
    }
    maxNum_->setText(std::to_string(heroes.size()));
    curNum_->setText(std::to_string(collected));
    bool rewarded = false;
    // Runs after the hero loop because each reward line compares its target with the finished
    // count.
    for (const g_hero_manual& reward : g_hero_manual_k) {
        // Rows without a buff give no line, and if no line is left the rewards button stays
        // hidden.
        if (reward.faction != faction || reward.rarity != rarity.rarity || reward.buff_id == 0) continue;
        addCell(*buffGrid_, *buffCell_).Initialize(reward, collected);
        rewarded = true;
    }
    // The group may have been unfolded for the faction shown before, so it is folded again on each
    // fill.
    buffGrid_->setActive(false);
    rewardsBtn_->setActive(rewarded);
    return heroes.size();
}

namespace {

/// Every hero of the game by faction and rarity, veiled until the player has had one.
class UI_HeroManual final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ToggleContainer", toggles_);
        f.field("GroupCell", groupCell_);
        f.field("GroupGrid", groupGrid_);
        f.field("HeroCell", heroCell_);
        f.field("CurCount", curCount_);
        f.field("MaxCount", maxCount_);
        f.method("OnOpen", &UI_HeroManual::OnOpen);
    }

private:
    void OnOpen() {
        auto factions = g_faction_k.all();
        stableSort(factions, [](const g_faction* a, const g_faction* b) { return a->id < b->id; });
        for (size_t i = 0; i < factions.size(); ++i) {
            // Skipped factions still use up their index. With three factions and the second
            // disabled, CreateOne is given 0 and 2.
            if (factions[i]->disable) continue;
            // The container's toggle template must carry a UIToggle_ManualCountry; with another
            // type this cast throws std::bad_cast.
            auto& toggle = dynamic_cast<UIToggle_ManualCountry&>(toggles_->CreateOne(static_cast<int>(i)));
            toggle.SetIcon(factions[i]->icon);
            // The id is copied into the callback, which runs long after the local list of factions
            // is gone.
            toggle.EventChecked.subscribe(this, [this, id = factions[i]->id] { InitHeros(id); });
        }
        // Has to come after the loop: the event of the first check fills the page, so the
        // subscriptions must already be in place.
        toggles_->SetDefaultChecked();
    }

    void InitHeros(uint8_t faction) {
        auto rarities = g_hero_rarity_k.all();
        // Highest rarity first. Group cells are matched by position in this order, not by rarity.
        stableSort(rarities, [](const g_hero_rarity* a, const g_hero_rarity* b) { return a->rarity > b->rarity; });
        // Hides all pooled cells before the groups claim theirs. If the last faction used 12 and
        // this one needs 8, the other four stay hidden instead of showing old heroes.
        for (const Ref<UI_HeroManual_HeroCell>& cell : heroCells_) cell->node().setActive(false);
        size_t next = 0;
        for (size_t i = 0; i < rarities.size(); ++i) {
            if (i == groupCells_.size()) groupCells_.emplace_back(&addCell(*groupGrid_, *groupCell_));
            // Moves on by the cells just taken, so that no two groups share one. Groups taking 3,
            // 0 and 4 start at 0, 3 and 3, and leave next at 7.
            next += groupCells_[i]->Initialize(faction, *rarities[i], heroCells_, *heroCell_, next);
        }
        const auto heroes = g_hero_k.filter([&](const g_hero& row) { return listed(row, faction); });
        curCount_->setText(
            std::to_string(std::ranges::count_if(heroes, [](const g_hero* row) { return gathered(row->id); })));
        maxCount_->setText(std::to_string(heroes.size()));
    }

    Ref<UIToggleContainer> toggles_;
    Ref<UI_HeroManual_Group> groupCell_;
    Ref<Node> groupGrid_;
    Ref<UI_HeroManual_HeroCell> heroCell_;
    Ref<UIText> curCount_, maxCount_;
    std::vector<Ref<UI_HeroManual_Group>> groupCells_;
    // Shared by all groups and filled from the front on each change of faction. It grows to the
    // largest number needed so far and does not shrink.
    std::vector<Ref<UI_HeroManual_HeroCell>> heroCells_;
};
LEGIONS_COMPONENT(UI_HeroManual);

}  // namespace
}  // namespace legions
