// The promote page of "UI_HeroTreasureEducate": other treasures fed to this one for experience.
#include "base/containers/sort.h"
#include "base/log.h"
#include "base/math/capped_sum.h"
#include "core/config/setting_util.h"
#include "engine/ui/canvas/image.h"
#include "growth/education/ui_add_exp_card.h"
#include "growth/treasures/hero_treasure_wear_options.h"
#include "growth/treasures/treasure_step.h"
#include "growth/treasures/ui_hero_treasure_educate_base_tab.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "modes/trace/source_trace_data.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/warning_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanLevelup = HeroMagicWeaponState::E_CanLevelup;
using Treasures = std::vector<TreasurePtr>;

size_t mostConsumed() {
    // One limit serves both the pool and the number that can be ticked in the treasure list.
    return static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_stage_consume_hero_cnt_max));
}

/// Rarer last; of one rarity, experience treasures first, then by id.
bool feedsFirst(const TreasurePtr& a, const TreasurePtr& b) {
    const auto key = [](const TreasurePtr& t) {
        // The type is negated so that larger enum values come first within a rarity. Treasures
        // with equal keys count as equal, and the stable sort keeps their order.
        return std::tuple(t->stat().rarity, -static_cast<int>(t->type()), t->id());
    };
    return key(a) < key(b);
}

void erase(Treasures& list, const TreasurePtr& treasure) {
    std::erase(list, treasure);
}

std::array<float, 3> levelValues(const g_hero_magic_weapon_levelup* row) {
    // A level without a row counts as three zeros.
    if (!row) return {};
    return {static_cast<float>(row->prop0_value), static_cast<float>(row->prop1_value),
            static_cast<float>(row->prop2_value)};
}

// Materials come in through two lists, one picked by hand and one by the auto button.
// `RebuildPool` merges them, keeps what the treasure can use, trims both lists to match and draws
// the cards, the cost and the preview. `OnButtonPromote` sends exactly what is shown.
class UI_HeroTreasureEducate_Promote final : public UI_HeroTreasureEducate_BaseTab {
public:
    void describe(Fields& f) override {
        UI_HeroTreasureEducate_BaseTab::describe(f);
        f.field("CurLevel", CurLevel);
        f.field("NextLevel", NextLevel);
        f.field("NextAttrPne", NextAttrPne);
        f.field("ExpText", ExpText);
        f.field("ExpBar", ExpBar);
        f.field("PoolPne", PoolPne);
        f.field("PoolText", PoolText);
        f.field("Cost", Cost);
        f.field("Materials", Materials);
        f.field("Card", Card);
        f.method("OnButtonAutoAdd", &UI_HeroTreasureEducate_Promote::OnButtonAutoAdd);
        f.method("OnButtonAdd", &UI_HeroTreasureEducate_Promote::OnButtonAdd);
        f.method("OnButtonSettings", &UI_HeroTreasureEducate_Promote::OnButtonSettings);
        f.method("OnButtonPromote", &UI_HeroTreasureEducate_Promote::OnButtonPromote);
    }

private:
    void OnUpdate() override {
        // An update may mean that materials were eaten or the level has changed, so all choices
        // are dropped before the page is drawn.
        picked_.clear();
        autoPicked_.clear();
        shown_.clear();
        CurLevel->setText(std::to_string(state->level()));
        // Two limits are kept: the level this treasure can reach for now, which bounds feeding,
        // and the top level for its id, which decides whether a next level is shown at all.
        _canLevelUpmaxLevel = HeroUtil::GetHeroTreasureCanLevelUpMaxLevel(*state);
        maxLevel = HeroUtil::GetHeroTreasureMaxLevel(state->id());
        NextAttrPne->setActive(state->level() != maxLevel);
        RebuildPool();
    }

    void RebuildPool() {
        // Hand picks go in first, so with the stable sort they stand before auto picks with an
        // equal key.
        Treasures combined = picked_;
        combined.insert(combined.end(), autoPicked_.begin(), autoPicked_.end());
        stableSort(combined, [](const TreasurePtr& a, const TreasurePtr& b) { return feedsFirst(a, b); });
        const uint32_t needed = HeroUtil::GetHeroTreasureLevelNeedExp(*state, _canLevelUpmaxLevel);
        Treasures kept;
        uint32_t pool = 0;
        // At the present limit nothing is kept, so the loop further down empties both lists.
        if (state->level() < _canLevelUpmaxLevel) {
            for (size_t i = 0; i < std::min(combined.size(), mostConsumed()); ++i) {
                pool = cappedSum(pool, combined[i]->stat().afford_exp);
                kept.push_back(combined[i]);
                // The treasure that crosses the limit is still kept. With 250 needed and four
                // treasures of 100 each, the pool grows to 100, 200 and 300, and the fourth is
                // left out.
                if (pool >= needed) {
                    if (_boom) UIDlgMgr::showMessage("ui_treasure_promote_exp_bang");
                    break;
                }
            }
        }
        // What was not kept also leaves the list it came from. Otherwise it would return on the
        // next rebuild, though the player can't see it.
        for (const TreasurePtr& treasure : combined) {
            if (std::ranges::count(kept, treasure) != 0) continue;
            if (std::ranges::count(picked_, treasure) != 0) {
                erase(picked_, treasure);
            } else {
                erase(autoPicked_, treasure);
            }
        }
        // Eaten in order from common to rare, but shown in reverse, so the rarest card comes
        // first.
        shown_.assign(kept.rbegin(), kept.rend());
        fillCells(*Materials, *Card, shown_, [this](UI_AddExp_Card& card, const TreasurePtr& treasure) {
            card.Initialize(treasure, [this](const TreasurePtr& removed) { remove(removed); });
        });
        PoolPne->setActive(pool != 0);
        if (pool != 0) {
            PoolText->setText("+" + std::to_string(pool));
            // The price depends on the size of the pool and on the rarity of the treasure being
            // fed, not on that of the materials.
            Cost->InitByRes(E_g_res_type::money, HeroUtil::RarityConsumeValue(state->stat().rarity, pool));
        }
        // Callers silence the notice of a full pool for a single rebuild by clearing the flag
        // first; it is set again here.
        _boom = true;
        showPreview(pool);
    }

    void showPreview(uint32_t pool) {
        uint8_t level = state->level();
        uint32_t exp = state->exp() + pool;
        // Spends the pool level by level without touching the treasure. At level 3 with 20 exp and
        // a pool of 200, needs of 100 and then 110 leave 120 at level 4 and 10 at level 5. At the
        // limit the rest simply stays in `exp`.
        while (level < _canLevelUpmaxLevel) {
            const auto* condition = g_hero_magic_weapon_levelup_condition_k.find(state->id(), level);
            if (!condition || exp < condition->need_exp) break;
            exp -= condition->need_exp;
            ++level;
        }
        // Looked up again, since the loop may have ended on another level than the one it last
        // read.
        const auto* condition = g_hero_magic_weapon_levelup_condition_k.find(state->id(), level);
        const uint32_t need = condition ? condition->need_exp : 0;
        ExpText->setText(fmt::format("{}<size=18>/</size>{}", exp, need));
        // No need, as when a level has no row, counts as a full bar. The cap matters at the limit,
        // where the exp left over can exceed the need.
        ExpBar->setFillAmount(need == 0 ? 1.0f : std::min(1.0f, static_cast<float>(exp) / static_cast<float>(need)));
        NextLevel->node().setActive(level > state->level());
        NextLevel->setText(std::to_string(level));

        const g_hero_magic_weapon& row = state->stat();
        const std::array<uint8_t, 3> types{row.prop0_type, row.prop1_type, row.prop2_type};
        const auto now = levelValues(state->getLevelupStat(state->level()));
        const auto then = levelValues(state->getLevelupStat(level));
        // The rows switch to the maximum form only at the top level. At a lower temporary limit
        // they keep the normal form with a change of 0.
        for (size_t i = 0; i < types.size(); ++i)
            showAttr(i, types[i], now[i], then[i] - now[i], state->level() == maxLevel);
    }

    void remove(const TreasurePtr& treasure) {
        // A treasure is in one of the two lists, not both, because auto picks skip hand picks and
        // hand picks skip what is already shown.
        if (std::ranges::count(picked_, treasure) != 0) {
            erase(picked_, treasure);
        } else {
            erase(autoPicked_, treasure);
        }
        // Taking a card away should not bring up the notice again if the remaining ones still fill
        // the pool.
        _boom = false;
        RebuildPool();
    }

    bool passesAutoTest(const TreasurePtr& treasure) const {
        if (std::ranges::count(picked_, treasure) != 0) return false;
        // Experience treasures are taken whatever the rarity and educated settings say.
        if (treasure->type() == E_g_hero_magic_weapon_type::exp) return true;
        if (treasure->guid() == state->guid() || treasure->isOnHero()) return false;
        if (treasure->HasEducated() && !SettingUtil::GetBool("HeroTreasurePromote_AutoChoiceEducated")) return false;
        const auto& keys = SettingUtil::HeroTreasurePromote_AutoChoice_Raritys();
        const auto key = keys.find(treasure->stat().rarity);
        // A rarity without a setting of its own is refused.
        return key != keys.end() && SettingUtil::GetBool(key->second);
    }

    void OnButtonAutoAdd() {
        _boom = false;
        // Each press collects the auto picks afresh and leaves the hand picks as they are.
        autoPicked_.clear();
        for (const auto& [guid, treasure] : PlayerState::current().feature<HeroGear>().heroMagicWeaponStates()) {
            if (passesAutoTest(treasure)) autoPicked_.push_back(treasure);
        }
        if (autoPicked_.empty()) return UIDlgMgr::showMessage("ui_failTips_havenoTreasure");
        // All that pass the test have been collected, and the rebuild cuts them down to what is
        // needed.
        RebuildPool();
    }

    void OnButtonSettings() {
        SettingUtil::OpenAutoChoiceSettings("HeroTreasurePromote_AutoChoice", 3, 5,
                                            "ui_autoChoice_heroTreasure_hasEducate");
    }

    void OnButtonAdd() {
        // Nothing more can be fed at the present limit, so the list isn't opened.
        if (state->level() == _canLevelUpmaxLevel) return UIDlgMgr::showMessage("ui_treasure_promote_exp_bang");
        UI_HeroTreasureWear::Options options;
        options.Hero = heroState;
        options.Mode = SeMode::MultipleSelect;
        options.ShowEmptyTrace = true;
        options.MaxSelectNum = static_cast<int>(mostConsumed());
        options.Filter = [target = state](const HeroMagicWeaponState& treasure) {
            return treasure.guid() != target->guid() && !treasure.isOnHero();
        };
        // Auto picks are ticked in the list too, so `takeChoice` can tell an unticked card from
        // one that was never there.
        options.SelectedStates.assign(shown_.begin(), shown_.end());
        options.SelectedCallback = [self = keep(this)](const std::vector<ThingPtr>& chosen) {
            // The page may have gone while the list was open.
            if (self) self->takeChoice(chosen);
        };
        UIWindowMgr::open("UI_HeroEquipWear", options);
    }

    void takeChoice(const std::vector<ThingPtr>& chosen) {
        Treasures now;
        for (const ThingPtr& thing : chosen) now.push_back(std::static_pointer_cast<HeroMagicWeaponState>(thing));
        // Works by difference. With A and B shown and B and C returned, C joins the hand picks, A
        // is removed, and B stays in whichever list it was in.
        for (const TreasurePtr& treasure : now) {
            if (std::ranges::count(shown_, treasure) == 0) picked_.push_back(treasure);
        }
        // Loops over a copy because `remove` rebuilds `shown_` on the way.
        for (const TreasurePtr& treasure : Treasures(shown_)) {
            if (std::ranges::count(now, treasure) == 0) remove(treasure);
        }
        // Needed when nothing was removed, as the new picks would otherwise not be drawn.
        RebuildPool();
    }

    bool allowed(const Guids& guids) const {
        switch (const CanLevelup result = state->canLevelup(guids)) {
            case CanLevelup::OK: return true;
            case CanLevelup::NotEnoughPlayerLevel:
                UIDlgMgr::showMessage("ui_failTips_common_notEnoughLevel");
                UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::player_exp));
                return false;
            case CanLevelup::NotEnoughMoney: UITools::NotEnoughTipsRes(E_g_res_type::money); return false;
            // Other refusals only reach the log.
            default: logError("cannot promote the treasure: {}", enumName(result)); return false;
        }
    }

    void OnButtonPromote() {
        Guids guids;
        bool gold = false, educated = false;
        for (const TreasurePtr& treasure : shown_) {
            guids.push_back(treasure->guid());
            // Experience treasures are sent like the rest but never cause a warning, as they are
            // made to be eaten.
            if (treasure->type() == E_g_hero_magic_weapon_type::exp) continue;
            gold |= treasure->stat().rarity == E_g_hero_rarity::gold;
            educated |= treasure->HasEducated();
        }
        if (guids.empty()) return UIDlgMgr::showMessage("ui_failTips_noChoiceTreasure");
        if (!allowed(guids)) return;
        // Held by the request, so the levels go to this treasure whatever the page shows later.
        const TreasurePtr treasure = state;
        GrowthStep step = treasureStep<UI_StrongFeedback::TreasureUpgrade>(
            heroState, slot, E_g_hero_mastery_type::magic_weapon_levelup, false,
            [treasure, guids](Answer answered) { treasure->levelup(guids, std::move(answered)); });
        // Both warnings can apply to one feeding, the gold one first. They are added before `run`,
        // which takes the step as it stands.
        if (gold)
            step.warnings.push_back({.IsWarning = true,
                                     .Msg = "ui_warning_hero_treasure_addExp_gold",
                                     .IgnoreType = DlgTypeWithIgnore::hero_treasure_addExp_gold});
        if (educated)
            step.warnings.push_back({.IsWarning = true,
                                     .Msg = "ui_warning_hero_treasure_addExp_educated",
                                     .IgnoreType = DlgTypeWithIgnore::hero_treasure_addExp_educated});
        step.run();
    }

    Ref<UIText> CurLevel, NextLevel;
    Ref<Node> NextAttrPne;
    Ref<UIText> ExpText;
    Ref<Image> ExpBar;
    Ref<Node> PoolPne;
    Ref<UIText> PoolText;
    Ref<UI_ComRes> Cost;
    Ref<Node> Materials;
    Ref<UI_AddExp_Card> Card;
    // After a rebuild, `shown_` holds the same treasures as the other two lists together, in the
    // order of the cards.
    Treasures picked_, autoPicked_, shown_;
    // Whether the next rebuild may announce a full pool. It starts false, so the first draw is
    // silent.
    bool _boom = false;
    uint8_t _canLevelUpmaxLevel = 0;
    uint8_t maxLevel = 0;
};
LEGIONS_COMPONENT(UI_HeroTreasureEducate_Promote);

}  // namespace
}  // namespace legions
