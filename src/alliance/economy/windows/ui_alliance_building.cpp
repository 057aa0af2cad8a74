// The buildings tab of the alliance window: each building's level, what rising from it needs, its rules, and for an
// officer the upgrade. A building at the top of its table says so.
#include "alliance/economy/alliance_buildings.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_tab.h"
#include "base/log.h"
#include "core/refusals/refusal.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// The colours of a need that is met and one that is not, used for both the level and the funds.
constexpr Color kMet = Color::fromBytes(0x8e, 0xe0, 0x7a);
constexpr Color kUnmet = Color::fromBytes(0xff, 0x7a, 0x66);
/// The theme's ink, which a golden button's words are written in.
constexpr Color kInk = Color::fromBytes(0x33, 0x20, 0x0f);

/// On the upgrade effect: its animation's last event lets the copy go.
class UI_Alliance_Building_Cell_AnimatorEvent final : public Component {
public:
    // The method is bound by its name, so the string must stay the one that the animation's event
    // calls.
    void describe(Fields& f) override { f.method("End", &UI_Alliance_Building_Cell_AnimatorEvent::End); }

private:
    // This runs on the copy made by `playRise`, so the cell's own effect remains for the next
    // upgrade.
    void End() { node().destroy(); }
};
LEGIONS_COMPONENT(UI_Alliance_Building_Cell_AnimatorEvent);

// One building's card. `show` writes what stays the same and decides whether the upgrade button
// appears; `refresh` redraws the level, the needs and the button's look. The tab calls `refresh`
// on its cards after a change, so a successful upgrade only tells of it and plays the effect here.
class UI_Alliance_Building_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Icon", icon_);
        f.field("m_NameText", name_);
        f.field("m_DescText", desc_);
        f.field("m_LvText", level_);
        f.field("m_NextGo", next_);
        f.field("m_TopText", top_);
        f.field("m_NeedBuildingText", needBuilding_);
        f.field("m_NeedLvText", needLevel_);
        f.field("m_NeedFundsText", needFunds_);
        f.field("m_UpBtn", upgrade_);
        f.field("m_UpLabel", upgradeLabel_);
        f.field("m_Effect", effect_);
        f.method("OnUpgrade", &UI_Alliance_Building_Cell::OnUpgrade);
        f.method("OnRule", &UI_Alliance_Building_Cell::OnRule);
    }

    void show(AllianceBuildings::Building building) {
        building_ = std::move(building);
        node().setName("building_" + std::string(enumName(building_->type())));
        const g_alliance_building_type* type = building_->gBuilding();
        // Without a type row the picture and the words stay as they were, and the rest of the card
        // is still filled.
        if (type) {
            icon_->setSprite(Sprite::named(type->icon));
            name_->setText(type->name);
            desc_->setText(type->desc);
        }
        const auto alliance = allianceOf(ps());
        // Without an alliance or a member record of his own, the player counts as a plain member,
        // so the button is hidden whenever his rank can't be read.
        const bool member = !alliance || !alliance->mine() ||
                            alliance->mine()->rank() == static_cast<uint8_t>(E_g_alliance_rank::member);
        upgrade_->setActive(!member);
        refresh();
    }

    void refresh() {
        level_->setText(StringUtil::ToLocal("ui_alliance_build_lv", building_->level()));
        const bool top = building_->isTop();
        next_->setActive(!top);
        top_->setActive(top);
        // The needs for rising are read from the current level's row, not the next one's. At the
        // top there is nothing to rise to, so the row is null and the needs stay unwritten in
        // their hidden panel.
        const g_alliance_building_level* row = top ? nullptr : building_->curLvl();
        if (row) showNeeds(*row);
        // A refused upgrade looks dark, and a tap tells why.
        const bool allowed = building_->CanUpgrade() == client_error::none;
        upgrade_->get<Image>().setSprite(Sprite::named(allowed ? "button_gold" : "button_dark"));
        upgradeLabel_->setColor(allowed ? kInk : Color(1, 1, 1, 1));
    }

private:
    // Writes the two needs of an upgrade, another building's level and the alliance's funds, and
    // colours each by whether it is met.
    void showNeeds(const g_alliance_building_level& row) {
        const auto alliance = allianceOf(ps());
        needLevel_->setText(StringUtil::ToLocal("ui_alliance_build_need_lv", row.need_building_level));
        needFunds_->setText(std::to_string(row.need_funds));
        // Starts as met because a building type of 0 asks for no other building; its level text
        // then takes the met colour.
        bool levelMet = true;
        if (row.need_building_type != 0) {
            const auto type = E_g_alliance_building_type(row.need_building_type);
            const g_alliance_building_type* needed = g_alliance_building_type_k.find(type);
            // A needed building that is missing from the table gets an empty name, but its level
            // is still checked.
            needBuilding_->setText(needed ? StringUtil::ToLocal(needed->name) : "");
            // Reaching the level is enough: for a need of 3, level 2 fails and level 3 passes.
            // Without an alliance the need counts as unmet.
            levelMet = alliance && alliance->part<AllianceBuildings>().levelOf(type) >= row.need_building_level;
        } else {
            needBuilding_->setText(StringUtil::ToLocal("ui_alliance_build_need_lv_0"));
        }
        // The exact sum suffices: 500 in funds meets a need of 500, and 499 does not.
        const bool fundsMet = alliance && alliance->funds() >= static_cast<int64_t>(row.need_funds);
        needFunds_->setColor(fundsMet ? kMet : kUnmet);
        needLevel_->setColor(levelMet ? kMet : kUnmet);
    }

    void OnUpgrade() {
        // The tab may be closed before the answer comes. The message needs no card and is shown
        // regardless, while the effect is played only on a card that is still there.
        building_->Upgarde(whileWaiting(onSuccess([self = keep(this)] {
            UIDlgMgr::showMessage("ui_tips_alliance_building_upgarde_ok");
            if (self) self->playRise();
        })));
    }

    /// A copy of the effect over the building's picture, its animation from the start; it goes when the animation
    /// ends.
    void playRise() {
        Node& copy = ObjectUtil::CopyToCurrent(icon_->node(), effect_->node(), true);
        copy.setName("upgrade_effect");
        // Puts the copy at its parent's origin, wherever the effect itself stands in the card.
        copy.setLocalPosition(Vec3(0));
        copy.get<Animator>().play("rise");
    }

    void OnRule() {
        const g_alliance_building_type* type = building_->gBuilding();
        // Without a type row there are no rules to show, and the tap opens nothing.
        if (type) UIWindowMgr::open("UI_Rule", Ruledata("ui_alliance_build_info", type->building_details));
    }

    Ref<Image> icon_;
    Ref<UIText> name_, desc_, level_, needBuilding_, needLevel_, needFunds_, upgradeLabel_;
    Ref<Node> next_, top_, upgrade_;
    Ref<UI_Alliance_Building_Cell_AnimatorEvent> effect_;
    AllianceBuildings::Building building_;
};
LEGIONS_COMPONENT(UI_Alliance_Building_Cell);

// The tab makes one card for each building it finds, then keeps them current from two sources: the
// buildings' own updates and the alliance's info update. Either one redraws the funds and all the
// cards.
class UI_Alliance_Building final : public UtilBehaviour, public IAllianceTab {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_cell", cell_);
        f.field("m_Funds", funds_);
        f.field("m_ScrollBar", scrollBar_);
    }

    void Initialize(std::shared_ptr<HintSystem> hint) override {
        hint_ = std::move(hint);
        alliance_ = allianceOf(ps());
        // Without an alliance no cards are made and nothing is subscribed to.
        if (!alliance_) return;
        std::vector<AllianceBuildings::Building> shown;
        // The cards follow the order of the table's rows.
        for (const g_alliance_building_type& row : g_alliance_building_type_k) {
            const auto type = E_g_alliance_building_type(row.id);
            const auto building = alliance_->part<AllianceBuildings>().findBuilding(type);
            // A building without its data or the row of its current level is logged and left out;
            // the others are still shown.
            if (!building || !building->curLvl()) {
                logError("allianceState 没有找到 建筑数据:{}", enumName(type));
                continue;
            }
            shown.push_back(building);
            // One building's change redraws every card, since its level may be what another
            // building needs.
            building->eventUpdate.subscribe(this, [this](const AllianceBuilding&) { refresh(); });
        }
        // Runs `show` on each new cell, which also refreshes it; the references are kept for later
        // redraws.
        cells_ = fillCells(*grid_, *cell_, shown, &UI_Alliance_Building_Cell::show);
        // Four buildings fill the tab; more are scrolled to, which the bar tells.
        scrollBar_->setActive(cells_.size() > kCellsWithoutScrollBar);
        // Funds decide both the number on the tab and the colour of each card's need, so this
        // update redraws them together.
        alliance_->eventInfoUpdate.subscribe(this, [this](auto) { refresh(); });
        refresh();
    }

private:
    void refresh() {
        if (alliance_) funds_->setText(std::to_string(alliance_->funds()));
        // A card may have been destroyed since it was made, so each reference is tested first.
        for (const auto& cell : cells_)
            if (cell) cell->refresh();
    }

    static constexpr size_t kCellsWithoutScrollBar = 4;

    Ref<Node> grid_, scrollBar_;
    Ref<UI_Alliance_Building_Cell> cell_;
    Ref<UIText> funds_;
    std::vector<Ref<UI_Alliance_Building_Cell>> cells_;
    // Held for as long as the tab lives, so the funds can be read at each refresh without looking
    // the alliance up again; null when the tab was opened without one.
    std::shared_ptr<AllianceState> alliance_;
    std::shared_ptr<HintSystem> hint_;
};
LEGIONS_COMPONENT(UI_Alliance_Building);

}  // namespace
}  // namespace legions
