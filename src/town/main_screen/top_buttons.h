#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/events/hook.h"
#include "tables/enums.h"

namespace legions {

class PlayerState;

/// A node of a top button's own template that comes and goes with the player's situation: a picture shown, or an
/// animation played (its pose holds while it is not), while the answer holds.
struct TopButtonPart {
    enum class Way { shows, plays };

    std::string node;
    Way way = Way::shows;
    std::function<bool(const PlayerState&)> on;
};

/// A shortcut of the top bar that comes and goes with the player's situation. Its questions are asked again whenever an
/// answer may have changed: after each message from the server, whenever the server's clock reaches a new second, and
/// after `refreshTopButtons`, which whatever else a question reads calls when it changes. All but `CheckShow` may be
/// left out.
struct TopButton {
    template <class Answer>
    using Question = std::function<Answer(const PlayerState&)>;

    /// Gives the name, icon, red dot and click, unless those below do. Without a click of its own, the button stays
    /// hidden while the function has no route.
    E_g_function function{};
    /// The function that it stands for where that follows the player's situation; `function` is the first one.
    Question<E_g_function> functionOf{};
    std::string icon{};
    Question<bool> CheckShow{};

    /// The key of the name.
    Question<std::string> name{};
    /// A line over the icon, such as the time that is left.
    Question<std::string> caption{};
    /// The icon's sprite, where it follows the player's situation; `icon` is the first one.
    Question<std::string> iconOf{};
    Question<bool> redDot{};
    std::function<void()> OnClick{};

    /// It is destroyed as soon as it is hidden, as the button of a single offer is.
    bool isOneOff = false;

    /// The template of a button with effects of its own, made in place of the bar's common one: a `TopButton` of
    /// the town's blocks, with those effects in its slot `under` (behind the icon) or over it; `parts` drive them.
    std::string look{};
    std::vector<TopButtonPart> parts{};
};

/// A static one of these, in the feature's own file, puts a button on every top bar. Lower orders stand further left.
struct TopButtonKind {
    TopButtonKind(int order, TopButton button);
};

/// The kinds, by order, that each top bar is made with.
std::multimap<int, TopButton>& topButtonKinds();

/// Adds a button to the top bar that exists now, if there is one.
void addTopButton(TopButton button);

/// Something that a button's question reads, other than the player's state and the server's clock, has changed: every
/// top bar asks its questions again before the frame is drawn.
void refreshTopButtons();

/// A top bar has been made: the time for `addTopButton`.
LEGIONS_HOOK(topBarCreated, void());

}  // namespace legions
