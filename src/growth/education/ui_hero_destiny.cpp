/*
 * Builds a hero's destiny page: the slots, the cost of the next roll and the two buttons that
 * roll. Rebuild discards the slot views and makes them again from heroState, so a slot shows the
 * hero's data and not the last click. A click on a switch goes through ChangeVlaue to the page's
 * lock and on to HeroDestiny; the slot is marked as locked when showLock replays the entry. A roll
 * passes GraspeBtn and guardTopGrade before it is sent. The fields trigger and trigger1 tell the
 * next rebuild which animation to play.
 */
#include <algorithm>
#include <map>

#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "heroes/growth/hero_destiny.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"
#include "player/items/item_needs.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {
namespace {

const HeroTabPage page(HeroPageHost::educate, E_g_function::hero_destiny);

// An unlocked destiny of this grade makes guardTopGrade ask before a roll.
constexpr uint8_t kTopGrade = idOf(E_g_hero_destiny_pool_type::veryHigh);

int globalInt(E_g_global_var id) {
    return TableUtil::GetGlobalVarInt(id);
}

/// Pool group to grade, for the hero's stage and rarity.
std::map<uint16_t, uint8_t> gradesOf(const HeroState& hero) {
    std::map<uint16_t, uint8_t> grades;
    for (const g_hero_destiny_condition& row : g_hero_destiny_condition_k) {
        // Should two matching rows name the same pool group, the later one in the table wins.
        if (row.stage == hero.stage() && row.rarity == hero.rarity()) grades[row.pool_group] = row.pool_type;
    }
    return grades;
}

/// The grade of a destiny's value; none when no pool of the hero's holds it.
std::optional<uint8_t> gradeOf(const cs_hero_destiny& entry, const std::map<uint16_t, uint8_t>& grades) {
    for (const g_hero_destiny_pool& row : g_hero_destiny_pool_k) {
        // Both limits belong to the range: with limits 10 and 20 a value of 20 is held and 21 is
        // not. A range that fits but whose group is not among the hero's grades does not end the
        // search, since a later row may fit too.
        if (row.prop != entry.prop || entry.value < row.lower_limit || entry.value > row.upper_limit) continue;
        if (const auto grade = grades.find(row.group); grade != grades.end()) return grade->second;
    }
    return std::nullopt;
}

class UI_HeroDestiny;

/// One destiny slot: its property and value, or the level that opens it, and the switch that locks it.
class UI_DestinyShow final : public Component {
public:
    // The property held by the slot; 0 until Fill runs, which ChangeVlaue takes as nothing to
    // lock.
    uint8_t DestinyId = 0;
    // True once the page has shown this slot as locked; itemCount counts these to price the next
    // roll.
    bool Part = false;

    void describe(Fields& f) override {
        f.field("Switch", switch_);
        f.field("Anim", animator_);
        f.field("SlotImage", slotImage_);
        f.field("GradeName", gradeName_);
        f.field("PropName", propName_);
        f.field("Value", value_);
        f.field("UnlockLevel", unlockLevel_);
        f.field("LockText", lockText_);
        f.field("LockImage", lockImage_);
        f.field("PropRow", propRow_);
        f.field("UnlockRow", unlockRow_);
    }

    void InitOpen(UI_HeroDestiny& owner, uint8_t position, bool owned);
    void InitClosed(uint8_t level);
    void Fill(const cs_hero_destiny& entry, const HeroState& hero, const std::map<uint16_t, uint8_t>& grades);
    /// Turns the switch as the page does, not as the player.
    void SetLockedByPage(bool locked);
    void PlayTrigger(const char* trigger) { animator_->setTrigger(trigger); }

private:
    void ChangeVlaue(bool on);
    void setBack(bool on);

    // Set by InitOpen alone, so it stays null on a closed slot and ChangeVlaue returns at once
    // there.
    UI_HeroDestiny* owner_ = nullptr;
    uint8_t position_ = 0;
    // Raised just for the length of the call in SetLockedByPage, so ChangeVlaue can tell the
    // page's change from the player's.
    bool fromPage_ = false;
    Ref<UIToggle> switch_;
    Ref<Animator> animator_;
    Ref<Node> lockImage_, propRow_, unlockRow_;
    Ref<Image> slotImage_;
    Ref<UIText> gradeName_, propName_, value_, unlockLevel_, lockText_;
};
LEGIONS_COMPONENT(UI_DestinyShow);

/// A hero's destiny: the slots that its level opens, each rolled by the server, some locked against the next roll.
class UI_HeroDestiny final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("Anchors", anchors_);
        f.field("Slot", slot_);
        f.field("ItemCell", itemCell_);
        f.field("Diamond", diamond_);
        f.field("BtnGraspe", btnGraspe_);
        f.field("BtnOneKey", btnOneKey_);
        f.field("StageTooLow", stageTooLow_);
        f.method("Graspe", &UI_HeroDestiny::Graspe);
        f.method("OneKeyGraspe", &UI_HeroDestiny::OneKeyGraspe);
    }

    /// What a slot's switch asks of the page.
    bool owned() const { return heroState->haveOwned(); }
    bool isLockedProp(uint8_t prop) const { return std::ranges::count(lockPropList, prop) != 0; }
    int unlockedSlots() const { return LockNumber; }
    // Called by a slot while its lock is replayed, after it has set Part, so that Cost already
    // counts that slot.
    void markLocked() {
        --LockNumber;
        Cost();
    }
    void lock(uint8_t prop, bool on, Answer answered) {
        // Kept until the hero's data comes back: showLock plays "2" on a newly locked property
        // only while this is set.
        trigger1 = on;
        heroState->growth<HeroDestiny>().LockDestiny(whileWaiting(std::move(answered)), prop, on);
    }

private:
    void Appear() override {
        // The list and the flag outlast a rebuild. Emptied here, they make locks that exist when
        // the page appears show without the "2" animation, as if they had been there before.
        lockPropList.clear();
        trigger1 = false;
        UI_HeroDetails_Base::Appear();
    }

    void OnUpdate() override { Rebuild(); }

    void Rebuild() {
        stageTooLow_->node().setActive(false);
        const bool own = owned();
        for (Node* control : {&*btnGraspe_, &*btnOneKey_, &itemCell_->node()}) control->setActive(own);
        diamond_->node().setActive(false);
        // The views are dropped together with the nodes under the anchors, because the index in
        // views_ must match the slot position of the views built next.
        views_.clear();
        for (const Ref<Node>& anchor : anchors_) ObjectUtil::Clear(*anchor, true);
        const int stage = globalInt(E_g_global_var::hero_destiny_unlock_stage_level);
        // Below the unlocking stage no slot is built and the controls go dark, including those
        // that ownership has just switched on.
        if (heroState->stage() < stage) {
            for (Node* control : {&*btnGraspe_, &*btnOneKey_, &itemCell_->node()}) control->setActive(false);
            stageTooLow_->node().setActive(true);
            stageTooLow_->format("ui_destiny_nostageLevel", stage);
            return;
        }
        realizeNumber = g_hero_level_k.at(heroState->level()).destiny_count;
        BuildSlots();
        Cost();
    }

    UI_DestinyShow& makeView(size_t anchor) {
        UI_DestinyShow& view = ObjectUtil::CopyToCurrent(*anchors_.at(anchor), *slot_);
        view.node().setLocalPosition(Vec3(0));
        return view;
    }

    void BuildSlots() {
        // Bounded by the anchors, since makeView looks up an anchor by position and a level may
        // open more slots than the page has places for.
        const size_t open = std::min<size_t>(realizeNumber, anchors_.size());
        for (size_t position = 0; position < open; ++position) {
            UI_DestinyShow& view = makeView(position);
            view.InitOpen(*this, static_cast<uint8_t>(position), owned());
            views_.push_back(view);
        }
        // Starts at the slots that the level opens; each locked entry replayed below takes one off
        // through markLocked. It must be set before that loop: with 3 slots and 1 locked entry it
        // ends at 2.
        LockNumber = realizeNumber;
        size_t next = open;
        uint8_t lastCount = realizeNumber;
        for (const g_hero_level& row : g_hero_level_k) {
            if (next >= anchors_.size()) break;
            // Finds the first level at which the count rises, one closed slot for each new count.
            // With 2 slots open and rows counting 2, 3, 3, 4, closed slots are made for the first
            // row with 3 and for the row with 4. This relies on the rows coming in order of level.
            if (row.destiny_count <= realizeNumber || row.destiny_count == lastCount) continue;
            lastCount = row.destiny_count;
            makeView(next++).InitClosed(row.level);
        }
        const auto grades = gradesOf(*heroState);
        for (const cs_hero_destiny& entry : heroState->destinyList()) {
            // An entry of a slot that is not open, or has no place, is left out rather than shown out of place.
            if (entry.position >= views_.size()) continue;
            UI_DestinyShow& view = *views_[entry.position];
            view.Fill(entry, *heroState, grades);
            showLock(view, entry);
        }
        // The roll's animation is used up by this build, so a later rebuild for another reason
        // does not play it again.
        trigger = false;
    }

    void showLock(UI_DestinyShow& view, const cs_hero_destiny& entry) {
        // Forgetting the property here lets a later lock of it count as new and play its animation
        // again. Trigger "3" goes to unlocked slots only, after a roll.
        if (!entry.is_lock) {
            std::erase(lockPropList, entry.prop);
            if (trigger) view.PlayTrigger("3");
            return;
        }
        // A property already in the list was locked at an earlier build, so it is neither added
        // twice nor animated again.
        if (!isLockedProp(entry.prop)) {
            if (trigger1) view.PlayTrigger("2");
            lockPropList.push_back(entry.prop);
        }
        // This does more than turn the switch: the change event reaches ChangeVlaue, which sets
        // Part, shows the lock image and calls markLocked.
        view.SetLockedByPage(true);
    }

    uint32_t itemCount() const {
        const auto locked = std::ranges::count_if(views_, [](const Ref<UI_DestinyShow>& view) { return view->Part; });
        uint32_t count = globalInt(E_g_global_var::hero_destiny_use_item_count);
        // The extra is looked up by the number of locked slots, not summed for each. If the base
        // is 5 and the row for 2 locks says 8, the roll needs 13. With no lock the table is not
        // asked, so it needs no row for 0.
        if (locked != 0) count += g_hero_destiny_consume_k.at(static_cast<uint8_t>(locked)).lock_need_count;
        return count;
    }

    // Runs at the end of Rebuild and again for each lock replayed, so the last run sees the full
    // set of locked slots.
    void Cost() {
        diamond_->node().setActive(false);
        const ItemNeed need(heroState->owner(), globalInt(E_g_global_var::hero_destiny_use_item_id), itemCount());
        itemCell_->InitByItem(need);
        const uint32_t stock = need.state ? need.state->count() : 0;
        // Cleared before the early return, so that an amount from an earlier shortage does not
        // stay behind when the stock suffices.
        diamond = 0;
        if (stock >= need.needCount) return;
        // Only the missing items are paid in diamonds: at 10 diamonds an item, a need of 5 and a
        // stock of 3 give 20.
        diamond = globalInt(E_g_global_var::hero_destiny_use_item_need_diamond_num) * (need.needCount - stock);
        diamond_->node().setActive(owned());
        diamond_->InitByRes(E_g_res_type::diamond, diamond);
    }

    void Graspe() { GraspeBtn(false); }
    void OneKeyGraspe() { GraspeBtn(true); }

    void GraspeBtn(bool oneKey) {
        using Can = HeroDestiny::E_CanComprehend;
        // The step may run after a dialog is answered, so it holds the page through keep(this)
        // instead of a bare pointer.
        const auto go = [self = keep(this), oneKey] { self->guardTopGrade(oneKey); };
        // A lack of diamonds may be paid in real ones, which the player is asked first.
        switch (const Can check = heroState->growth<HeroDestiny>().CanComprehend(false)) {
            case Can::OK:
            case Can::Error: return go();
            case Can::NotEnoughItemOrResource:
                // The price offered is the one that Cost worked out last, and go continues the
                // same path as a roll that lacks nothing.
                return UITools::TryCostByDiamondReal(go, DlgTypeWithIgnore::TianMing_diamondReal, E_g_res_type::diamond,
                                                     diamond);
            case Can::ChoosePropInLockList:
            case Can::PropOverflowLimit: return tell(Refusal(destinyWords, check));
        }
    }

    bool hasTopGrade() const {
        const auto grades = gradesOf(*heroState);
        return std::ranges::any_of(heroState->destinyList(), [&](const cs_hero_destiny& entry) {
            // Locked entries are passed over, as the next roll does not touch them. An entry
            // without a grade compares unequal to kTopGrade and so never triggers the question.
            return !entry.is_lock && gradeOf(entry, grades) == kTopGrade;
        });
    }

    void guardTopGrade(bool oneKey) {
        // Both kinds of roll meet here. The one-key roll still asks its own question afterwards,
        // so with a top grade at stake the player answers twice.
        const auto roll = [self = keep(this), oneKey] { oneKey ? self->askOneKey() : self->comprehend(); };
        if (!hasTopGrade()) return roll();
        UIDlgMgr::messageBoxYN(
            [roll](bool yes) {
                if (yes) roll();
            },
            "ui_destiny_hint");
    }

    void askOneKey() {
        UIDlgMgr::messageBoxYN(
            [self = keep(this)](bool yes) {
                if (!yes) return;
                // The power is cached before the request, since rolled shows the change against it
                // once the hero has new destinies.
                PowerCacher::Cache();
                self->trigger = true;
                self->heroState->growth<HeroDestiny>().GhostComprehend(
                    whileWaiting(onSuccess([self] { self->rolled(); })));
            },
            "ui_destiny_onkeydesc");
    }

    void comprehend() {
        PowerCacher::Cache();
        // Set before the request goes out, so that the rebuild brought by the new data finds it
        // and plays "3" on the unlocked slots.
        trigger = true;
        // rolled is wrapped in onSuccess, so a refused roll neither shows a power change nor
        // removes the stored mark.
        heroState->growth<HeroDestiny>().Comprehend(whileWaiting(onSuccess([self = keep(this)] { self->rolled(); })));
    }

    /// The mark that the destiny's red dot keeps for the hero.
    std::string desc() const {
        return std::to_string(heroState->hero_id()) + std::to_string(heroState->owner().playerId());
    }

    void rolled() {
        PowerCacher::Show();
        if (Preferences::has(desc())) Preferences::remove(desc());
    }

    // The slots that the hero's level opens, from g_hero_level; it may be more than the page has
    // anchors.
    uint8_t realizeNumber = 0;
    // The open slots that are still unlocked, not the locked ones. ChangeVlaue refuses a lock when
    // it stands at 1.
    int LockNumber = 0;
    // The diamonds that make up for missing items in the next roll; 0 when the stock is enough.
    uint32_t diamond = 0;
    // trigger marks a roll that was sent and is cleared by the next build of the slots; trigger1
    // holds whether the last request was to lock, and is cleared by Appear.
    bool trigger = false, trigger1 = false;
    // The properties known to be locked from the builds so far; unlike the views it is kept from
    // one rebuild to the next.
    std::vector<uint8_t> lockPropList;
    // Open slots only, indexed by slot position; closed ones are built but not kept here.
    std::vector<Ref<UI_DestinyShow>> views_;

    std::vector<Ref<Node>> anchors_;
    Ref<UI_DestinyShow> slot_;
    Ref<UIItem> itemCell_;
    Ref<UI_ComRes> diamond_;
    Ref<Node> btnGraspe_, btnOneKey_;
    Ref<UIText> stageTooLow_;
};
LEGIONS_COMPONENT(UI_HeroDestiny);

void UI_DestinyShow::InitOpen(UI_HeroDestiny& owner, uint8_t position, bool owned) {
    owner_ = &owner;
    position_ = position;
    switch_->interactable = owned;
    // The page and the player set off the same event, and ChangeVlaue separates the two by
    // fromPage_.
    switch_->SetEventCheckedStateChanged([this](bool on) { ChangeVlaue(on); }, true);
    // The animator and the texts stay blank until Fill, as an open slot may have no destiny yet.
    animator_->setEnabled(false);
    gradeName_->setText("");
    propName_->setText("");
    value_->setText("");
    lockText_->node().setActive(owned);
    lockText_->setText("ui_destiny_onclick_lock");
    lockImage_->setActive(false);
    propRow_->setActive(true);
    unlockRow_->setActive(false);
}

void UI_DestinyShow::InitClosed(uint8_t level) {
    switch_->interactable = false;
    lockText_->node().setActive(false);
    lockImage_->setActive(false);
    propRow_->setActive(false);
    unlockRow_->setActive(true);
    // The level reads as a hero level, after the words that say so; "+" marks a breakthrough.
    unlockLevel_->setText(std::to_string(level));
}

void UI_DestinyShow::Fill(const cs_hero_destiny& entry, const HeroState& hero,
                          const std::map<uint16_t, uint8_t>& grades) {
    DestinyId = entry.prop;
    animator_->setEnabled(true);
    slotImage_->setSprite(Sprite::named("destiny_attribute_icon_" + std::to_string(hero.stage())));
    const auto grade = gradeOf(entry, grades);
    // Without a grade the texts stay empty as InitOpen left them, but DestinyId is already set, so
    // the slot can still be locked.
    if (!grade) return;
    gradeName_->setText(StringUtil::ToLocal(fmt::format("ui_destiny_{}_{}", hero.stage(), *grade)));
    propName_->setText(StringUtil::BattleAttrName(static_cast<E_g_battle_prop>(entry.prop), hero.atkType()));
    value_->setText("+" + std::to_string(entry.value));
}

void UI_DestinyShow::SetLockedByPage(bool locked) {
    // The flag works only if the switch reports its change within this call, since it is lowered
    // right after.
    fromPage_ = true;
    switch_->TryChangeCheckState(locked, true);
    fromPage_ = false;
}

void UI_DestinyShow::setBack(bool on) {
    // The argument is the state the player asked for, so its opposite is the state before the
    // click: a refused lock (true) turns the switch off again.
    switch_->TryChangeCheckState(!on, false);
}

// Handles both sources of a change. One from the page only updates what the slot shows and its
// part in the cost; one from the player becomes a request, and the slot is marked later, when the
// page replays the hero's entry.
void UI_DestinyShow::ChangeVlaue(bool on) {
    if (!owner_ || !owner_->owned()) return;
    if (fromPage_) {
        if (!on) return;
        Part = true;
        lockImage_->setActive(true);
        lockText_->setText("ui_destiny_Onclick_onopen");
        return owner_->markLocked();
    }
    // A refused or failed switch goes back, so that the slot shows what the server holds.
    if (DestinyId == 0) {
        setBack(on);
        return UIDlgMgr::showMessage("ui_destiny_noprop");
    }
    // At least one slot must stay free to roll. With 3 slots and 2 locked the count is 1, so
    // locking the third is refused. A property that is already in the lock list passes, and so
    // does unlocking.
    if (on && owner_->unlockedSlots() == 1 && !owner_->isLockedProp(DestinyId)) {
        setBack(on);
        return UIDlgMgr::showMessage("ui_destiny_alllockprop");
    }
    owner_->lock(DestinyId, on, [self = keep(this), on](const Verdict& verdict) {
        // The answer may come after a rebuild has replaced this view, hence the check of switch_.
        // On success nothing is done here.
        if (!allowed(verdict) && self->switch_) self->setBack(on);
    });
}

}  // namespace
}  // namespace legions
