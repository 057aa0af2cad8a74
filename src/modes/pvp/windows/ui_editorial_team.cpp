// The pool of heroes that the player brings to duels: a grid of the pool's heroes, strongest first, with a button to
// add more, empty places up to the pool's size, and keys that fill or empty it at once. Every change goes to the
// server, and the grid follows its answer.
#include <algorithm>

#include "base/containers/sort.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/card_hooks.h"
#include "heroes/cards/ui_hero_small_card.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/select_options.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/views/skill_views.h"
#include "modes/pvp/pvp_state_new.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

PVPStateNew& pvp() {
    return PVPStateNew::current();
}

size_t poolSize() {
    return static_cast<size_t>(std::max(0, TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_max_save_ba)));
}

/// A hero that may join the pool.
bool fits(const HeroPtr& hero) {
    return hero && hero->isNormal() &&
           hero->rarity() >= TableUtil::GetGlobalVarInt(E_g_global_var::rtspvp_save_ba_rarity);
}

bool inPool(const HeroPtr& hero) {
    return std::ranges::count(pvp().heroPool(), hero->hero_guid()) != 0;
}

/// A request about the pool tells its refusal; the grid follows the pool's own event.
Answer told() {
    return [](const Verdict& verdict) { allowed(verdict); };
}

std::vector<HeroPtr> poolHeroes() {
    std::vector<HeroPtr> heroes;
    const auto& roster = PlayerState::current().feature<HeroRoster>();
    for (const uint64_t guid : pvp().heroPool()) {
        if (HeroPtr hero = roster.find(guid)) heroes.push_back(std::move(hero));
    }
    stableSort(heroes, [](const HeroPtr& one, const HeroPtr& other) { return one->power() > other->power(); });
    return heroes;
}

class UI_EditorialTeam;

/// One place of the grid: a hero of the pool, or an empty place.
class UI_EditorialTeamCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("My", my_);
        f.field("BG", background_);
        f.field("Type", type_);
        f.field("Name", name_);
        f.field("heroItem", heroItem_);
        f.field("Load", load_);
        f.field("HeroSkill", heroSkill_);
        f.method("OnClickReplace", &UI_EditorialTeamCell::OnClickReplace);
    }

    /// The grid is built again when the hero changes, for as long as `following` keeps the subscription.
    void show(HeroPtr hero, size_t index, const Owner& following, std::function<void()> rebuild) {
        state_ = std::move(hero);
        // Every other place has its background on.
        if (index % 2 == 0) background_->setActive(true);
        my_->setActive(static_cast<bool>(state_));
        if (!state_) return;
        type_->setSprite(Sprite::named(HeroUtil::GetHeroSoldierIcon(*state_)));
        name_->setPlainText(state_->name());
        heroItem_->Initialize(state_, [](const HeroPtr& shown) { CardHooks::openHeroDetails(shown); });
        showSkills();
        state_->eventUpdate.subscribe(&following, [rebuild = std::move(rebuild)] { rebuild(); });
    }

private:
    void showSkills() {
        // The places of one page come from the tables: a fixed count ran past the last page's slots.
        const uint8_t places = HeroPassiveSkills::positionsOnPage();
        const auto first = static_cast<uint8_t>(state_->passivelyCurrentPage() * places + 1);
        std::vector<uint8_t> slots;
        for (uint8_t slot = first; slot < first + places; ++slot) slots.push_back(slot);
        fillCells(*load_, *heroSkill_, slots, [this](UIHeroSkill& icon, uint8_t slot) {
            const cs_hero_passively_skill& skill = state_->getHeroPassivelySkill(slot);
            icon.Init(skill.skill_id, false, skill.skill_level);
        });
    }

    /// The picker offers the fitting heroes outside the pool, and a way to take this one out.
    void OnClickReplace() {
        auto data = std::make_shared<EditoriaTeamData>(false);
        SelectOptions& options = data->BaseOptions;
        options.SetSelectedHeros({state_});
        options.ShowLeaveLegion = true;
        options.Filter = [](const HeroPtr& hero) { return fits(hero) && !inPool(hero); };
        options.SelectedCallback = SeResultSingle<HeroPtr>([guid = state_->hero_guid()](HeroPtr chosen) {
            if (!chosen) return pvp().Request_up_hero({guid}, 0, told());
            pvp().Request_change_hero(guid, chosen->hero_guid(), told());
        });
        UIWindowMgr::open("UI_HeroSelect", data);
    }

    HeroPtr state_;
    Ref<Node> my_, background_, load_;
    Ref<Image> type_;
    Ref<UIText> name_;
    Ref<UI_HeroSmallCard> heroItem_;
    Ref<UIHeroSkill> heroSkill_;
};
LEGIONS_COMPONENT(UI_EditorialTeamCell);

/// The first place of the grid, which adds heroes to the pool.
class UI_EditorialTeamAdd final : public Component {
public:
    void describe(Fields& f) override { f.method("OnClick", &UI_EditorialTeamAdd::OnClick); }

    void show(std::vector<HeroPtr> heroes) { list_ = std::move(heroes); }

private:
    void OnClick() {
        if (list_.size() >= poolSize()) return UIDlgMgr::showMessage("ui_realtimefight_rtspvp_hero_pool_full");
        auto data = std::make_shared<EditoriaTeamData>(true);
        SelectOptions& options = data->BaseOptions;
        options.MaxSelectNum = static_cast<int>(poolSize());
        options.SetSelectedHeros(list_);
        options.Filter = fits;
        options.SelectedCallback = [](const std::vector<HeroPtr>& chosen) {
            std::vector<uint64_t> guids;
            for (const HeroPtr& hero : chosen) guids.push_back(hero->hero_guid());
            pvp().Request_up_hero(guids, 1, told());
        };
        UIWindowMgr::open("UI_HeroSelect", data);
    }

    std::vector<HeroPtr> list_;
};
LEGIONS_COMPONENT(UI_EditorialTeamAdd);

class UI_EditorialTeam final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Group", group_);
        f.field("Cell", cell_);
        f.field("Add", add_);
        f.method("OnClickFill", &UI_EditorialTeam::OnClickFill);
        f.method("OnClickEmpty", &UI_EditorialTeam::OnClickEmpty);
    }

private:
    void onCreate() override {
        pvp().update_ui.subscribe(this, [this](cs_error error) {
            if (error == cs_error::ok) build();
        });
        build();
    }

    void onDestroy() override {
        pvp().update_ui.unsubscribe(this);
        cellsFollowing_.cancelOwned();
    }

    void build() {
        // The cells cleared away stop following their heroes now rather than when they are destroyed at the end of the
        // frame: each of them would otherwise build the grid again at the next update within the frame, and so the
        // builds would double with every update that a hero gets.
        cellsFollowing_.cancelOwned();
        // The add button's template stands outside the grid, so that clearing the grid leaves it.
        clearCells(*group_, cell_->node());
        const std::vector<HeroPtr> heroes = poolHeroes();
        addCell(*group_, *add_).show(heroes);
        std::vector<HeroPtr> places = heroes;
        places.resize(std::max(heroes.size(), poolSize()));
        size_t index = 0;
        for (const HeroPtr& hero : places) {
            addCell(*group_, *cell_).show(hero, index++, cellsFollowing_, whileAlive(this, [this] { build(); }));
        }
    }

    void OnClickFill() { pvp().Request_ghost_up(1, told()); }

    void OnClickEmpty() { pvp().Request_ghost_up(0, told()); }

    Ref<Node> group_;
    Ref<UI_EditorialTeamCell> cell_;
    Ref<UI_EditorialTeamAdd> add_;
    Owner cellsFollowing_;
};
LEGIONS_COMPONENT(UI_EditorialTeam);

}  // namespace
}  // namespace legions
