// The inlay tab of "UI_HeroEquipEducate": gems that fill the piece's inlay bar, one a tap or a stream while held.
//
// The gems used since the last request are the page's own until the server has answered: the cells and the bar show
// them taken, while the player's items and the piece stay as the server pushed them. A failed request drops them.
#include <random>

#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/gear/ui_hero_equip_educate_base.h"
#include "growth/growth_targets.h"
#include "heroes/attrs/ui_educate_battle_attr.h"
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/hints/hero_hints.h"
#include "heroes/model/hero_state.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanInlay = HeroEquipState::E_CanInlay;
using Gem = HeroEquipState::InlayGam;

class UI_HeroEquipEducate_Inlay;

/// One kind of gem: its icon and count, what it adds, and its red dot. A tap uses one; a press held uses a stream.
class UI_HeroEquipEducate_InlayGam final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemLoader", itemCell);
        f.field("AddValue", AddValue);
        f.field("HintIcon", HintIcon);
        f.field("FlyDis", FlyDis);
        f.field("FlyAlphaDelay", FlyAlphaDelay);
        f.field("FlyAlphaDuration", FlyAlphaDuration);
        f.field("FlyDuration", FlyDuration);
        f.field("FlyXOffsefMin", FlyXOffsefMin);
        f.field("FlyXOffsefMax", FlyXOffsefMax);
    }

    void Initialize(UI_HeroEquipEducate_Inlay& page, const Gem& gem);
    const Gem& gem() const { return gem_; }
    /// Draws the count that the page has not yet used.
    void InitGam();

    // Drops the former node first, so a cell follows one node at a time. The dot is drawn once at
    // the start and again on each change. A null node is allowed and leaves the dot off.
    void ListenHint(const std::shared_ptr<HintSystem>& node) {
        RemoveHint();
        hint_ = node;
        OnUpdateInlayGam();
        if (hint_) hint_->OnHintStateChange.subscribe(&hintListening_, [this] { OnUpdateInlayGam(); });
    }

    void RemoveHint() {
        hintListening_.cancelOwned();
        hint_.reset();
        HintIcon->setActive(false);
    }

    /// Ends a stream of uses and hands them to the page to send.
    void StopUse();
    void ShowInlayGamValue();

private:
    void OnUpdateInlayGam() { HintIcon->setActive(hint_ && hint_->IsHint); }

    // Stops a stream left from an earlier press before starting the next, so that one cell runs
    // one at a time. The flag stays false until the press has lasted long enough, and
    // OnPointerClick reads it to tell a tap from a hold.
    void OnPointerDown() {
        holdStarted_ = false;
        hold_.stop();
        hold_ = start(Hold());
    }

    // After a short tap nothing has been counted yet, so this ends the waiting Hold and the page
    // finds nothing to send; the click that follows does the use.
    void OnPointerUp() { StopUse(); }
    void OnPointerClick();
    Routine Hold();

    UI_HeroEquipEducate_Inlay* InlayMgr = nullptr;
    Ref<UIItem> itemCell;
    Ref<UIText> AddValue;
    Ref<Node> HintIcon;
    float FlyDis = 100;
    float FlyAlphaDelay = 0.3f;
    float FlyAlphaDuration = 0.2f;
    // With the defaults the fade starts at 0.3 s and lasts 0.2 s, so it ends at 0.5 s together
    // with the flight. Change one of the three and check the sum.
    float FlyDuration = 0.5f;
    float FlyXOffsefMin = -50;
    float FlyXOffsefMax = 50;
    Gem gem_{};
    ItemPtr item_;
    std::shared_ptr<HintSystem> hint_;
    Owner hintListening_, itemListening_;
    RoutineHandle hold_;
    bool holdStarted_ = false;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_InlayGam);

class UI_HeroEquipEducate_Inlay final : public UI_HeroEquipEducate_Base {
public:
    void describe(Fields& f) override {
        f.field("CurInlayLevel", CurInlayLevel);
        f.field("NextInlayLevel", NextInlayLevel);
        f.field("SliderRect", SliderRect);
        f.field("ExpNum", ExpNum);
        f.field("GamCell", GamCell);
        f.field("GamContainer", GamContainer);
        f.field("NextAttrPne", NextAttrPne);
        f.field("BattleAttr", BattleAttr);
        f.field("BtnAutoInlay", BtnAutoInlay);
        f.method("OnButtonAutoInlay", &UI_HeroEquipEducate_Inlay::OnButtonAutoInlay);
    }

    bool inFlight() const { return inFlight_; }

    /// The gems of this kind that the player holds and the page has not used.
    uint32_t unused(const Gem& gem) const {
        const uint32_t held = PlayerState::current().feature<Items>().count(gem.ItemId);
        // The count belongs to one kind: with 10 held of each and 3 uses of one gem, that gem
        // gives 7 and the others still give 10.
        const uint32_t used = usedGem_ && *usedGem_ == gem ? useCount_ : 0;
        // The held count can fall by a push while the uses still stand. With 10 held and 6 used, a
        // push to 4 gives 0 here, where plain unsigned subtraction would wrap to a huge number.
        return held > used ? held - used : 0;
    }

    /// False when the use was refused, which has been shown.
    bool UseGam(const Gem& gem, UI_HeroEquipEducate_InlayGam& cell) {
        // One request carries one kind: the uses of another go first.
        if (usedGem_ && !(*usedGem_ == gem)) RequestUseGam();
        // This also ends a call that has just sent another kind's uses above: the new gem is not
        // counted until that answer is in.
        if (inFlight_) return false;
        CanInlay result = state->canInaly(gem);
        // The player's items do not yet reflect the page's uses, so they are checked apart. With 3
        // held and 3 used the items still say 3, but unused() says 0 and the use is refused.
        if (result == CanInlay::OK && unused(gem) == 0) result = CanInlay::NotEnoughItem;
        if (result != CanInlay::OK) {
            report(result, gem.ItemId);
            return false;
        }
        // The count and the gem must be set before the redraws below, because the cell reads
        // unused() and the bar reads shownExp(), which both depend on them.
        ++useCount_;
        usedGem_ = gem;
        usedCell_ = Ref<UI_HeroEquipEducate_InlayGam>(&cell);
        cell.InitGam();
        RefreshInlayExp();
        // A full bar is sent at once, without waiting for the release. With 80 of 100 on the piece
        // and gems worth 10, the second use does it. Where no condition row exists the need is 0,
        // so each use is sent by itself.
        if (shownExp() >= neededExp()) StopUse();
        return true;
    }

    void StopUse() {
        // Goes through the cell so that its stream ends too; the cell then calls RequestUseGam.
        // With no cell left the uses are sent directly.
        if (usedCell_) return usedCell_->StopUse();
        RequestUseGam();
    }

    void RequestUseGam() {
        // Lets one request out at a time and ignores a call with nothing counted, so callers may
        // call it freely after a use. The gem and count are kept until the answer, which keeps the
        // cells and the bar drawn with the uses taken.
        if (inFlight_ || !usedGem_ || useCount_ == 0) return;
        logWarning("Send Inlay Request");
        inFlight_ = true;
        PowerCacher::Cache();
        state->inlay(*usedGem_, useCount_, whileWaiting([self = keep(this)](const Verdict& verdict) {
            // The page may be gone when the answer comes. If it is still there, success and
            // refusal both end in dropUses, which clears inFlight_ and lets the next use through.
            if (!self) return;
            if (allowed(verdict)) UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_forge_2ndclass");
            self->dropUses();
        }));
    }

private:
    void FirstAppear() override {
        UI_HeroEquipEducate_Base::FirstAppear();
        BtnAutoInlay->setName(forceGuide::getName_HeroEquipEducate_AutoInlay());
        for (const Gem& gem : HeroEquipState::InlayItems()) {
            UI_HeroEquipEducate_InlayGam& cell = addCell(*GamContainer, *GamCell);
            cell.Initialize(*this, gem);
            // Keyed by item id, because the hints in OnListenPrompt are looked up by the same id.
            cells_[gem.ItemId] = Ref<UI_HeroEquipEducate_InlayGam>(&cell);
        }
    }

    void Initialize() override {
        // Uses waiting for another piece are not this one's.
        if (!inFlight_) forgetUses();
    }

    void Appear() override {
        // Set before the base's Appear, so that a refresh coming from there compares with this
        // piece's own level and does not celebrate the difference from a piece shown earlier.
        prevInlayLevel_ = state->inlayLevel();
        BattleAttr->HideAll();
        UI_HeroEquipEducate_Base::Appear();
        startFeedback();
    }

    void OnListenPrompt() override {
        UI_HeroEquipEducate_Base::OnListenPrompt();
        const std::shared_ptr<HeroHint> heroHint = heroHintOf(state->heroGuid());
        if (!heroHint) return;
        const auto& slot = heroHint->StatTabHint->EquipmentHint->Equips.at(type);
        const auto inlay =
            std::dynamic_pointer_cast<HeroEquipInlayHint>(slot->EducateHintSystems.at(E_g_function::hero_equip_inlay));
        if (!inlay) return;
        for (const auto& [itemId, cell] : cells_) {
            const auto gemHint = inlay->InlayGamHints.find(itemId);
            // A gem without a hint is given null, which also cuts the cell off from the node it
            // followed before.
            cell->ListenHint(gemHint == inlay->InlayGamHints.end() ? nullptr : gemHint->second);
        }
    }

    void OnRemoveListenPrompt() override {
        UI_HeroEquipEducate_Base::OnRemoveListenPrompt();
        for (const auto& [itemId, cell] : cells_) cell->RemoveHint();
    }

    void onDestroy() override {
        UI_HeroEquipEducate_Base::onDestroy();
        for (const auto& [itemId, cell] : cells_) {
            // Cells are tested here, unlike in OnRemoveListenPrompt, because one may have been
            // destroyed before the page.
            if (cell) cell->RemoveHint();
        }
    }

    uint32_t neededExp() const {
        const auto* condition = state->inlayConditionStat();
        // Without a condition row the need is 0, which RefreshInlayExp and UseGam both have to
        // allow for.
        return condition ? HeroUtil::RarityConsumeValue(state->heroEquipStat().rarity, condition->need_value) : 0;
    }

    // The server's value plus the page's own uses: 120 on the piece and 3 gems worth 10 show 150.
    uint32_t shownExp() const { return state->inlayValue() + (usedGem_ ? usedGem_->Value * useCount_ : 0); }

    void RefreshInlayExp() {
        const uint32_t need = neededExp();
        const uint32_t exp = shownExp();
        // The test avoids a division by zero. 150 of 200 fills 0.75 of the bar; 210 of 200 is held
        // at 1, though the figures below still read 210.
        SliderRect->setFillAmount(need == 0 ? 0 : std::clamp(static_cast<float>(exp) / need, 0.0f, 1.0f));
        // The bar's track is dark: the figures keep the text's own colour.
        ExpNum->setText(std::to_string(exp) + StringUtil::Slash(18) + std::to_string(need));
    }

    // Counts the piece's inlay rows upward from level 1, so a gap in the levels ends the count. If
    // the present star has a row, a condition that asks for the next star replaces that count. At
    // star 2, with 20 levels in the table and level 10 asking for star 3, the result is 10. Of
    // several such rows the last one visited stands; with none the count stands.
    int GetMaxLevel() const {
        int most = 0;
        while (g_hero_equip_inlay_k.contains(state->id(), most + 1)) ++most;
        if (state->getStarStat(state->starValue())) {
            for (const g_hero_equip_inlay_condition& row : g_hero_equip_inlay_condition_k) {
                if (row.need_star == state->starValue() + 1) most = row.level;
            }
        }
        return most;
    }

    // Redraws from the state, with the page's unsent uses added by the cells and the bar. The
    // feedback opens only when the level has risen since the last draw, so a rise from 3 to 5 in
    // one update opens it once.
    void OnUpdate() override {
        const uint8_t level = state->inlayLevel();
        CurInlayLevel->setText(std::to_string(level));
        RefreshInlayExp();
        const bool belowMost = level < GetMaxLevel();
        NextAttrPne->setActive(belowMost);
        NextInlayLevel->node().setActive(belowMost);
        ShowProperties(level, belowMost);
        for (const auto& [itemId, cell] : cells_) cell->InitGam();

        if (level > prevInlayLevel_) {
            UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_forge_1stclass");
            feedback_.curData = UI_StrongFeedback::InlayUpgrade::HeroData(*hero, type);
            UIWindowMgr::open("UI_StrongFeedback", feedback_);
            PowerCacher::WaitAnyWindowCloseThenShow();
        }
        // Renewed after the window has been opened: startFeedback empties feedback_, and its new
        // snapshot becomes the old side of the next rise.
        prevInlayLevel_ = level;
        startFeedback();
    }

    void ShowProperties(uint8_t level, bool belowMost) {
        const g_hero_equip& row = state->heroEquipStat();
        const g_hero_equip_inlay* now = state->inlayStat();
        // A piece with no row for its present level adds nothing yet, so both values start at 0.
        const float current[2] = {now ? now->prop0_value : 0, now ? now->prop1_value : 0};
        const E_g_battle_prop properties[2] = {E_g_battle_prop{row.inlay_prop0_type},
                                               E_g_battle_prop{row.inlay_prop1_type}};
        // Null at the highest level and also when the next row is absent; in both cases the cells
        // below show the present value as the maximum.
        const g_hero_equip_inlay* next = belowMost ? g_hero_equip_inlay_k.find(state->id(), level + 1) : nullptr;
        if (next) NextInlayLevel->setText(std::to_string(level + 1));
        const float nextValues[2] = {next ? next->prop0_value : 0, next ? next->prop1_value : 0};
        for (size_t i = 0; i < 2; ++i) {
            UI_EducateBattleAttrCell& cell = BattleAttr->at(i);
            if (next) {
                cell.Initialize(properties[i], state->atkType(), 0, current[i], nextValues[i]);
            } else {
                cell.InitMax(properties[i], state->atkType(), 0, current[i]);
            }
        }
    }

    void startFeedback() {
        feedback_ = {};
        // Built from a copy of the hero, because OnUpdate later builds the new side from the live
        // one and the two must differ.
        feedback_.hisData = UI_StrongFeedback::InlayUpgrade::HeroData(*hero->Copy(true), type);
    }

    // The item id matters for NotEnoughItem alone. The switch has no default, so a new enumerator
    // needs its own case here or it is dropped without a word.
    void report(CanInlay result, uint16_t itemId) const {
        switch (result) {
            case CanInlay::OK: return;
            case CanInlay::NotEnoughPlayerLevel:
                UIDlgMgr::showMessage("ui_failTips_common_notEnoughLevel");
                UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::player_exp));
                return;
            case CanInlay::NotEnoughItem: return UITools::NotEnoughTipsItem(itemId);
            case CanInlay::StarNotEnough: return UIDlgMgr::showMessage("ui_hero_equip_inlay_StarNotEnough");
            // A player reaches these two by tapping: they are told, not only logged.
            case CanInlay::AlreadyMaxInalyLevel: return UIDlgMgr::showMessage("ui_failTips_hero_equip_inlay_LevelMax");
            case CanInlay::CanNotInlay: return UIDlgMgr::showMessage("ui_failTips_hero_equip_cannotInlay");
            case CanInlay::InvalidItemId:
            case CanInlay::NotEquiped: logError("cannot inlay: {}", enumName(result)); return;
        }
    }

    void OnButtonAutoInlay() {
        // The flag is shared with the gem requests, so automatic inlay and gem uses exclude each
        // other until the answer.
        if (inFlight_) return;
        if (const CanInlay result = state->canGhostInaly(); result != CanInlay::OK) return report(result, 0);
        const g_hero_mastery* mastery = hero->GetCurMasteryStat(E_g_hero_mastery_type::equip_inlay);
        // Read before the request, since the callback compares it with the level after the answer.
        // No mastery counts as 0, so reaching level 1 is a rise too.
        const uint8_t before = mastery ? mastery->level : 0;
        PowerCacher::Cache();
        inFlight_ = true;
        state->ghostInlay(1, whileWaiting([self = keep(this), before](const Verdict& verdict) {
                              if (!self) return;
                              // Cleared before the verdict is looked at; otherwise a refusal would
                              // leave the page blocked.
                              self->inFlight_ = false;
                              if (!allowed(verdict)) return;
                              const g_hero_mastery* reached =
                                  self->hero->GetCurMasteryStat(E_g_hero_mastery_type::equip_inlay);
                              if (!reached || reached->level <= before) return;
                              UIWindowMgr::open("UI_StrongFeedback",
                                                UI_StrongFeedback::EquipMastery(E_g_hero_mastery_type::equip_inlay,
                                                                                reached->level, before, self->hero));
                          }));
    }

    /// After the answer: the server's counts and experience stand again.
    void dropUses() {
        // Must come first: the redraws below read the count and would still show the gems as
        // taken.
        forgetUses();
        for (const auto& [itemId, cell] : cells_) cell->InitGam();
        RefreshInlayExp();
    }

    void forgetUses() {
        inFlight_ = false;
        useCount_ = 0;
        usedGem_.reset();
        usedCell_ = {};
    }

    Ref<UIText> CurInlayLevel, NextInlayLevel, ExpNum;
    Ref<Image> SliderRect;
    Ref<UI_HeroEquipEducate_InlayGam> GamCell;
    Ref<Node> GamContainer, NextAttrPne, BtnAutoInlay;
    Ref<UI_EducateBattleAttrContainer> BattleAttr;
    uint8_t prevInlayLevel_ = 0;
    UI_StrongFeedback::InlayUpgrade feedback_;
    std::map<uint16_t, Ref<UI_HeroEquipEducate_InlayGam>> cells_;
    // The gem, its cell and the count belong together: UseGam sets them and forgetUses clears
    // them. A count above 0 implies that a gem is set.
    std::optional<Gem> usedGem_;
    Ref<UI_HeroEquipEducate_InlayGam> usedCell_;
    uint32_t useCount_ = 0;
    bool inFlight_ = false;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_Inlay);

void UI_HeroEquipEducate_InlayGam::Initialize(UI_HeroEquipEducate_Inlay& page, const Gem& gem) {
    // The page, the gem and the item must be in place before InitGam, which reads all three.
    InlayMgr = &page;
    gem_ = gem;
    item_ = PlayerState::current().feature<Items>().at(gem.ItemId);
    InitGam();
    item_->eventUpdate.subscribe(&itemListening_, [this](ItemState&) { InitGam(); });
    AddValue->setText(StringUtil::ToLocal("ui_heroequip_inlay_progress", gem.Value));
}

void UI_HeroEquipEducate_InlayGam::InitGam() {
    itemCell->Setting().ShowTips = false;
    itemCell->Setting().ZeroHideCount = false;
    const uint32_t left = InlayMgr->unused(gem_);
    // Tests the items held, not what is left after the page's uses. With 3 held and 3 used the
    // cell shows 0 but must still hear the release, which sends those uses.
    if (item_->count() > 0) {
        itemCell->InitByItem(gem_.ItemId, left);
        itemCell->Events().AddEvent(PointerEventKind::Press, [this] { OnPointerDown(); });
        itemCell->Events().AddEvent(PointerEventKind::Release, [this] { OnPointerUp(); });
        itemCell->Events().AddEvent(PointerEventKind::Click, [this] { OnPointerClick(); });
    } else {
        itemCell->InitByItem(gem_.ItemId, 0, 1);
        itemCell->Events().ClearEvent();
    }
    itemCell->node().setName(forceGuide::getName_HeroEquipEducate_Inlay_Gam(gem_.Index));
}

void UI_HeroEquipEducate_InlayGam::StopUse() {
    // The stream is stopped before sending, so that it cannot count another use after the request
    // has gone.
    hold_.stop();
    InlayMgr->RequestUseGam();
}

void UI_HeroEquipEducate_InlayGam::OnPointerClick() {
    // The release of a held press has sent its uses already.
    if (holdStarted_) return;
    hold_.stop();
    // Returns before the flying text, so a tap during a request does not show a gain that is not
    // counted.
    if (InlayMgr->inFlight()) return;
    ShowInlayGamValue();
    InlayMgr->UseGam(gem_, *this);
    // Harmless in both special cases: after a refusal there is nothing to send, and after a use
    // that filled the bar the request is already out.
    InlayMgr->RequestUseGam();
}

Routine UI_HeroEquipEducate_InlayGam::Hold() {
    // A press shorter than half a second remains a tap and is left to OnPointerClick.
    co_await seconds(0.5);
    holdStarted_ = true;
    while (true) {
        // A press begun during a request keeps polling and starts using gems once the answer is
        // in.
        if (!InlayMgr->inFlight()) {
            ShowInlayGamValue();
            if (!InlayMgr->UseGam(gem_, *this)) {
                // A refusal ends the stream, and the uses counted until then are sent.
                StopUse();
                co_return;
            }
        }
        // The pause allows at most about 20 uses a second.
        co_await seconds(0.05);
    }
}

void UI_HeroEquipEducate_InlayGam::ShowInlayGamValue() {
    static std::minstd_rand drift(std::random_device{}());
    // Each use flies its own copy of the label, so several can be in the air during a stream while
    // the cell's own label stays put.
    Node& text = AddValue->node().copy(&node());
    text.setActive(true);
    const Vec3 from = AddValue->node().localPosition() + Vec3(0, 80, 0);
    text.setLocalPosition(from);
    const float sideways = std::uniform_real_distribution<float>(FlyXOffsefMin, FlyXOffsefMax)(drift);
    tweenLocalPosition(text, from + Vec3(sideways, FlyDis, 0), FlyDuration);
    Ref<Node> flying(&text);
    start([flying, delay = FlyAlphaDelay, fade = FlyAlphaDuration]() -> Routine {
        co_await seconds(delay);
        // The copy may have been destroyed with its cell during the delay; the same test is
        // repeated when the fade ends.
        if (!flying) co_return;
        fadeOut(*flying, fade, [flying] {
            if (flying) flying->destroy();
        });
    });
}

}  // namespace
}  // namespace legions
