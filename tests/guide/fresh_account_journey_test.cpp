// A fresh account played from its opening film by the task panel and the guide's hand alone, with every forced guide
// on, nothing granted and every story battle fought as it comes: each guide must lead to something the player can do,
// and each battle must be won by the line-up that the guides build.

#include <map>
#include <regex>
#include <set>

#include "base/log.h"
#include "battle/runtime/battle_mgr.h"
#include "core/refusals/refusal.h"
#include "guide/cut_scenes/ui_game_cg.h"
#include "guide/forced/lock_screen.h"
#include "guide/forced/ui_force_guide.h"
#include "guide/guide_targets.h"
#include "modes/modes_targets.h"
#include "player/guide_line/guide_line.h"
#include "player/player_targets.h"
#include "player/state/player_state.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

using forceGuide::OperateType;
using LockState = UIForceGuide_LockScreen::State;

/// The words of every refusal, a placeholder standing for any text: those of every key that speaks of a failure or a
/// check, as a refusal's prefix does, and those that any refusal has been found in since, whatever their key.
class RefusalTexts {
public:
    bool told(const std::string& words) {
        if (!knowsTheFailures_) learnTheFailures();
        const auto [known, isNew] = told_.try_emplace(words, false);
        if (isNew) {
            known->second = std::ranges::any_of(
                patterns_, [&](const std::regex& refusal) { return std::regex_match(words, refusal); });
        }
        return known->second;
    }

    void learn(const std::string& key) {
        if (!learnt_.insert(key).second) return;
        addPattern(Localization::findLocText(key));
        told_.clear();
    }

private:
    /// Once the texts are there.
    void learnTheFailures() {
        knowsTheFailures_ = true;
        static const std::regex failure("fail_?tips|error|E_Can", std::regex::icase);
        for (const loc_text& row : loc_text_k) {
            if (std::regex_search(row.id, failure)) addPattern(Localization::findLocText(row.id));
        }
    }

    void addPattern(const std::string& text) {
        static const std::regex placeholder(R"(\\\{\d+\\\})");
        std::string pattern;
        for (const char c : text)
            pattern +=
                std::isalnum(static_cast<unsigned char>(c)) || c == ' ' ? std::string(1, c) : std::string("\\") + c;
        pattern = std::regex_replace(pattern, placeholder, ".*");
        // Words that are nothing but what they are told with would stand for every text.
        if (std::ranges::none_of(std::regex_replace(pattern, std::regex(R"(\.\*)"), ""),
                                 [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            return;
        patterns_.emplace_back(pattern);
    }

    bool knowsTheFailures_ = false;
    std::set<std::string> learnt_;
    std::vector<std::regex> patterns_;
    std::map<std::string, bool> told_;
};

/// Where the forced guides went astray: each fault once, in the order met.
class GuideFaults {
public:
    void add(std::string fault) {
        if (seen_.insert(fault).second) faults_.push_back(std::move(fault));
    }
    const std::vector<std::string>& all() const { return faults_; }

private:
    std::set<std::string> seen_;
    std::vector<std::string> faults_;
};

class FreshAccount : public Journey {
protected:
    static constexpr int kTargetLevel = 10;
    /// Frames without a step along the guide line or a level, before the journey counts as stuck: longer than any
    /// battle of the first hour.
    static constexpr int kFramesWithoutProgress = 30 * 180;

    FreshAccount() {
        const auto pumpServer = beforeFrame;
        beforeFrame = [this, pumpServer](double seconds) {
            pumpServer(seconds);
            ++frames_;
            watchTheGuide();
        };
    }

    static Ref<UIForceGuide> guide() { return UIForceGuide::inst(); }
    static bool isForceGuiding() { return guide() && guide()->isProcessing(); }

    std::string whereTheGuideIs() const {
        return fmt::format("{} at step {} ({})", guide()->name(), guide()->stepNumber(),
                           guide()->stepTarget().empty() ? "a tip" : guide()->stepTarget());
    }

    /// Before each frame: what a player would read as a guide gone wrong.
    void watchTheGuide() {
        if (!battleGuideSteps::isWaitingForThePlayer()) battleStepLookedAt_.clear();
        if (!isForceGuiding()) {
            forcedStepLookedAt_.clear();
            inAGuide_ = false;
            return;
        }
        if (!inAGuide_ || guidesRun_.back() != guide()->name()) guidesRun_.push_back(guide()->name());
        inAGuide_ = true;
        for (const char* told : {"Message/MessageContent", "NormalBox/Content", "IgnorableBox/Content",
                                 "ImportantBox/Content", "SystemBox/Content"}) {
            Node* shown = find(told);
            const std::string words = shown ? join(visibleTexts(*shown)) : "";
            if (!words.empty() && refusals_.told(words)) {
                faults_.add(whereTheGuideIs() + " met the refusal \"" + words + "\"");
            }
        }
        if (guide()->stepTarget() == forceGuide::getName_MainGuide() &&
            guide()->lockScreen().state() == LockState::processing) {
            Node* task = find(forceGuide::getName_MainGuide());
            if (!task || visibleTexts(*task).empty()) faults_.add(whereTheGuideIs() + " points at a hidden task panel");
        }
    }

    static std::string join(const std::vector<std::string>& texts) {
        std::string joined;
        for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + text;
        return joined;
    }

    const GuideState* task() { return player().feature<GuideLine>().curGuideState(); }

    std::string progress() {
        const GuideState* current = task();
        return fmt::format("level {}, task {}-{}", player().level(), current ? current->stage() : 0,
                           current ? current->index() : 0);
    }

    /// Once a step: a hand that the player may miss or misread, and a tip cut by the screen's edge, as the step shows
    /// them on each screen.
    void lookAtTheStep(const std::string& where, std::string_view hand, const std::string& picture) {
        for (const std::string& fault : guideSteps::guideFaultsOnEveryScreen(*this, hand, picture))
            handFaults_.add(where + ": " + fault);
        ++stepsLookedAt_;
    }

    void lookAtTheForcedStep() {
        const std::string step = fmt::format("{}_{}", guide()->name(), guide()->stepNumber());
        if (step == forcedStepLookedAt_) return;
        forcedStepLookedAt_ = step;
        const bool pointsAtSomething = guide()->lockScreen().operateType() == OperateType::ClickFocus;
        lookAtTheStep(whereTheGuideIs(), pointsAtSomething ? "lockScreen/interactableRect/HandIcon" : "", step);
    }

    /// A step of the battle's guide, or a routine of its own, as it points somewhere new or says something new.
    void lookAtTheBattleStep() {
        const bool pointsAtSomething = isShown("battleGuideMgr/anim/hand");
        const Vec2 at = BattleGuideMgr::inst()->interactableRect().worldBounds().center();
        Node* tip = find("battleGuideMgr/Tips");
        const std::string step = fmt::format("{:.0f} {:.0f} {} {}", at.x, at.y, pointsAtSomething,
                                             tip && tip->activeInTree() ? join(visibleTexts(*tip)) : "");
        if (step == battleStepLookedAt_) return;
        battleStepLookedAt_ = step;
        ++battleSteps_;
        lookAtTheStep(fmt::format("the battle's guide at ({:.0f}, {:.0f}), {}", at.x, at.y, progress()),
                      pointsAtSomething ? "battleGuideMgr/anim/hand" : "", fmt::format("battle_{}", battleSteps_));
    }

    /// Taps where the forced guide's hand points, or anywhere for its words, or drags as it shows.
    void followTheForcedHand() {
        const Vec2 focus = guideSteps::middleOf(*find("lockScreen/interactableRect"));
        switch (guide()->lockScreen().operateType()) {
            case OperateType::ClickFocus: tapAt(focus); break;
            case OperateType::ClickAnyWhere: tapAt({5, 5}); break;
            case OperateType::Drag:
                dragBetween(focus, guideSteps::middleOf(*find("lockScreen/interactableRect2")));
                break;
        }
        step(2);
    }

    /// Drags as the battle's guide shows, or presses what it points at.
    void answerTheBattleGuide() {
        if (isShown("battleGuideMgr/dragAnim/DragHand")) {
            const auto [from, to] = battleGuideSteps::drawnDrag(*this);
            dragBetween(from, to);
            return step(2);
        }
        const UiRect& target = BattleGuideMgr::inst()->interactableRect();
        const bool pointsAtSomething = target.node().activeInTree() && target.worldBounds().size().x > 1;
        tapAt(pointsAtSomething ? target.worldBounds().center() : Vec2(5, 5));
        step(2);
    }

    bool tapIfShown(std::string_view target) {
        if (!canTap(target)) return false;
        tap(target);
        step(2);
        return true;
    }

    /// One thing that a new player does next, going by the guides, the task panel and what they open. The practice
    /// battle that the Tactics window offers may be played at once, before the guides that wait, as many do.
    void act() {
        if (isForceGuiding()) {
            if (guide()->lockScreen().state() == LockState::processing) {
                lookAtTheForcedStep();
                return followTheForcedHand();
            }
            return step();
        }
        if (battleGuideSteps::isWaitingForThePlayer()) {
            lookAtTheBattleStep();
            return answerTheBattleGuide();
        }
        if (isSpeaking(*this)) return talkThrough(*this);
        if (battleGuideSteps::isGuiding() || UIDlgMgr::isWaiting() || UIDlgMgr::isLoading()) return step();
        if (UI_GameCG::Inst() && UI_GameCG::Inst()->isShowAnim()) return step();
        if (isShown("UI_Loot")) return dismissLoot();
        if (UIDlgMgr::isOpenMessageBox()) {
            if (tapIfShown("Yes") || tapIfShown("OK")) return;
        }
        std::vector<std::string> onTheWay{"UI_Talk(Clone)",
                                          "UI_Talk",
                                          "m_CotinueBtn",
                                          "m_BtnClose",
                                          "Create",
                                          forceGuide::getName_story_battle_start(),
                                          forceGuide::getName_Story_Battle()};
        if (playsTheOfferedStudy_) onTheWay.push_back(forceGuide::getName_Battle_Study_Open());
        for (const std::string& target : onTheWay) {
            if (target == "Create" && canTap("Rand")) tap("Rand");
            if (tapIfShown(target)) return;
        }
        if (BattleMgr::inst()) {
            if (canTap(forceGuide::getName_BattlePrepare_StartBtn())) return formationSteps::startBattle(*this);
            return step();
        }
        if (!UIWindowMgr::inst()) return step();
        if (showsText("Tap to continue")) {
            tapAt({5, 5});
            return step(2);
        }
        if (!WorldMap::inst() && !UIWindowMgr::inst()->getTopWindow() && tapIfShown(forceGuide::getName_MainGuide())) {
            return settle();
        }
        if (canTap(kCloseButtonName)) return closeWindow();
        step();
    }

    /// A story battle of the first hour that the new account lost, as it met it: once, when its result is sent.
    void watchTheStoryBattles() {
        if (server.requestCount(cs_request_type::story_battle_result) == resultsSeen_) return;
        const auto results = server.requests<cs_request_type::story_battle_result>();
        const auto starts = server.requests<cs_request_type::story_battle_start>();
        for (; resultsSeen_ < static_cast<int>(results.size()); ++resultsSeen_) {
            const cs_battle_result_type end = results[resultsSeen_].type;
            if (end == cs_battle_result_type::off_win) continue;
            const cs_story_battle_index battle = starts.empty() ? cs_story_battle_index{} : starts.back().index;
            faults_.add(fmt::format("The story battle {}-{} ends {}", battle.stage_id, battle.index, enumName(end)));
        }
    }

    /// Plays until the level, and fails as soon as the guides go astray or the player is stuck.
    void playUntilTheLevel(uint32_t level) {
        std::string before;
        int since = frames_;
        while (!GameMgr::findPlayerState() || player().level() < level) {
            act();
            watchTheStoryBattles();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(faults_.all().empty()) << fmt::format("{}:\n{}", progress(), join(faults_.all())) << "\n"
                                               << describeScreen();
            if (!GameMgr::findPlayerState()) continue;
            if (const std::string now = progress(); now != before) {
                before = now;
                since = frames_;
            }
            ASSERT_LT(frames_ - since, kFramesWithoutProgress) << "stuck at " << before << "\n" << describeScreen();
        }
    }

    /// What the journey took, for the reader of the test's output.
    void tellTheWay() const {
        std::string guides;
        for (const std::string& name : guidesRun_) guides += (guides.empty() ? "" : ", ") + name;
        fmt::print(
            "Level {} after {:.1f} minutes of play; {} forced guides ({}); {} steps' hands and tips looked at on every "
            "screen; {} warnings{}\n",
            GameMgr::findPlayerState() ? player().level() : 0, frames_ * frameSeconds / 60, guidesRun_.size(), guides,
            stepsLookedAt_, warnings_.size(), warnings_.empty() ? "" : ":");
        for (const std::string& warning : warnings_) fmt::print("  {}\n", warning);
    }

    RefusalTexts refusals_;
    const decltype(refusalWordsFound)::Filling learnsTheRefusals_ =
        refusalWordsFound.fill([this](const std::string& key) { refusals_.learn(key); });
    GuideFaults faults_;
    /// What is wrong with the hands and the tips, which leaves the player able to go on: told at the end, all of it.
    GuideFaults handFaults_;
    int frames_ = 0;
    int resultsSeen_ = 0;
    /// The forced guide's step whose hand has been looked at, by the guide's name and the step's number.
    std::string forcedStepLookedAt_;
    /// The battle guide's step that has been looked at, by where it points and what it says.
    std::string battleStepLookedAt_;
    bool inAGuide_ = false;
    int battleSteps_ = 0;
    /// The steps whose hands and tips have been looked at on every screen.
    int stepsLookedAt_ = 0;
    bool playsTheOfferedStudy_ = false;
    /// Guides that may find their work done already, by a player who went ahead of them.
    std::set<std::string> mayBeIdle_;
    /// The warnings and errors logged on the way.
    std::vector<std::string> warnings_;
    /// The forced guides that led the player, in the order met.
    std::vector<std::string> guidesRun_;
    LogSink giveUps_{[this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) warnings_.emplace_back(line);
        if (line.find("The forced guide gives up") != line.npos) faults_.add(std::string(line));
        // A forced guide that a new account meets must lead to something: one that cannot has gone astray.
        constexpr std::string_view idleStart = "The forced guide ", idleEnd = " has nothing to do";
        if (!line.starts_with(idleStart) || !line.ends_with(idleEnd)) return;
        const std::string_view idle = line.substr(idleStart.size(), line.size() - idleStart.size() - idleEnd.size());
        if (!mayBeIdle_.contains(std::string(idle))) faults_.add(std::string(line));
    }};
};

// The Tactics window's guide leads on to the practice battle of the task, which the study's own guide then finds
// played.
TEST_F(FreshAccount, FollowsEveryGuideFromTheOpeningFilmToTheTenthLevel) {
    mayBeIdle_ = {"Battle_Study"};
    logIn("newcomer");
    playUntilTheLevel(kTargetLevel);
    tellTheWay();
    EXPECT_THAT(handFaults_.all(), testing::IsEmpty());
    EXPECT_EQ(server.requestCount(cs_request_type::recruit_shop_goods_buy), 1) << "the recruit shop's guide bought";
    EXPECT_EQ(server.requestCount(cs_request_type::guide_study_complete), 1);
}

// The Tactics window that the study's opening shows offers the practice battle before the guides of the chest and the
// study have come: played there and then, it must leave them nothing to give up on, and the study's own guide finds
// nothing left to do.
TEST_F(FreshAccount, PlaysThePracticeBattleThatTheTacticsWindowOffersBeforeTheGuidesComeToIt) {
    playsTheOfferedStudy_ = true;
    mayBeIdle_ = {"Battle_Study"};
    logIn("newcomer");
    playUntilTheLevel(kTargetLevel);
    EXPECT_EQ(server.requestCount(cs_request_type::guide_study_complete), 1);
    EXPECT_THAT(handFaults_.all(), testing::IsEmpty());
}

}  // namespace
}  // namespace legions
