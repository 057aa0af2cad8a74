#include <gmock/gmock.h>

#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/model/hero_state.h"
#include "support/game/hero_journey.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using testing::Contains;
using testing::Not;

constexpr uint16_t kHero = 15001;
constexpr const char* kOk = "<ForceGuide>OKBtn";

class StrongFeedback : public HeroJourney {
public:
    /// The hero as it is, and a copy as it was at an earlier level and stage.
    std::pair<HeroPtr, HeroPtr> grown(uint8_t fromLevel, uint8_t toLevel, uint8_t fromStage, uint8_t toStage) {
        const HeroPtr hero = giveHero(kHero, fromLevel, fromStage);
        const HeroPtr before = hero->Copy(true);
        change(hero->hero_guid(), [&](cs_hero& record) {
            record.level = toLevel;
            record.stage = toStage;
        });
        return {before, hero};
    }
};

TEST_F(StrongFeedback, ALevelShowsItsGainsOnceTheTitleHasPlayedAndClosesByItsButton) {
    const auto [before, after] = grown(10, 20, 0, 0);
    const UI_StrongFeedback::HeroUpgrade record(*before, *after);
    change(after->hero_guid(), [](cs_hero& hero) { hero.level = 30; });
    open("UI_StrongFeedback", record);
    EXPECT_FALSE(isShown(kOk)) << "the button waits for the body";
    waitFor(kOk);
    const float gain = record.curData->heroPropertyLevelUp().valueOr0(E_g_battle_prop::hp_max) -
                       record.hisData->heroPropertyLevelUp().valueOr0(E_g_battle_prop::hp_max);
    EXPECT_THAT(visibleTexts(), Contains("20")) << "the copy keeps the level it was made at";
    EXPECT_THAT(visibleTexts(), Contains("+" + std::to_string(static_cast<int>(std::nearbyint(gain)))));
    tap(kOk);
    waitUntilGone(kOk);
}

TEST_F(StrongFeedback, ABreakTellsOfThePassiveSlotThatItsStageOpens) {
    const std::pair<uint8_t, bool> stages[]{{2, true}, {3, false}};
    for (const auto& [stage, opens] : stages) {
        const auto [before, after] = grown(40, 40, stage - 1, stage);
        open("UI_StrongFeedback", UI_StrongFeedback::HeroBreak(*before, *after));
        waitFor(kOk);
        const auto tip = "Passive skill slot 2 is now open";
        if (opens)
            EXPECT_THAT(visibleTexts(), Contains(tip));
        else
            EXPECT_THAT(visibleTexts(), Not(Contains(tip)));
        tap(kOk);
        waitUntilGone(kOk);
    }
}

}  // namespace
}  // namespace legions
