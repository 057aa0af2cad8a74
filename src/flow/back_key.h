#pragma once

#include <functional>

namespace legions {

/// The back key goes to these in turn, until one takes it.
enum class BackKeyStep {
    LoginPanels,
    TodayActivity,
    Sharing,
    StoryAnimation,
    Loot,
    /// Whatever makes the key do nothing for now, such as the loading screen or a guide.
    Blocked,
    MessageBox,
    GroupChat,
    TopWindow,
    BattleResult,
    Battle,
    WorldMap,
    Quit,
};

/// A rule for the back key, for as long as it lives; a feature keeps a static one. `takesKey` acts and gives true, or
/// gives false to pass the key on.
class BackKeyRule {
public:
    BackKeyRule(BackKeyStep step, std::function<bool()> takesKey);
    ~BackKeyRule();
    BackKeyRule(const BackKeyRule&) = delete;
    BackKeyRule& operator=(const BackKeyRule&) = delete;

    static void OnBackKey();

private:
    std::function<bool()> takesKey_;
};

}  // namespace legions
