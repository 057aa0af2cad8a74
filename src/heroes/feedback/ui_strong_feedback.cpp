/*
 * Fills and plays the popup that shows a hero's growth, one kind for each record type. An OnOpen
 * overload takes the record and names a view, show loads the title and body templates of that
 * name, and the body's Fill writes the record into its texts and rows. The window then plays in a
 * fixed order: the title's animation, the body container's animation, and last the close button.
 * Bodies for equipment and treasures share ItemGainBody, while the others stand alone. Filling
 * comes before the show sequence, so a body is complete before it becomes visible.
 */
#include "heroes/feedback/ui_strong_feedback.h"

#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/templates/template.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "heroes/attrs/ui_battle_attr.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/mounts/mounts.h"
#include "heroes/skills/hero_skill.h"
#include "heroes/views/skill_views.h"
#include "heroes/views/ui_hero_genius_cell.h"
#include "player/cells/ui_item.h"
#include "player/player_targets.h"
#include "player/rewards/rwd_util.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/loaders/resource_loader.h"
#include "tables/rows.h"
#include "ui/effects/animation_events.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using namespace UI_StrongFeedback;

// Both folders end in a file name prefix, to which show appends the view name: "HeroBreak" loads
// StrongFeedbackTitle_HeroBreak here and StrongFeedbackBody_HeroBreak below. A new kind needs a
// body template under that scheme, while its title may be absent.
constexpr const char* kTitleFolder = "UI/Prefabs/EducateFeedback/Titles/StrongFeedbackTitle_";
constexpr const char* kBodyFolder = "UI/Prefabs/EducateFeedback/Bodys/StrongFeedbackBody_";

/// A level gained: the hero's name, the levels, and what the levels added.
class UI_StrongFeedback_HeroUpgrade final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroName", heroName_);
        f.field("LevelBefore", before_);
        f.field("LevelAfter", after_);
        f.field("Attr", attr_);
    }

    // Both snapshots must be set, as they are dereferenced unchecked. The rows are set up from the
    // hero as it was and then given both states, the later one first.
    void Fill(const HeroUpgrade& record) {
        heroName_->setText(record.curData->name());
        before_->setText(static_cast<int>(record.hisData->level()));
        after_->setText(static_cast<int>(record.curData->level()));
        attr_->Initialize(record.hisData, BattleAttrType::HeroUpgrade);
        attr_->ImbueHeroPropUpdate(*record.curData, *record.hisData);
    }

private:
    Ref<UIText> heroName_, before_, after_;
    Ref<UI_BattleAttr> attr_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_HeroUpgrade);

/// A stage gained: the stages, what they added, and the passive slot that the new stage opens.
class UI_StrongFeedback_HeroBreak final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroName", heroName_);
        f.field("StageBefore", before_);
        f.field("StageAfter", after_);
        f.field("Attr", attr_);
        f.field("Desc", desc_);
        f.field("UnlockPanel", unlockPanel_);
        f.field("SkillTip", skillTip_);
        f.field("GeniusPanel", geniusPanel_);
        f.field("GeniusCell", geniusCell_);
    }

    // Needs both snapshots. The unlock area is settled last, and it shows one thing at most: the
    // slot that opens at this stage, or failing that the genius of this stage, or nothing.
    void Fill(const HeroBreak& record) {
        const HeroState& after = *record.curData;
        heroName_->setText(after.name());
        before_->setText(static_cast<int>(record.hisData->stage()));
        after_->setText(static_cast<int>(after.stage()));
        attr_->Initialize(record.curData, BattleAttrType::HeroBreak);
        attr_->ImbuHeroBreak(after, *record.hisData);
        // The description is chosen by the stage reached, not the one left: a break from stage 2
        // to stage 3 reads herobreak_desc_3.
        desc_->setTranslateText("herobreak_desc_" + std::to_string(after.stage()));
        if (!showUnlockedSlot(after.stage())) showUnlockedGenius(after);
    }

private:
    /// A passive slot that opens at this stage outranks the genius that comes with it.
    bool showUnlockedSlot(uint8_t stage) {
        // Both panels are hidden first, so a stage that opens neither a slot nor a genius leaves
        // the area empty. showUnlockedGenius relies on this and only switches panels on.
        unlockPanel_->setActive(false);
        geniusPanel_->setActive(false);
        for (uint8_t slot = 1; slot <= 3; ++slot) {
            // Only an exact match counts. If slot 2 opened at stage 4, a break to stage 4 would
            // announce slot 2, while a break to stage 5 would pass it over because it was already
            // open. The first matching slot ends the search.
            if (HeroSkill::GetPassivelySkillUnlockStage(slot) != stage) continue;
            unlockPanel_->setActive(true);
            skillTip_->node().setActive(true);
            skillTip_->setText(
                StringUtil::ToLocal("ui_herobreach_nextunlockskill_tips_feedback", static_cast<int>(slot)));
            // True keeps Fill from calling showUnlockedGenius, which would hide this tip and put
            // the genius cell in its place.
            return true;
        }
        return false;
    }

    void showUnlockedGenius(const HeroState& hero) {
        // The table is asked first whether this hero has a genius at this stage at all; without a
        // row both panels stay as showUnlockedSlot left them, hidden.
        if (!g_hero_genius_k.find(hero.hero_id(), hero.stage())) return;
        for (const HeroState::Genius& genius : hero.HeroGenius()) {
            if (genius.HeroGenius->stage != hero.stage()) continue;
            unlockPanel_->setActive(true);
            // The genius panel sits in the same unlock area as the slot's tip, so the tip is
            // switched off and the two are not shown together.
            skillTip_->node().setActive(false);
            geniusPanel_->setActive(true);
            geniusCell_->Initialize(hero, genius);
            return;
        }
    }

    Ref<UIText> heroName_, before_, after_, desc_, skillTip_;
    Ref<UI_BattleAttr> attr_;
    Ref<Node> unlockPanel_, geniusPanel_;
    Ref<UI_HeroGeniusCell> geniusCell_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_HeroBreak);

/// What the bodies of a piece's gain share: its icon and name, its level before and after, and its rows.
class ItemGainBody : public Component {
public:
    // A derived body that binds further fields must call this version as well, as
    // UI_StrongFeedback_StarUp does, or the shared icon, name, levels and rows stay unbound.
    void describe(Fields& f) override {
        f.field("ItemIcon", icon_);
        f.field("ItemName", name_);
        f.field("Before", before_);
        f.field("After", after_);
        f.field("Attr", attr_);
    }

protected:
    // Every type other than hero_equip is taken as a treasure for the icon, so callers pass only
    // these two kinds. The name is set as a translation key, not as finished text.
    void showItem(E_g_reward_type type, uint16_t id) {
        type == E_g_reward_type::hero_equip ? icon_->InitByHeroEquip(id) : icon_->InitByHeroTreasure(id);
        name_->setTranslateText(RwdUtil::GetName(type, id));
    }

    /// "Lv. 3" before and after, with the kind of level named.
    void showLevels(const std::string& levelKey, int before, int after) {
        // The kind of level is localized on its own first and then inserted with the number into
        // both sentences, so one pair of sentences serves treasures and inlays alike.
        const std::string level = StringUtil::ToLocal(levelKey);
        before_->setText(StringUtil::ToLocal("ui_strongfeedback_currency_histroy", level, before));
        after_->setText(StringUtil::ToLocal("ui_strongfeedback_currency_current", level, after));
    }

    void showNumbers(int before, int after) {
        before_->setText(before);
        after_->setText(after);
    }

    // The two vectors run in parallel: values[i] belongs to props[i], and both must have the same
    // length. The heroes are taken with the later one first, the same order in which ImbueByCustom
    // receives them.
    void showRows(const std::vector<E_g_battle_prop>& props, const std::vector<float>& values,
                  E_g_hero_atk_type attackType, const HeroState& after, const HeroState& before) {
        attr_->InitializeByCustom(props, values, attackType);
        attr_->ImbueByCustom(after, before);
    }

private:
    Ref<UIItem> icon_;
    Ref<UIText> name_, before_, after_;
    Ref<UI_BattleAttr> attr_;
};

/// A treasure's gains name attack as attack, whatever the hero's kind of it.
constexpr E_g_hero_atk_type kNoKindOfAttack{};

/// A treasure's level gained.
class UI_StrongFeedback_TreasureUpgrade final : public ItemGainBody {
public:
    void Fill(const TreasureUpgrade& record) {
        const Treasure& after = record.curData;
        // Without a treasure afterwards there is nothing to name, so the body is left unfilled.
        // Past this check both heroes of the record must be set, as they are dereferenced for the
        // rows.
        if (!after.magicWeapon) return;
        showItem(E_g_reward_type::hero_magic_weapon, after.magicWeapon->id());
        // A slot that was empty before counts as level 0, so a treasure now at level 1 reads as
        // going from 0 to 1.
        const int before = record.hisData.magicWeapon ? record.hisData.magicWeapon->level() : 0;
        showLevels("ui_strongFeedbcak_TreasureUpgrade_Lv", before, after.magicWeapon->level());
        showRows(after.props_Level, after.propsValue_Level, kNoKindOfAttack, *after.hero, *record.hisData.hero);
    }
};
LEGIONS_COMPONENT(UI_StrongFeedback_TreasureUpgrade);

/// A treasure's stage gained.
class UI_StrongFeedback_TreasureBreak final : public ItemGainBody {
public:
    void Fill(const TreasureBreak& record) {
        const Treasure& after = record.curData;
        if (!after.magicWeapon) return;
        showItem(E_g_reward_type::hero_magic_weapon, after.magicWeapon->id());
        // Stages are shown as bare numbers, unlike levels, which showLevels puts into a sentence.
        // An empty slot before counts as stage 0.
        showNumbers(record.hisData.magicWeapon ? record.hisData.magicWeapon->stage() : 0, after.magicWeapon->stage());
        showRows(after.props_Break, after.propsValue_Break, kNoKindOfAttack, *after.hero, *record.hisData.hero);
    }
};
LEGIONS_COMPONENT(UI_StrongFeedback_TreasureBreak);

/// A level of inlay gained by a piece of equipment: its two inlay properties as they were, and what the hero gained.
class UI_StrongFeedback_InlayUpgrade final : public ItemGainBody {
public:
    void Fill(const InlayUpgrade& record) {
        const EquipPtr& after = record.curData.equip;
        if (!after) return;
        const EquipPtr& before = record.hisData.equip ? record.hisData.equip : after;
        showItem(E_g_reward_type::hero_equip, after->id());
        showLevels("ui_strongFeedbcak_InlayUpgrade_Lv", record.hisData.equip ? before->inlayLevel() : 0,
                   after->inlayLevel());
        // The two property types come from the table row of the piece as it is now, and their
        // order fixes the order of the rows.
        const g_hero_equip& stat = after->heroEquipStat();
        const std::vector<E_g_battle_prop> props{E_g_battle_prop{stat.inlay_prop0_type},
                                                 E_g_battle_prop{stat.inlay_prop1_type}};
        std::vector<float> values;
        // Each value is the old piece's whole amount of that property, not only the part from
        // inlays. A property that the piece lacks gives 0, which keeps the values in step with the
        // properties.
        for (E_g_battle_prop prop : props) values.push_back(before->propertyDict().valueOr0(prop));
        showRows(props, values, after->atkType(), *record.curData.hero, *record.hisData.hero);
    }
};
LEGIONS_COMPONENT(UI_StrongFeedback_InlayUpgrade);

/// One side of a passive skill's change: its icon, name, description and level.
class SkillColumn final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Skill", skill_);
        f.field("SkillName", name_);
        f.field("SkillDesc", desc_);
        f.field("LevelRow", levelRow_);
        f.field("LevelCaption", levelCaption_);
        f.field("SkillLevel", level_);
    }

    // Called for the same slot on the hero before and after, so each column depends on its own
    // snapshot alone and an empty slot on one side does not disturb the other.
    void Show(const HeroState& hero, uint8_t slot) {
        const cs_hero_passively_skill& passive = hero.getHeroPassivelySkill(slot);
        skill_->Init(passive.skill_id, false, passive.skill_level);
        // An id of 0 means that the slot holds no skill and is not looked up. An id without a row,
        // or a level without one, ends in the same way: the level row is hidden and the texts for
        // an empty slot appear.
        const g_hero_skill* row = passive.skill_id == 0 ? nullptr : g_hero_skill_k.find(passive.skill_id);
        const g_hero_skill_level* level =
            row ? HeroState::heroSkillLevelStat(passive.skill_id, passive.skill_level) : nullptr;
        levelRow_->setActive(level != nullptr);
        if (!level) {
            name_->setTranslateText("ui_passively_skill_empty");
            desc_->setText(StringUtil::ToLocal("ui_srongFeedback_playerSkillExchange_desc_empty"));
            return;
        }
        name_->setTranslateText(row->name);
        // The description needs both the skill's row and its level's row, which is why it is
        // written only after the check on the level; a level row is looked up only when the
        // skill's row exists.
        desc_->setText(HeroUtil::GetSkillDesc(hero.hero_id(), *row, *level, true));
        // Past five the level reads as a grade, which names itself.
        levelCaption_->setActive(passive.skill_level <= 5);
        // Level 5 shows the number 5 beside its caption; level 6 shows the text of ui_skillgrade_6
        // with the caption hidden. This limit and the caption's condition must change together.
        if (passive.skill_level <= 5)
            level_->setText(static_cast<int>(passive.skill_level));
        else
            level_->setText(StringUtil::ToLocal("ui_skillgrade_" + std::to_string(passive.skill_level)));
    }

private:
    Ref<UIHeroSkill> skill_;
    Ref<UIText> name_, desc_, level_;
    Ref<Node> levelRow_, levelCaption_;
};
LEGIONS_COMPONENT(SkillColumn);

/// A passive skill raised or replaced: the slot before and after.
class UI_StrongFeedback_PlayerSkillLvUp final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Before", before_);
        f.field("After", after_);
    }

    // The slot is the same on both sides, so a replaced skill shows as two different skills and a
    // raised one as the same skill at two levels.
    void Fill(const HeroSkillLvUp& record) {
        before_->Show(*record.hisData, record.slot);
        after_->Show(*record.curData, record.slot);
    }

private:
    Ref<SkillColumn> before_, after_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_PlayerSkillLvUp);

/// A mount's stage gained, with the one property that it gives.
class UI_StrongFeedback_MountBreak final : public Component {
public:
    void describe(Fields& f) override {
        f.field("MountName", name_);
        f.field("Before", before_);
        f.field("After", after_);
        f.field("Attr", attr_);
    }

    // The record's curData must be set; OnOpenMount checks that before the view is created.
    void Fill(const MountLvUp& record) {
        const MountState& after = *record.curData;
        // Without an earlier mount the later one fills both sides, so the stages and the
        // property's values read as equal.
        const MountState& before = record.hisData ? *record.hisData : after;
        name_->setTranslateText(after.Stat().name);
        before_->setText(static_cast<int>(before.Stage()));
        after_->setText(static_cast<int>(after.Stage()));
        // A mount has no kind of attack: its attack is named plainly.
        attr_->CreateAttr(after.PropType(), before.PropValue(), after.PropValue(), E_g_hero_atk_type::atk);
    }

private:
    Ref<UIText> name_, before_, after_;
    Ref<UI_BattleAttr> attr_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_MountBreak);

/// A star stage gained: the properties that the stars raised, and the inlay levels they opened.
class UI_StrongFeedback_StarUp final : public ItemGainBody {
public:
    void describe(Fields& f) override {
        // The base binds the icon, name, numbers and rows that Fill uses through the inherited
        // helpers; the inlay fields are added to them.
        ItemGainBody::describe(f);
        f.field("InlayRow", inlayRow_);
        f.field("InlayValue", inlayValue_);
        f.field("InlayGain", inlayGain_);
    }

    void Fill(const StarUpUpgrade& record) {
        const EquipPtr& after = record.curData.equip;
        if (!after) return;
        const EquipPtr& before = record.hisData.equip ? record.hisData.equip : after;
        // The stage numbers and the star values both come from these two rows, which belong to the
        // piece before and after.
        const g_hero_equip_add_star& was = before->NowStarState();
        const g_hero_equip_add_star& now = after->NowStarState();
        showNumbers(was.stage, now.stage);
        showItem(E_g_reward_type::hero_equip, after->id());
        std::vector<E_g_battle_prop> props;
        std::vector<float> values;
        // Values are paired by position and named by the new row's types, so this relies on both
        // rows keeping the same property in the same place.
        const std::tuple<uint8_t, float, float> pairs[]{{now.prop0_type, was.prop0_value, now.prop0_value},
                                                        {now.prop1_type, was.prop1_value, now.prop1_value},
                                                        {now.prop2_type, was.prop2_value, now.prop2_value}};
        for (const auto& [type, valueBefore, valueAfter] : pairs) {
            // Only a property that the stars raised gets a row: 10 to 15 is kept, 10 to 10 is
            // dropped. Both vectors are filled after this test, so they stay in step.
            if (valueAfter <= valueBefore) continue;
            props.push_back(E_g_battle_prop{type});
            // The star values only decide whether a row appears. The value handed on is the old
            // piece's whole amount of the property, whatever its source.
            values.push_back(before->propertyDict().valueOr0(E_g_battle_prop{type}));
        }
        showRows(props, values, after->atkType(), *record.curData.hero, *record.hisData.hero);
        // The inlay row is switched on only when the limit rose. From 3 to 5 it shows 3 and "+2";
        // when the limit is unchanged the row keeps the state its template gave it.
        if (record.hisInlayLv >= record.curInlayLv) return;
        inlayRow_->setActive(true);
        inlayValue_->setText(static_cast<int>(record.hisInlayLv));
        inlayGain_->setText("+" + std::to_string(record.curInlayLv - record.hisInlayLv));
    }

private:
    Ref<Node> inlayRow_;
    Ref<UIText> inlayValue_, inlayGain_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_StarUp);

/// One property of a piece that changed: its name and by how much.
class UI_StrongFeedback_Property final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PropName", name_);
        f.field("PropValue", value_);
    }

    void Show(E_g_battle_prop prop, float difference) {
        name_->setTranslateText(g_battle_prop_k.at(prop).local_text);
        value_->setText(formatFloat(difference));
    }

private:
    Ref<UIText> name_, value_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_Property);

/// One intensified piece: its icon, its levels gained and the properties that changed.
class UI_StrongFeedback_EquipCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemIcon", icon_);
        f.field("LevelGain", gain_);
        f.field("Props", props_);
        f.field("Prop", prop_);
    }

    // Fill of the quick intensify body passes only pieces whose level rose, which is why the gain
    // can carry a fixed plus sign: level 10 to 13 reads "+3".
    void Show(const HeroEquipState& before, const HeroEquipState& after) {
        icon_->InitByHeroEquip(after.id());
        gain_->setText("+" + std::to_string(after.level() - before.level()));
        // The walk follows the properties of the piece as it is now, and one that is new to the
        // piece counts from 0. A value of 120 that was 100 gives a row of 20, and an unchanged
        // value gives none.
        for (const auto& [prop, value] : after.propertyDict()) {
            const float difference = value - before.propertyDict().valueOr0(prop);
            if (difference != 0) ObjectUtil::CopyToCurrent(*props_, *prop_).Show(prop, difference);
        }
    }

private:
    Ref<UIItem> icon_;
    Ref<UIText> gain_;
    Ref<Node> props_;
    Ref<UI_StrongFeedback_Property> prop_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_EquipCell);

/// Several pieces intensified at once: a cell for each piece whose level rose.
class UI_StrongFeedback_EquipQuickIntensify final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Grid", grid_);
        f.field("Cell", cell_);
    }

    void Fill(const EquipQuickIntensify& record) {
        for (const auto& [slot, after] : record.curData.equips) {
            const auto before = record.hisData.equips.find(slot);
            // Pieces are matched by slot. A slot that was empty before is skipped, as there is no
            // earlier level to compare with, and so is a piece whose level did not rise.
            if (before == record.hisData.equips.end() || after->level() <= before->second->level()) continue;
            ObjectUtil::CopyToCurrent(*grid_, *cell_).Show(*before->second, *after);
        }
    }

private:
    Ref<Node> grid_;
    Ref<UI_StrongFeedback_EquipCell> cell_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_EquipQuickIntensify);

/// A level of mastery reached: each property of the new level beside its value at the level before.
class UI_StrongFeedback_EquipMastery final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Title", title_);
        f.field("Attr", attr_);
    }

    void Fill(const EquipMastery& record) {
        showTitle(record.type, record.curLevel);
        const HeroState& hero = *record.state;
        // The earlier level may have no row in the table; buffsOf then gives no buffs, and each
        // property below starts from 0.
        const std::vector<Entry> before = entries(record, buffsOf(g_hero_mastery_k.find(record.type, record.hisLevel)));
        // The new level's properties decide the rows, so one that only the earlier level gave is
        // not listed. The new row comes from the live hero that the record holds, the earlier one
        // from the level in the record.
        for (const Entry& after : entries(record, buffsOf(hero.GetCurMasteryStat(record.type)))) {
            const auto earlier = std::ranges::find(before, after.prop, &Entry::prop);
            const float was = earlier == before.end() ? 0 : earlier->value;
            attr_->CreateAttr(after.prop, was, after.value, hero.atkType());
        }
    }

private:
    using Buff = EquipMastery::Buff;
    // The value is the hero's total from this kind of mastery at the level in question, not the
    // bare number in that level's row.
    struct Entry {
        E_g_battle_prop prop;
        float value;
    };

    static const char* nameKey(E_g_hero_mastery_type type) {
        switch (type) {
            using enum E_g_hero_mastery_type;
            case equip_levelup: return "ui_hero_equip_intensify";
            case equip_inlay: return "ui_hero_equip_inlay";
            case magic_weapon_levelup: return "ui_hero_treasure_promote";
            case magic_weapon_upgrade: return "ui_hero_treasure_break";
        }
        // Reached only by a type outside the four above. showTitle takes the null as a sign to
        // leave the title as the template has it.
        return nullptr;
    }

    void showTitle(E_g_hero_mastery_type type, uint8_t level) {
        const char* key = nameKey(type);
        if (!key) return;
        // The string below is already localized and carries colour tags, so translation is turned
        // off before it is set.
        title_->setTranslate(false);
        title_->setText(StringUtil::ToLocal("ui_hero_equip_promote_mastery_level", StringUtil::ToLocal(key),
                                            "<color=#ffffff>" + std::to_string(level) + "</color>"));
    }

    /// The row's values paired with the properties of its type; none without a row.
    static std::vector<Buff> buffsOf(const g_hero_mastery* row) {
        if (!row) return {};
        // The property types are stored once for each kind of mastery and the values in each
        // level's row, so the two are joined by position here.
        const g_hero_mastery_type& kind = g_hero_mastery_type_k.at(row->type);
        const std::pair<uint8_t, float> pairs[]{{kind.prop0_type, row->prop0_value},
                                                {kind.prop1_type, row->prop1_value},
                                                {kind.prop2_type, row->prop2_value},
                                                {kind.prop3_type, row->prop3_value}};
        std::vector<Buff> buffs;
        for (const auto& [type, value] : pairs) {
            // A type of 0 marks an unused place, and a value of 0 would only add an empty row;
            // both are dropped.
            if (type != 0 && value != 0) buffs.push_back({E_g_battle_prop{type}, value});
        }
        return buffs;
    }

    /// What the hero has of each buff's property with that level's value in place of the current level's.
    static std::vector<Entry> entries(const EquipMastery& record, const std::vector<Buff>& buffs) {
        // This total already contains the current level's buffs, so they have to be taken out
        // again before another level's can be put in.
        const PropertyMap mastery = record.state->getHeroMasteryPropertyOfType(record.type);
        // Level 0 has no buffs to take out, so the table is not asked for it.
        const std::vector<Buff> current =
            record.curLevel == 0 ? std::vector<Buff>{} : buffsOf(g_hero_mastery_k.find(record.type, record.curLevel));
        std::vector<Entry> result;
        for (const Buff& buff : buffs) {
            const auto now = std::ranges::find(current, buff.prop, &Buff::prop);
            const float d = now == current.end() ? 0 : now->value;
            // With a total of 100, of which the current level gives 60, a level that gives 40
            // yields 100 + 40 - 60 = 80. For the current level itself the two parts cancel and the
            // total of 100 stays, so the row runs from 80 to 100.
            result.push_back({buff.prop, mastery.valueOr0(buff.prop) + buff.value - d});
        }
        return result;
    }

    Ref<UIText> title_;
    Ref<UI_BattleAttr> attr_;
};
LEGIONS_COMPONENT(UI_StrongFeedback_EquipMastery);

/// The popup: a title that plays, then the body that appears, then the button that closes it.
class UI_StrongFeedbackWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("TitleContainer", titleContainer_);
        f.field("BodyContainer", bodyContainer_);
        f.field("CloseBtn", closeBtn_);
        f.field("HintText", hintText_);
        f.field("HintArrow", hintArrow_);
        // The handlers share one name and differ in the record they take, so the type of the
        // record passed on opening picks the view. A new record type needs its own handler
        // registered here.
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenHeroUpgrade);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenHeroBreak);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenTreasureUpgrade);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenTreasureBreak);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenInlayUpgrade);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenEquipMastery);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenStarUp);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenSkill);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenMount);
        f.method("OnOpen", &UI_StrongFeedbackWindow::OnOpenQuickIntensify);
        f.method("OnButtonClose", &UI_StrongFeedbackWindow::OnButtonClose);
    }

    void onCreate() override {
        // Both tweens repeat without end and reverse on each pass: the hint fades to opaque black
        // and back, one second each way, and the arrow dips by 5 and returns, half a second each
        // way.
        tweenColor(*hintText_, Color{0, 0, 0, 1}, 1).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
        const Vec3 from = hintArrow_->localPosition();
        tweenLocalPosition(*hintArrow_, from - Vec3{0, 5, 0}, 0.5f).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
    }

private:
    template <class Body, class Record>
    void show(const std::string& viewName, const Record& record) {
        // The title is optional, and startShow copes with a null one. The body is not: without it
        // nothing is filled and the sequence does not start.
        Node* title = create(kTitleFolder + viewName, *titleContainer_);
        Node* body = create(kBodyFolder + viewName, *bodyContainer_);
        if (!body) return;
        // The template must carry the component that the caller named as Body. It is filled while
        // still inactive, so its placeholder texts are not seen.
        body->get<Body>().Fill(record);
        startShow(title, *body);
    }

    void OnOpenHeroUpgrade(const HeroUpgrade& record) { show<UI_StrongFeedback_HeroUpgrade>("HeroUpgrade", record); }
    void OnOpenHeroBreak(const HeroBreak& record) { show<UI_StrongFeedback_HeroBreak>("HeroBreak", record); }

    void OnOpenTreasureUpgrade(const TreasureUpgrade& record) {
        show<UI_StrongFeedback_TreasureUpgrade>("TreasureUpgrade", record);
    }
    void OnOpenTreasureBreak(const TreasureBreak& record) {
        show<UI_StrongFeedback_TreasureBreak>("TreasureBreak", record);
    }
    void OnOpenInlayUpgrade(const InlayUpgrade& record) {
        show<UI_StrongFeedback_InlayUpgrade>("InlayUpgrade", record);
    }

    void OnOpenEquipMastery(const EquipMastery& record) {
        show<UI_StrongFeedback_EquipMastery>("EquipMastery", record);
    }

    // The view is called StarUpgrade although the body's component is named StarUp; the string has
    // to match the template files, not the class.
    void OnOpenStarUp(const StarUpUpgrade& record) { show<UI_StrongFeedback_StarUp>("StarUpgrade", record); }

    void OnOpenSkill(const HeroSkillLvUp& record) {
        show<UI_StrongFeedback_PlayerSkillLvUp>("PlayerSkillLvUp", record);
    }
    void OnOpenMount(const MountLvUp& record) {
        // Checked here because the body's Fill dereferences the later mount at once.
        if (record.curData) show<UI_StrongFeedback_MountBreak>("MountBreak", record);
    }

    void OnOpenQuickIntensify(const EquipQuickIntensify& record) {
        show<UI_StrongFeedback_EquipQuickIntensify>("EquipQuickIntensify", record);
    }

    void OnButtonClose() { UIWindowMgr::close(); }

    /// Hidden until the show sequence reveals it.
    static Node* create(const std::string& path, Node& container) {
        const auto source = AssetBundleMgr::Load<Template>(path);
        if (!source) return nullptr;
        Node& view = source->instantiate(&container);
        // The new view waits inactive under its container; startShow activates the title, and the
        // body either at once or when the title's animation ends.
        view.setActive(false);
        return &view;
    }

    // Gives the title's two pictures their natural size once their images arrive. A title without
    // one of these nodes, or a node without a loader or an image, is passed over.
    static void sizePicturesWhenLoaded(Node& title) {
        for (const char* name : {"Icon", "Title"}) {
            const Ref<Node> picture = title.findDescendant(name);
            if (!picture) continue;
            const Ref<ResourceLoader> loader = picture->find<ResourceLoader>();
            const Ref<Image> image = picture->find<Image>();
            if (!loader || !image) continue;
            // The load may finish after the popup has closed, so the handler holds a Ref and tests
            // it before touching the image.
            loader->OnLoadDone.subscribe(image.get(), [image] {
                if (image) image->setNativeSize();
            });
        }
    }

    void startShow(Node* title, Node& body) {
        // The button stays hidden until revealClose, so the popup cannot be closed by it in the
        // middle of the sequence.
        closeBtn_->setActive(false);
        const Ref<Animator> titleAnimator = title ? title->find<Animator>() : nullptr;
        // A title that does not play shows at once, and so do the body and its container, which it would have waited
        // for.
        if (!titleAnimator) {
            if (title) title->setActive(true);
            body.setActive(true);
            // The animated path starts the container at scale 0 and leaves its growth to the
            // animator. Nothing plays here, so the full scale is set directly.
            bodyContainer_->setLocalScale(Vec3{1});
            bodyContainer_->setActive(true);
            return revealClose();
        }
        sizePicturesWhenLoaded(*title);
        // The handlers are attached before the title is activated, so that the end of its
        // animation finds them in place. The body is held as a Ref because this runs later, when
        // the node may be gone.
        title->get<UI_AnimatorEvent>().event_AnimationShowEnd.subscribe(this, [this, body = Ref<Node>(body)] {
            if (!body) return;
            body->setActive(true);
            // The container starts from nothing before it is activated, so it does not flash at
            // full size ahead of its own animation.
            bodyContainer_->setLocalScale(Vec3{0});
            bodyContainer_->get<Animator>().setEnabled(true);
            bodyContainer_->setActive(true);
        });
        // Second link of the chain: the container's animation starts only from the handler above,
        // and its end brings up the close button.
        bodyContainer_->get<UI_AnimatorEvent>().event_AnimationShowEnd.subscribe(this, [this] { revealClose(); });
        titleAnimator->setEnabled(true);
        title->setActive(true);
    }

    void revealClose() {
        // The loot's name, at which the guides that follow a growth step point to close the popup.
        closeBtn_->setName(forceGuide::getName_Loot_OKBtn());
        closeBtn_->setActive(true);
    }

    Ref<Node> titleContainer_, bodyContainer_, closeBtn_, hintArrow_;
    Ref<Label> hintText_;
};
// This is the name by which callers open the popup through UIWindowMgr; changing it here means
// changing it in each of those calls.
const ComponentName windowName("UI_StrongFeedback", &componentTypeOf<UI_StrongFeedbackWindow>);

}  // namespace
}  // namespace legions
