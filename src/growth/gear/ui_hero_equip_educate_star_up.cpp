// The star-up tab of "UI_HeroEquipEducate": spare copies of the piece and a price for a star, which flies to it.
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/tween/tween.h"
#include "growth/gear/hero_equip_wear_options.h"
#include "growth/gear/star_flight.h"
#include "growth/gear/ui_hero_equip_educate_base.h"
#include "heroes/attrs/ui_educate_battle_attr.h"
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/effects/ui_breathe.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanAddStar = HeroEquipState::E_CanAddStar;
using Row = g_hero_equip_add_star;

/// The spare copies of the piece that a star uses up, chosen from the wear list.
class UI_HeroEquipEducate_StarUp_NeedItem final : public Component {
public:
    // The default does nothing, so the cell can report a choice before a page has set its own
    // handler; calling an empty std::function would throw.
    std::function<void(const std::vector<ThingPtr>&)> OnSelect = [](const std::vector<ThingPtr>&) {};

    void describe(Fields& f) override {
        f.field("itemCell", itemCell);
        f.field("redDot", redDot);
        f.field("AddEquip", AddEquip);
        f.method("OnAddClick", &UI_HeroEquipEducate_StarUp_NeedItem::OnAddClick);
    }

    // Keeps a pointer to the row and not a copy, so the row has to outlive the cell. The count
    // starts at 0 out of need_same_cnt, in step with the empty selection that InitItem leaves on
    // the page.
    void Initialized(HeroPtr hero, const Row& row, EquipPtr equip) {
        hero_ = std::move(hero);
        row_ = &row;
        equip_ = std::move(equip);
        InitializedItem(row.equip_id, 0, row.need_same_cnt);
        redDot->setActive(false);
        AddEquip->node().setActive(true);
        AddEquip->StartBreathe(false);
    }

private:
    // Runs at the start and again after a choice, so `have` goes from 0 to the number chosen.
    // ClearEvent comes after the fill, so handlers that are on the item by then are dropped on a
    // redraw too.
    void InitializedItem(uint16_t equipId, uint32_t have, uint32_t need) {
        needNum = static_cast<int>(need);
        itemCell->InitByHeroEquip(equipId, have, need);
        itemCell->Events().ClearEvent();
    }

    void OnAddClick() {
        UI_HeroEquipWear::Options options;
        options.Hero = hero_;
        options.Mode = SeMode::MultipleSelect;
        options.EquipType = equip_->type();
        options.MaxSelectNum = needNum;
        // A spare must be unworn, share the id and type of the piece and be another copy: the guid
        // test keeps the piece from being spent on itself. The filter holds its own EquipPtr, so
        // it does not depend on the cell staying alive.
        options.Filter = [equip = equip_](const HeroEquipState& piece) {
            return !piece.isOnHero() && piece.id() == equip->id() && piece.type() == equip->type() &&
                   piece.guid() != equip->guid();
        };
        options.SelectedStates = SelectedHeroEquip;
        // The answer comes later, from another window, and a redraw of the page destroys this
        // cell. `keep` lets the callback notice that the cell is gone and drop the answer.
        options.SelectedCallback = [self = keep(this)](const std::vector<ThingPtr>& chosen) {
            if (!self) return;
            self->SelectedHeroEquip = chosen;
            // With 2 pieces chosen and 3 needed the item is filled with 2 and 3. The choice is
            // stored before OnSelect passes it to the page, so the cell and the page hold the same
            // pieces.
            self->InitializedItem(self->row_->equip_id, static_cast<uint32_t>(chosen.size()),
                                  self->row_->need_same_cnt);
            self->OnSelect(chosen);
        };
        UIWindowMgr::open("UI_HeroEquipWear", options);
    }

    Ref<UIItem> itemCell;
    Ref<Node> redDot;
    Ref<UI_Breathe> AddEquip;
    int needNum = 0;
    HeroPtr hero_;
    EquipPtr equip_;
    const Row* row_ = nullptr;
    // Handed back to the wear list when it is opened again. It lives only as long as the cell, and
    // a redraw of the page starts a new cell with nothing chosen.
    std::vector<ThingPtr> SelectedHeroEquip;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_StarUp_NeedItem);

/// Ten stars read as the number, as in the popup of a star gained: our figures have no glyph of their own for ten.
void setStarNum(UIText& label, int stars) {
    label.setText(std::to_string(stars));
}

// Appear takes a snapshot of the hero and fills the tab, a choice in the cell sets the button, and
// a press sends the chosen guids. The verdict then either plays the star and opens the feedback
// window, or just ends the flight. `hero`, `state` and `type` come from the base class.
class UI_HeroEquipEducate_StarUp final : public UI_HeroEquipEducate_Base {
public:
    void describe(Fields& f) override {
        f.field("AttrCell", AttrCell);
        f.field("AttrContainer", AttrContainer);
        f.field("AttrCells", AttrCells);
        f.field("NowStarLevel", NowStarLevel);
        f.field("NextStarLevel", NextStarLevel);
        f.field("NextStarLevelNum", NextStarLevelNum);
        f.field("ItemCell", ItemCell);
        f.field("Items", Items);
        f.field("StarUpBtn", StarUpBtn);
        f.field("OnceNeedResLoader", OnceNeedRes);
        f.field("NextAttrPne", NextAttrPne);
        f.field("DisplayRoot", DisplayRoot);
        f.field("CanNotUpStarTips", CanNotUpStarTips);
        f.field("BigStarEffect", BigStarEffect);
        f.field("StarLanding", StarLanding);
        f.field("Mask", Mask);
        f.method("OnStarUpBtnClick", &UI_HeroEquipEducate_StarUp::OnStarUpBtnClick);
    }

private:
    // The snapshot is taken here and not in OnUpdate, so an update caused by the new star redraws
    // the tab without overwriting the figures from before it.
    void Initialize() override {
        cacheStarState();
        Init();
    }

    void Appear() override {
        UI_HeroEquipEducate_Base::Appear();
        Initialize();
        listen(PlayerState::current().eventPlayerCoinUpdate, &UI_HeroEquipEducate_StarUp::UpdateButtonState);
    }

    void OnUpdate() override { Init(); }

    // Fills the `his` half of the feedback data; StarUpSuccess adds the `cur` half. The hero is
    // copied because the live one changes with the star, and both halves would then show the same
    // figures. The subscript gives 0 for a star count that has no entry.
    void cacheStarState() {
        data = {};
        data.hisData = UI_StrongFeedback::InlayUpgrade::HeroData(*hero->Copy(true), type);
        data.hisInlayLv = static_cast<uint8_t>(state->StarAddInlay()[state->starValue()]);
    }

    void UpdateButtonState() {
        const Row* next = state->NextStarState();
        // `next` is tested first because it is null at the last star and is read at the end of the
        // condition. If 2 copies are needed, 1 chosen piece leaves the button off, and 2 turn it
        // on provided IsCanAddStar agrees.
        const bool ready =
            next && state->IsCanAddStar() == CanAddStar::OK && OnSelectEquips.size() >= next->need_same_cnt;
        StarUpBtn->get<UIComButton>().ChangeState(ready);
    }

    void Init() {
        const Row& now = state->NowStarState();
        const Row* next = state->NextStarState();
        // A current row without an equip_id counts as closed, like a piece whose stars are not
        // open yet. The tip then replaces the display, and the early return skips the rest, which
        // relies on a real row.
        const bool open = state->IsOpenAddStar() && now.equip_id != 0;
        CanNotUpStarTips->setActive(!open);
        DisplayRoot->setActive(open);
        if (!open) return;
        UpdateButtonState();
        setStarNum(*NowStarLevel, now.stage);
        NextStarLevel->setActive(next != nullptr);
        NextAttrPne->setActive(next != nullptr);
        AttrContainer->HideAll();
        // Walks a copy of the child list, since destroying children changes the list itself.
        // ItemCell is spared because InitItem makes the new cell from it.
        for (Node* child : std::vector<Node*>(Items->children().begin(), Items->children().end())) {
            if (child != &ItemCell->node()) child->destroyNow();
        }
        const std::array<std::pair<uint8_t, float>, 3> nowProps{
            {{now.prop0_type, now.prop0_value}, {now.prop1_type, now.prop1_value}, {now.prop2_type, now.prop2_value}}};
        if (next) {
            setStarNum(*NextStarLevelNum, next->stage);
            const std::array<std::pair<uint8_t, float>, 3> nextProps{{{next->prop0_type, next->prop0_value},
                                                                      {next->prop1_type, next->prop1_value},
                                                                      {next->prop2_type, next->prop2_value}}};
            // Values are compared slot by slot and the loop stops at the first one that is zero or
            // does not grow. Going from 10, 5, 0 to 12, 5, 0 gives one line: 12 beats 10, then 5
            // against 5 ends it. Growing properties therefore have to come first in the row.
            for (size_t i = 0; i < nextProps.size(); ++i) {
                if (nextProps[i].second == 0 || nextProps[i].second <= nowProps[i].second) break;
                AttrContainer->at(i).Initialize(E_g_battle_prop{nextProps[i].first}, state->atkType(), 0,
                                                nowProps[i].second, nextProps[i].second);
            }
        } else {
            for (size_t i = 0; i < nowProps.size(); ++i) {
                if (nowProps[i].second == 0) break;
                AttrContainer->at(i).InitMax(E_g_battle_prop{nowProps[i].first}, state->atkType(), 0,
                                             nowProps[i].second);
            }
        }
        // At the last star there is no next row, so the current one fills the cell and the price;
        // the button stays off because UpdateButtonState finds no next star.
        InitItem(next ? *next : now);

        // Hidden first, so the row stays away when the next stage has no inlay limit. Both
        // branches below read the limit of the current stage with at(), which throws if that stage
        // is not in the map.
        AttrCell->node().setActive(false);
        const std::map<uint8_t, int> limits = state->StarAddInlay();
        const std::string label = StringUtil::ToLocal("ui_functionName_hero_equip_star_InlayMax");
        if (!next) {
            showInlayRow([&] { AttrCell->InitMax(label, static_cast<uint8_t>(limits.at(now.stage))); });
        } else if (limits.contains(next->stage)) {
            showInlayRow([&] {
                AttrCell->Initialize(label, static_cast<uint8_t>(limits.at(now.stage)),
                                     static_cast<uint8_t>(limits.at(next->stage)));
            });
        }
    }

    void showInlayRow(const std::function<void()>& fill) {
        AttrCell->node().setActive(true);
        AttrCell->node().setParent(AttrCells.get());
        fill();
    }

    // Empties the page's selection together with building a new cell, whose own selection is empty
    // as well. A resource type of 0 means the star has no resource price, and the price display is
    // then hidden without being filled.
    void InitItem(const Row& row) {
        OnSelectEquips.clear();
        UI_HeroEquipEducate_StarUp_NeedItem& cell = addCell(*Items, *ItemCell);
        cell.Initialized(hero, row, state);
        cell.OnSelect = [this](const std::vector<ThingPtr>& chosen) {
            OnSelectEquips = chosen;
            UpdateButtonState();
        };
        if (row.need_res_type != 0) OnceNeedRes->InitByRes(E_g_res_type{row.need_res_type}, row.need_res_value);
        OnceNeedRes->node().setActive(row.need_res_type != 0);
        needSameCount = row.need_same_cnt;
    }

    void OnStarUpBtnClick() {
        Guids guids;
        for (const ThingPtr& piece : OnSelectEquips)
            guids.push_back(std::get<uint64_t>(piece->GetCommonInfo(CommonInfoType::guid)));
        // Checked here again by count, against the row last shown: with 2 needed and 1 chosen, the
        // message appears and nothing is sent.
        if (guids.size() < needSameCount)
            return UIDlgMgr::showMessage("ui_heroEquip_AddStarMessage_error_EquipNotEnough");
        // A star that costs nothing is sent all the same; the flight starts only for a star that may be added.
        if (!allowed(state->mayAddStar())) return;
        // Cached before the request goes out, while the star is not yet added; StarUpSuccess shows
        // the result once a window closes. The flight and the mask also start before the request,
        // and endFlight has to undo both whichever way the verdict falls.
        PowerCacher::Cache();
        flight_ = std::make_unique<StarFlight>(state->guid());
        Mask->setActive(true);
        state->RequestAddStar(whileWaiting([self = keep(this)](const Verdict& verdict) {
                                  if (!self) return;
                                  if (allowed(verdict)) {
                                      self->start(self->ShowStarUpEffect());
                                      return;
                                  }
                                  logInfo("<color=#cc3335>升星失败了</color>");
                                  self->endFlight();
                              }),
                              guids);
    }

    // Takes 0.8 seconds: the copy stands for 0.5, then moves and shrinks to half size for 0.3, the
    // same time as the second wait. The copy is held in a Ref and tested after each wait, because
    // it may be destroyed meanwhile. StarUpSuccess runs even if the copy has gone.
    Routine ShowStarUpEffect() {
        Node& star = BigStarEffect->copy(&node());
        star.setPosition(BigStarEffect->position());
        star.setActive(true);
        Ref<Node> flying(&star);
        co_await seconds(0.5);
        if (flying) {
            tweenPosition(*flying, StarLanding->position(), 0.3f);
            tweenScale(*flying, Vec3(0.5f), 0.3f);
        }
        co_await seconds(0.3);
        if (flying) flying->destroy();
        StarUpSuccess();
    }

    void StarUpSuccess() {
        endFlight();
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_forge_1stclass");
        // Reads the live hero, which now has the star, against the copy in hisData. The closing
        // cacheStarState makes the present figures the starting point for the next star, so it
        // must come after the window is opened.
        data.curData = UI_StrongFeedback::InlayUpgrade::HeroData(*hero, type);
        data.curInlayLv = static_cast<uint8_t>(state->StarAddInlay()[state->starValue()]);
        UIWindowMgr::open("UI_StrongFeedback", data);
        PowerCacher::WaitAnyWindowCloseThenShow();
        cacheStarState();
    }

    // Used after success and after a refusal. It does nothing to a flight that is already gone, so
    // a second call does no harm.
    void endFlight() {
        if (flight_) flight_->land();
        flight_.reset();
        Mask->setActive(false);
    }

    void onDestroy() override {
        UI_HeroEquipEducate_Base::onDestroy();
        flight_.reset();
    }

    Ref<UI_EducateBattleAttrCell> AttrCell;
    Ref<UI_EducateBattleAttrContainer> AttrContainer;
    Ref<Node> AttrCells;
    Ref<UIText> NowStarLevel;
    Ref<Node> NextStarLevel;
    Ref<UIText> NextStarLevelNum;
    Ref<UI_HeroEquipEducate_StarUp_NeedItem> ItemCell;
    Ref<Node> Items;
    Ref<Node> StarUpBtn;
    Ref<UI_ComRes> OnceNeedRes;
    Ref<Node> NextAttrPne, DisplayRoot, CanNotUpStarTips;
    Ref<Node> BigStarEffect, StarLanding, Mask;
    UI_StrongFeedback::StarUpUpgrade data;
    std::vector<ThingPtr> OnSelectEquips;
    // Taken from the row that InitItem last showed, so the press is checked against the number the
    // player saw.
    size_t needSameCount = 0;
    /// A star flying to the piece; it lands when the page goes.
    std::unique_ptr<StarFlight> flight_;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_StarUp);

}  // namespace
}  // namespace legions
