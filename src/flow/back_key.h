#pragma once

#include <functional>

namespace legions {

/// The place of a rule in the turn of the back key, which goes to the rules in ascending order until one takes it. The
/// flow's own rules hold the places named here; a feature puts its rule between them, as `BackKeyStep::TopWindow + 1`,
/// and names that place beside its rule.
struct BackKeyStep {
    int place = 0;

    static const BackKeyStep TodayActivity, Blocked, MessageBox, GroupChat, TopWindow, Quit;

    constexpr BackKeyStep operator+(int later) const { return {place + later}; }
    constexpr BackKeyStep operator-(int earlier) const { return {place - earlier}; }
    constexpr auto operator<=>(const BackKeyStep&) const = default;
};

inline constexpr BackKeyStep BackKeyStep::TodayActivity{10};
/// Whatever makes the key do nothing for now, such as the loading screen or a guide.
inline constexpr BackKeyStep BackKeyStep::Blocked{20};
inline constexpr BackKeyStep BackKeyStep::MessageBox{30};
inline constexpr BackKeyStep BackKeyStep::GroupChat{40};
inline constexpr BackKeyStep BackKeyStep::TopWindow{50};
inline constexpr BackKeyStep BackKeyStep::Quit{100};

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
