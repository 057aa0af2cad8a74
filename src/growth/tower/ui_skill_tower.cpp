// "UI_Skill_Tower": the tower's skills on a square grid that grows from its centre, one ring a frame.

#include <map>
#include <set>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/ui_rect.h"
#include "growth/tower/skill_tower_layout.h"
#include "growth/tower/tower_windows_data.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/skill_tower.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/sprite_gray.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::skill_tower, "UI_Skill_Tower");

SkillTower& tower() {
    return PlayerState::current().feature<SkillTower>();
}

/// The skills that the player's heroes could teach the tower: normal skills of heroes that may be given up, and the
/// monster classes of the monster cards held. Made once for all cells, since every cell asks about every hero.
struct TeachableSkills {
    // Skill ids found on heroes that may be given up; empty positions (0) are left out.
    std::set<uint32_t> skills;
    std::set<uint16_t> cardIds;

    // The snapshot is not updated afterwards, so a new one is needed once heroes change. Monster
    // cards are noted before the protection test, so a protected monster card still counts in
    // cardIds, while its passive skills don't reach skills.
    TeachableSkills() {
        for (const auto& [guid, hero] : PlayerState::current().feature<HeroRoster>().heroStates()) {
            if (hero->type() == E_g_hero_type::monster) cardIds.insert(hero->hero_id());
            if (hero->isProtect() || !hero->growth<HeroTraining>().CanBeDestroy()) continue;
            // Every position, the last page's sky-eye place included.
            for (const cs_hero_passively_skill& held : hero->PassiveSkills()) {
                if (held.skill_id != 0) skills.insert(held.skill_id);
            }
        }
    }

    // A monster skill is matched by card, not by skill id: class 3 needs the zhuque card or the
    // common card, which stands in for every class. Other skills need a hero that carries exactly
    // this id.
    bool holds(const g_hero_skill& skill) const {
        if (!HeroState::isMonsterSkill(skill.id)) return skills.contains(skill.id);
        const auto commonCard = TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_common_card_id);
        return cardIds.contains(tower_windows::monsterCardId(skill.skill_classify)) || cardIds.contains(commonCard);
    }
};

class UI_Skill_Tower_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("SkillIcon", skillIcon_);
        f.field("frame", frame_);
        f.field("plusObj", plusObj_);
        f.field("redDot", redDot_);
        f.field("lockObj", lockObj_);
        f.method("ClickBlock", &UI_Skill_Tower_Cell::ClickBlock);
    }

    // Must run before the cell is shown or tapped, since the other methods work from _skillID. The
    // snapshot is only used during the call and not kept.
    void Init(int x, int y, const TeachableSkills& teachable) {
        _indexX = x;
        _indexY = y;
        _index = UI_Skill_Tower_Tool::GetIndexWithXY(x, y);
        _skillID = UI_Skill_Tower_Tool::GetSkillIDWithXY(x, y);
        RefresItemState(teachable);
    }

    uint32_t skillId() const { return _skillID; }

    // Can be run again at any time: the three marks are cleared first and then set from the
    // current state. An empty place stops after the clearing, because the lookups below need a
    // real skill id.
    void RefresItemState(const TeachableSkills& teachable) {
        ResetToDefault();
        if (_skillID == 0) return;
        const bool held = teachable.holds(skillState());
        // The plus sign and the red dot exclude each other, as one needs the skill not learned and
        // the other learned. Monster skills never get the plus, since tapping one that isn't
        // learned leads to its formula, not to the import window.
        plusObj_->setActive(!HeroSkill().IsMonsterCard() && held && !ownSkill() && SkillUnlock());
        // Marks a learned skill that can still be raised: at level 3 of 5 with a matching hero
        // held the dot shows, at 5 of 5 it doesn't.
        redDot_->setActive(SkillUnlock() && SkillLevel() < HeroUtil::GetSkillMaxLevel(_skillID) && held && ownSkill());
        lockObj_->setActive(!SkillUnlock());
        InitIconAndBorder();
        // A learned skill, and a beast's not learned, open the tower's popup of it, once there is one.
        tapIfItLeads(node(),
                     !SkillUnlock() || (!ownSkill() && !isMonsterCard()) || tower_windows::openTowerSkillDesc.filled());
    }

    /// After a successful import from this cell.
    void cancelItemGray() {
        tower().unlockItem.raise();
        // A new snapshot is taken because the import may have used up a hero that an older one
        // would still count.
        RefresItemState(TeachableSkills());
    }

    // The order of the tests decides the outcome: empty place, locked, monster skill not learned,
    // other skill not learned, learned. Each later case relies on the earlier ones having
    // returned, so the last line is reached only by an unlocked, learned skill.
    void ClickBlock() {
        if (_skillID == 0) return;
        if (!SkillUnlock()) return UIDlgMgr::showMessage("ui_skill_tower_item_lock", true, {int{SkillUnlockLevel()}});
        if (isMonsterCard() && !ownSkill()) {
            UIDlgMgr::showMessage("ui_skill_tower_monster_formula_dontmeet");
            return tower_windows::openTowerSkillDesc(skillState(), false, true);
        }
        if (!ownSkill()) {
            tower_windows::TransferData data;
            data._iEType = tower_windows::IEType::Import;
            data.towerSkillID = _skillID;
            // The import window runs this after ClickBlock has returned, so the callback carries
            // its own handle to the cell instead of a bare this.
            data._cancelItemGray = [self = keep(this)] { self->cancelItemGray(); };
            return UIWindowMgr::open("UI_Skill_Tower_Import_Export", data);
        }
        tower_windows::openTowerSkillDesc(skillState(), true, false);
    }

private:
    const g_hero_skill& skillState() const { return HeroState::heroSkillStat(_skillID); }
    bool ownSkill() const { return tower().SkillIsTaught(_skillID); }
    bool isMonsterCard() const { return HeroState::isMonsterSkill(_skillID); }
    // Needs an entry for _skillID in the tower's dictionary, so callers rule out 0 first.
    const TowerHeroSkill& HeroSkill() const { return *tower().SkillDic().at(_skillID); }
    uint8_t SkillLevel() const { return HeroSkill().Level(); }

    // Rarities 3 to 6 map to four consecutive function ids starting at skill_tower: rarity 3 gives
    // skill_tower itself, rarity 5 gives skill_tower + 2. The enum must keep those four in a row.
    // Another rarity yields level 0.
    uint8_t SkillUnlockLevel() const {
        const uint8_t rarity = skillState().rarity;
        if (rarity < 3 || rarity > 6) return 0;
        return FuncUtil::GetUnlockPlayerLevel(
            static_cast<E_g_function>(static_cast<int>(E_g_function::skill_tower) + rarity - 3));
    }

    bool SkillUnlock() const { return _skillID != 0 && PlayerState::current().isEnoughPlayerLevel(SkillUnlockLevel()); }

    void ResetToDefault() {
        plusObj_->setActive(false);
        redDot_->setActive(false);
        lockObj_->setActive(false);
    }

    void InitIconAndBorder() {
        const g_hero_skill& skill = skillState();
        skillIcon_->setSprite(Sprite::named(skill.icon));
        const bool learned = ownSkill();
        SpriteGray::SetGray(*skillIcon_, !learned);
        // The colour is reset because the monster branch below darkens it, and the same cell is
        // drawn again once its skill is learned.
        frame_->setColor(Color{1, 1, 1, 1});
        if (learned) {
            // The top level is recognised by the missing table row for the next one: a skill at
            // level 5 is at the top when there is no row for level 6.
            const bool top = HeroState::heroSkillLevelStat(_skillID, SkillLevel() + 1) == nullptr;
            // Learned frames are numbered from rarity 3 as 1: rarity 5 gives
            // "skill_tower_cell_frame_3", and "skill_tower_cell_frame_3_l" at the top level.
            frame_->setSprite(
                Sprite::named(fmt::format("skill_tower_cell_frame_{}{}", skill.rarity - 2, top ? "_l" : "")));
        } else if (HeroSkill().IsMonsterCard()) {
            frame_->setSprite(Sprite::named("skill_tower_cell_frame_4"));
            frame_->setColor(Color{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1});
        } else {
            frame_->setSprite(Sprite::named("skill_tower_cell_frame_0"));
        }
        // Follows the sprite change, since the size is taken from the sprite now set.
        frame_->setNativeSize();
    }

    Ref<Image> skillIcon_, frame_;
    Ref<Node> plusObj_, redDot_, lockObj_;
    int _indexX = 0, _indexY = 0;
    uint32_t _skillID = 0;
    uint32_t _index = 0;
};
LEGIONS_COMPONENT(UI_Skill_Tower_Cell);

/// The frame's counter of learned skills, and the way to the resolve window.
class UI_Skill_Tower_Com_Style final : public Component {
public:
    void describe(Fields& f) override {
        f.field("CollectNum", collectNum_);
        f.method("ResolveClick", &UI_Skill_Tower_Com_Style::ResolveClick);
    }

private:
    void onStart() override {
        // The changed skill's id is ignored, as both numbers are read from the tower again.
        // InitCount is also called once directly, because the event only reports later changes.
        tower().SkillUpdateEvent.subscribe(this, [this](uint32_t) { InitCount(); });
        InitCount();
    }

    void InitCount() {
        collectNum_->setText(fmt::format("{}/{}", tower().GetSkillUnlockNum(), tower().GetSkillAllNum()));
    }

    void ResolveClick() { UIWindowMgr::open("UI_Skill_Tower_Resolve", tower_windows::ResolveOption()); }

    Ref<UIText> collectNum_;
};
LEGIONS_COMPONENT(UI_Skill_Tower_Com_Style);

// Builds the cells over several frames and then keeps them current through cells_, which finds a
// cell by its skill. Tower events refresh or tap a single cell, while a return to the foreground
// refreshes them all. A skill whose ring isn't built yet has no entry, so events for it do
// nothing; its cell reads the current state when it is made.
class UI_Skill_Tower final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Grid", grid_);
        f.field("parent", parent_);
        f.field("cell", cell_);
        f.field("Slider", slider_);
        f.field("View", view_);
        f.method("OnForeground", &UI_Skill_Tower::OnForeground);
    }

    /// The ring reached so far; the grid is complete once it is past the last.
    bool isComplete() const { return building_.isDone(); }

private:
    void onStart() override {
        tower().ItemClick.subscribe(this, &UI_Skill_Tower::FormulaClickItem);
        tower().SkillUpdateEvent.subscribe(this, &UI_Skill_Tower::RefreshCellPlusState);
        building_ = start(buildRings());
        // The slider gets its value before the subscription, so zoom is called by hand for the
        // first layout.
        slider_->setValue(0.5f);
        zoom(0.5f);
        slider_->onValueChanged.subscribe(this, &UI_Skill_Tower::zoom);
    }

    /// The view stays on the same place of the grid; it opens on the centre.
    void zoom(float value) {
        // Maps the slider to a scale from 0.507 at 0 to 1 at 1; the opening value 0.5 gives
        // 0.7535.
        const auto scale = static_cast<float>(static_cast<double>(value) * 0.493 + 0.507);
        // The position is read before the content is resized and put back afterwards, because it
        // is relative to the content's size. On the first call opened_ is still false, so the
        // centre is used.
        const Vec2 place = std::exchange(opened_, true) ? view_->normalizedPosition() : Vec2{0.5f, 0.5f};
        grid_->node().setLocalScale({scale, scale, 0});
        view_->content().setSize(grid_->size() * scale);
        view_->setNormalizedPosition(AxisX, place.x);
        view_->setNormalizedPosition(AxisY, place.y);
    }

    Routine buildRings() {
        // With a length of 21 the centre is 10, and rings 1 to 10 reach places 0 to 20. The rings
        // are counted along x alone, so both lengths are taken to be equal.
        const int centreX = (UI_Skill_Tower_Tool::XLength() - 1) / 2;
        const int centreY = (UI_Skill_Tower_Tool::YLength() - 1) / 2;
        const TeachableSkills first;
        createCell(centreX, centreY, first);
        for (int ring = 1; ring <= centreX; ++ring) {
            // Taken anew for each ring, since frames pass in between and the heroes may change
            // meanwhile.
            const TeachableSkills teachable;
            // Walks the whole square, not just its rim: ring 1 visits 9 places, ring 2 visits 25.
            // The lookup in cells_ skips skills already placed. Empty places give 0, which is
            // never a key, and createCell turns them away.
            for (int i = -ring; i <= ring; ++i) {
                for (int j = -ring; j <= ring; ++j) {
                    if (!cells_.contains(UI_Skill_Tower_Tool::GetSkillIDWithXY(centreX + i, centreY + j)))
                        createCell(centreX + i, centreY + j, teachable);
                }
            }
            // Spreads the cost of making cells over frames, so the window can show while the outer
            // rings are still missing.
            co_await nextFrame();
        }
    }

    void createCell(int x, int y, const TeachableSkills& teachable) {
        const uint32_t skillId = UI_Skill_Tower_Tool::GetSkillIDWithXY(x, y);
        if (skillId == 0) return;
        Node& made = addCell(*parent_, cell_->node());
        // The axes are swapped: y sets the horizontal position and x the vertical one. Place (1,
        // 2) lands at (371.5, -290.65).
        UiRect::of(made).setAnchoredPosition(
            {static_cast<float>(y * 92.5 + 186.5), static_cast<float>(x * -92.1 - 198.55)});
        auto& cell = made.get<UI_Skill_Tower_Cell>();
        cell.Init(x, y, teachable);
        made.setName(fmt::format("Skill_CEll-{}-{}", x, y));
        cells_.try_emplace(skillId, cell);
    }

    void RefreshCellPlusState(uint32_t skillId) {
        // The handle is tested as well as the entry, since an entry may hold an empty one.
        if (const auto found = cells_.find(skillId); found != cells_.end() && found->second)
            found->second->RefresItemState(TeachableSkills());
    }

    // Lets a skill's icon elsewhere, such as in a formula, act as a tap on its cell, with all the
    // tests of ClickBlock.
    void FormulaClickItem(uint32_t skillId) {
        if (const auto found = cells_.find(skillId); found != cells_.end() && found->second)
            found->second->ClickBlock();
    }

    /// Heroes may have been spent or changed in a window above.
    void OnForeground() {
        // One snapshot serves all cells, so the roster is walked once rather than once per cell.
        const TeachableSkills teachable;
        for (const auto& [skillId, cell] : cells_) {
            if (cell) cell->RefresItemState(teachable);
        }
    }

    Ref<UiRect> grid_;
    Ref<Node> parent_;
    Ref<UI_Skill_Tower_Cell> cell_;
    Ref<Slider> slider_;
    Ref<ScrollView> view_;
    bool opened_ = false;
    /// The cells of this window by skill: a skill placed twice gets the place reached first.
    std::map<uint32_t, Ref<UI_Skill_Tower_Cell>> cells_;
    RoutineHandle building_;
};
LEGIONS_COMPONENT(UI_Skill_Tower);

}  // namespace
}  // namespace legions
