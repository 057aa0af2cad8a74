/*
 * Lets the player raise a hero by feeding it other heroes, from the choice through to the
 * animation of the result. Heroes come in by hand (OnButonChoice) or by the settings
 * (OnButtonAutoChoice), and every change of the choice ends in RefreshHeros, which merges both
 * lists, cuts off what is not needed and redraws bar, cost and attributes. OnButtonOK checks and
 * asks, then train sends the guids. RefreshInfo has to run before RefreshHeros, since it stores
 * the level limits that the rest reads.
 */
#include <algorithm>

#include "base/log.h"
#include "base/math/capped_sum.h"
#include "core/config/setting_util.h"
#include "core/text/string_util.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/education/hero_feeding.h"
#include "growth/education/ui_add_exp_card.h"
#include "growth/education/ui_hero_level_and_exp.h"
#include "growth/growth_targets.h"
#include "heroes/attrs/ui_educate_battle_attr.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/feedback/growth_step.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_util.h"
#include "modes/trace/source_trace_data.h"
#include "platform/sdk/for_sdk.h"
#include "player/functions/func_util.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;

const HeroTabPage page(HeroPageHost::educate, E_g_function::hero_promote);

// RefreshAttrs pairs these by index with its array of next values, so a change of order or number
// here needs the same change there.
const std::vector<Prop> displayAttr{Prop::hp_max, Prop::atk, Prop::dfn, Prop::s_dfn};
// RefreshHeros feeds in ascending order of these keys, compared from left to right. The guid comes
// last and settles the order between copies of the same hero.
const SortUtil::SortTypes sortTypes{CommonInfoType::isNormal, CommonInfoType::rarity, CommonInfoType::id,
                                    CommonInfoType::guid};

// A code without a key counts as switched off.
bool settingOn(const SettingUtil::KeysByCode& keys, uint8_t code) {
    const auto key = keys.find(code);
    return key != keys.end() && SettingUtil::GetBool(key->second);
}

// A hero that is not in the list leaves it as it is, so callers erase from both lists without
// asking which one holds him.
void erase(std::vector<HeroPtr>& heroes, const HeroPtr& hero) {
    std::erase(heroes, hero);
}

bool holds(const std::vector<HeroPtr>& heroes, const HeroPtr& hero) {
    return std::ranges::count(heroes, hero) != 0;
}

/// A hero's level raised by feeding other heroes to it, chosen by hand or by the player's settings.
class UI_HeroTrain final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("LevelAndExp", bar_);
        f.field("Cost", cost_);
        f.field("List", list_);
        f.field("Card", card_);
        f.field("AddIcon", addIcon_);
        f.field("ExpPanel", expPanel_);
        f.field("ExpText", expText_);
        f.field("NextLevelPne", nextLevelPne_);
        f.field("LimitTip", limitTip_);
        f.field("Attrs", attrs_);
        f.field("Blocker", blocker_);
        f.field("BtnAutoChoice", btnAutoChoice_);
        f.field("BtnOK", btnOK_);
        f.field("ClickArea", clickArea_);
        f.method("OnButonChoice", &UI_HeroTrain::OnButonChoice);
        f.method("OnButtonAutoChoice", &UI_HeroTrain::OnButtonAutoChoice);
        f.method("OnButtonSetAutoSelectOption", &UI_HeroTrain::OnButtonSetAutoSelectOption);
        f.method("OnButtonOK", &UI_HeroTrain::OnButtonOK);
    }

private:
    void onCreate() override {
        btnAutoChoice_->setName(forceGuide::getName_HeroLevelup_AutoSelectBtn());
        btnOK_->node().setName(forceGuide::getName_HeroLevelup_LevelupBtn());
        clickArea_->setName(forceGuide::getName_HeroInfo_Scroller());
        feeding_.bind(*list_, *card_, [this](const HeroPtr& hero) { RemoveCell(hero); });
    }

    void onEnable() override {
        UI_HeroDetails_Base::onEnable();
        // Before the page has appeared there is nothing to reset: Appear sets up the bar and the
        // attributes first and then calls Reset itself.
        if (appeared()) Reset();
    }

    void Appear() override {
        UI_HeroDetails_Base::Appear();
        for (const Prop property : displayAttr) (*attrs_)[property].Initialize(property, heroState->atkType(), 0);
        bar_->Initialize(heroState, false);
        cost_->InitByRes(E_g_res_type::money, 0);
        blocker_->setActive(false);
        Reset();
    }

    void Reset() {
        RefreshInfo();
        _selectHeros.clear();
        _autoSelectHeros.clear();
        RefreshHeros();
    }

    // Compares with the limit last stored by RefreshInfo. Until that has run the limit is 0, and
    // every level counts as at the limit.
    bool atLimit() const { return heroState->level() >= _canLevelupMaxLevel; }

    void RefreshInfo() {
        bar_->RefreshInfo();
        _canLevelupMaxLevel = HeroUtil::GetHeroCanLevelUpMaxLevel(*heroState);
        maxLevel = HeroUtil::GetHeroMaxLevel();
        // Two limits are at work: maxLevel is the end for good and hides the next level panel,
        // while _canLevelupMaxLevel is the limit for now and turns off the button.
        const bool atMax = heroState->level() >= maxLevel;
        nextLevelPne_->setActive(!atMax);
        if (!atMax) limitTip_->format("ui_herotrain_maxLevel", int{_canLevelupMaxLevel});
        btnOK_->ChangeState(!atLimit());
    }

    void RefreshHeros() {
        // AddExp adds to the preview, so without this reset the experience of the previous choice
        // would be counted again.
        bar_->Reset();
        _totalSelectedHeros = _selectHeros;
        _totalSelectedHeros.insert(_totalSelectedHeros.end(), _autoSelectHeros.begin(), _autoSelectHeros.end());
        if (_totalSelectedHeros.empty()) return showNothingFed();

        // The loop below takes heroes from the front, so those late in the sort order are the ones
        // left out when fewer are enough.
        SortUtil::SortTemp(_totalSelectedHeros, SortOrder::Ascending, sortTypes);
        const uint32_t needed = HeroUtil::GetHeroLevelNeedExp(*heroState, _canLevelupMaxLevel);
        std::vector<HeroPtr> kept;
        uint32_t sum = 0;
        for (const HeroPtr& hero : _totalSelectedHeros) {
            if (static_cast<int>(kept.size()) >= HeroFeeding::mostAtOnce()) break;
            kept.push_back(hero);
            sum = cappedSum(sum, hero->growth<HeroTraining>().GetHeroExp());
            // Heroes are fed whole, so the sum may pass the need by part of the last one. With
            // 1000 needed and four heroes of 400, the sums run 400, 800, 1200: the third ends the
            // loop and the fourth is dropped from the choice.
            if (sum >= needed) {
                if (_boom) UIDlgMgr::showMessage("ui_herotrain_exp_bang");
                break;
            }
        }
        // At the highest level for now the hero holds up to that level's need; what is more than that is not kept, and
        // the page says so before the training.
        const g_hero_level* atTheTop = g_hero_level_k.find(_canLevelupMaxLevel);
        const uint32_t capacity = needed + (atTheTop ? atTheTop->need_exp : 0);
        // The comparison keeps the unsigned subtraction from wrapping. With 1000 needed and a
        // need_exp of 500 the capacity is 1500: a sum of 1200 wastes nothing, a sum of 1800 wastes
        // 300 and the text shows +1500.
        wasted_ = sum > capacity ? sum - capacity : 0;
        bar_->AddExp(sum);
        bar_->SetRedayExpSlider();
        bar_->RefreshInfo();
        addIcon_->setActive(false);
        // The price follows the whole sum, the wasted part included, unlike the text below.
        cost_->InitByRes(E_g_res_type::money, HeroUtil::RarityConsumeValue(heroState->rarity(), sum));
        expPanel_->setActive(true);
        expText_->setText("+" + std::to_string(sum - wasted_));

        // The two source lists follow the cut, so that a dropped hero does not come back at the
        // next merge.
        _selectHeros = HeroFeeding::keepOnly(_selectHeros, kept);
        _autoSelectHeros = HeroFeeding::keepOnly(_autoSelectHeros, kept);
        // Reversed against the feeding order: the hero sorted last stands first in the list shown.
        _totalSelectedHeros.assign(kept.rbegin(), kept.rend());
        feeding_.show(_totalSelectedHeros);
        // The silence asked for by an auto choice or a removal holds for one refresh with heroes
        // in it.
        _boom = true;
        RefreshAttrs();
    }

    // RefreshHeros has already put the bar back to the hero as he is, so the preview drawn here is
    // his present state.
    void showNothingFed() {
        wasted_ = 0;
        bar_->RefreshInfo();
        bar_->SetRedayExpSlider();
        addIcon_->setActive(true);
        cost_->InitByRes(E_g_res_type::money, 0);
        expPanel_->setActive(false);
        feeding_.show({});
        RefreshAttrs();
    }

    // Reads the bar's preview level, so it has to run after the bar was reset and fed.
    void RefreshAttrs() {
        const PropertyMap levelUp = heroState->heroPropertyLevelUp();
        const auto current = [&](Prop property) { return levelUp.valueOr0(property); };
        // At the highest level there is no next value to compare with, and the attributes show the
        // current one alone.
        if (heroState->level() >= maxLevel) {
            for (const Prop property : displayAttr) {
                (*attrs_)[property].InitMax(property, heroState->atkType(), 0, current(property));
            }
            return;
        }
        const g_hero_level& row = g_hero_level_k.at(bar_->previewLevel());
        const g_hero_aptitude& aptitude = heroState->aptitudeStat();
        // In the order of displayAttr. A row value of 200 with a ratio of 1.5 gives 300 as the
        // next value.
        const float next[]{row.hp_value * aptitude.hp_level_ratio, row.atk_value * aptitude.atk_level_ratio,
                           row.dfn_value * aptitude.dfn_level_ratio, row.s_dfn_value * aptitude.s_dfn_level_ratio};
        for (size_t i = 0; i < displayAttr.size(); ++i) {
            (*attrs_)[displayAttr[i]].Initialize(displayAttr[i], heroState->atkType(), 0, current(displayAttr[i]),
                                                 next[i]);
        }
    }

    /// Whether the auto choice may take this hero by the player's settings.
    bool chosenBySettings(const HeroPtr& hero) const {
        // Leaving out the heroes picked by hand keeps the two lists apart; a hero in both would be
        // counted twice in the merged one.
        if (hero == heroState || holds(_selectHeros, hero)) return false;
        if (!settingOn(SettingUtil::HeroPromote_AutoChoice_HeroType(), idOf(hero->type()))) return false;
        const auto training = hero->growth<HeroTraining>();
        // Heroes already educated are taken only if the player has allowed it in the settings.
        if (training.HasEducated() && !SettingUtil::GetBool(SettingUtil::HeroPromote_AutoChoice_Educated)) {
            return false;
        }
        return settingOn(SettingUtil::HeroPromote_AutoChoice_Raritys(), hero->rarity()) && training.CanBeTrain();
    }

    void OnButtonAutoChoice() {
        if (_upgrading) return;
        if (atLimit()) return UIDlgMgr::showMessage("ui_herotrain_exp_bang");
        // The auto choice starts over at every press, while the picks by hand stay.
        _autoSelectHeros.clear();
        for (const HeroPtr& hero : heroState->owner().feature<HeroRoster>().heroStates().Values()) {
            if (chosenBySettings(hero)) _autoSelectHeros.push_back(hero);
        }
        if (_autoSelectHeros.empty()) {
            UIDlgMgr::showMessage("ui_failTips_train_havenoAutoSelect");
        } else {
            // The settings may well gather more than is needed, so reaching the limit here is no
            // news to the player.
            _boom = false;
        }
        // Needed even when nothing was found, because the previous auto choice has just been
        // cleared and is still on display.
        RefreshHeros();
    }

    void OnButtonSetAutoSelectOption() {
        HeroUtil::OpenAutoChoiceOption(SettingUtil::HeroPromote_AutoChoice,
                                       {E_g_hero_type::normal, E_g_hero_type::exp});
        // The options are changed in another window, so the hint for this function is checked
        // again when a window closes.
        UITools::ExecuteWhenAnyWindowClose([] {
            if (const auto hints = HintMgr::Instance())
                hints->ForceCheckRegisteredActionOnce(E_g_function::hero_promote);
        });
    }

    void OnButonChoice() {
        if (_upgrading) return;
        if (atLimit()) return UIDlgMgr::showMessage("ui_herotrain_exp_bang");
        // The picker starts from the merged choice, so its answer is the complete new set and not
        // an addition to the old one.
        HeroFeeding::pick({
            .chosen = _totalSelectedHeros,
            .filter = [trained = heroState](
                          const HeroPtr& hero) { return hero != trained && hero->growth<HeroTraining>().CanBeTrain(); },
            .showExp = true,
            .trace = [] { UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::exp_hero)); },
            .done = [self = keep(this)](const std::vector<HeroPtr>& chosen) { self->OnChosen(chosen); },
        });
    }

    // Compares the answer with the merged list from before. With A and B shown and B and C
    // returned, C joins the picks by hand, A leaves whichever list held him, and B stays where he
    // was.
    void OnChosen(const std::vector<HeroPtr>& chosen) {
        for (const HeroPtr& hero : chosen) {
            if (!holds(_totalSelectedHeros, hero)) _selectHeros.push_back(hero);
        }
        for (const HeroPtr& hero : _totalSelectedHeros) {
            if (holds(chosen, hero)) continue;
            erase(_selectHeros, hero);
            erase(_autoSelectHeros, hero);
        }
        RefreshHeros();
    }

    void RemoveCell(const HeroPtr& hero) {
        erase(_selectHeros, hero);
        erase(_autoSelectHeros, hero);
        // The rest may still reach the limit, and taking a hero off should not bring up that
        // message.
        _boom = false;
        RefreshHeros();
    }

    void OnButtonOK() {
        if (_upgrading) return;
        if (atLimit()) {
            UIDlgMgr::showMessage("ui_failTips_common_notEnoughLevel");
            return FuncUtil::tracePlayerExp();
        }
        const auto trainable = [](const HeroPtr& hero) { return hero->growth<HeroTraining>().CanBeTrain(); };
        // True for an empty choice as well, which is why the next check is needed.
        if (!std::ranges::all_of(_totalSelectedHeros, trainable)) {
            return UIDlgMgr::showMessage("ui_failTips_thisHeroisLock");
        }
        if (_totalSelectedHeros.empty()) return UIDlgMgr::showMessage("ui_failTips_herotrain_havenochoice");

        // Copied, so that the questions and the training concern the same heroes even if the
        // choice changes in between.
        const auto fed = _totalSelectedHeros;
        Guids guids;
        for (const HeroPtr& hero : fed) guids.push_back(hero->hero_guid());
        // The questions come only before a training that may be made.
        if (!allowed(heroState->growth<HeroTraining>().mayAddExp(guids))) return;
        const auto confirmed = [self = keep(this), fed, guids] {
            HeroFeeding::confirm(fed, DlgTypeWithIgnore::hero_train_precious, DlgTypeWithIgnore::hero_train_educated,
                                 [self, guids] { self->train(guids); });
        };
        // A forced guide leads through its own steps, which a box would stop.
        if (wasted_ == 0 || UIWindowMgr::inst()->isForceGuiding()) return confirmed();
        UIDlgMgr::messageBoxYN(
            [confirmed](bool yes) {
                // A refusal sends nothing and leaves the choice as it was.
                if (yes) confirmed();
            },
            "ui_herotrain_exp_wasted", true, {int(wasted_)});
    }

    void train(const Guids& guids) {
        const HeroPtr hero = heroState;
        // Taken before the request: once it has succeeded the hero holds the new values, and the
        // bar needs the old ones to start from.
        const uint8_t level = hero->level();
        const uint32_t exp = hero->exp();
        // Turns away the choice and training buttons until the verdict is in; after a success the
        // blocker covers the time of the animation.
        _upgrading = true;
        GrowthStep step = GrowthSteps::training(hero, [self = keep(this), hero, guids](Answer answered) {
            hero->growth<HeroTraining>().addExp(guids, [self, answered](const Verdict& verdict) {
                // Cleared whatever the verdict, and before it is passed on, so that a refused
                // training can be tried again.
                self->_upgrading = false;
                answered(verdict);
            });
        });
        step.succeeded = [self = keep(this)] {
            UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_PowerUp_2ndclass");
            self->blocker_->setActive(true);
        };
        // The feedback waits for the bar, which runs to the preview still held from the choice.
        // Reset would wipe that preview, so it comes in the callback, where it also drops the
        // heroes fed.
        step.holdFeedback = [self = keep(this), level, exp](std::function<void()> show) {
            self->bar_->SetTrainExpSlider(level, exp, [self, show = std::move(show)] {
                self->Reset();
                self->blocker_->setActive(false);
                show();
                ForSDK::extendInfoSubmit(SDKTrackEvent::Hero_Add_Exp);
            });
        };
        step.run();
    }

    // The third list is the other two merged, cut and reversed by RefreshHeros; change the first
    // two and refresh, since edits to the third are lost.
    std::vector<HeroPtr> _selectHeros, _autoSelectHeros, _totalSelectedHeros;
    uint8_t _canLevelupMaxLevel = 0;
    uint8_t maxLevel = 0;
    // Whether the next refresh tells the player that the choice reaches the limit.
    bool _boom = true;
    bool _upgrading = false;
    /// The experience of the heroes chosen that is more than the hero can take now.
    uint32_t wasted_ = 0;
    HeroFeeding feeding_;

    Ref<UI_HeroLevelAndExp> bar_;
    Ref<UI_ComRes> cost_;
    Ref<RecycleScroller> list_;
    Ref<UI_AddExp_Card> card_;
    Ref<Node> addIcon_, expPanel_, nextLevelPne_, blocker_, btnAutoChoice_, clickArea_;
    Ref<UIText> expText_, limitTip_;
    Ref<UI_EducateBattleAttrContainer> attrs_;
    Ref<UIComButton> btnOK_;
};
LEGIONS_COMPONENT(UI_HeroTrain);

}  // namespace
}  // namespace legions
