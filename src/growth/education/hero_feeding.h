#pragma once

#include <functional>
#include <vector>

#include "engine/object/ref.h"
#include "heroes/heroes_fwd.h"
#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/widgets/lists/se_result.h"

namespace legions {

class RecycleScroller;
class UI_AddExp_Card;

/// The heroes that a page of the education window feeds to its hero: the cards that show them, each with its
/// button to take it out, the picker that chooses them, and the questions before they are used up.
class HeroFeeding {
public:
    /// Takes the list and its card template; `removed` hears of a card taken out.
    void bind(RecycleScroller& list, UI_AddExp_Card& card, std::function<void(const HeroPtr&)> removed);
    void show(std::vector<HeroPtr> heroes);
    const std::vector<HeroPtr>& shown() const { return shown_; }

    struct Choice {
        std::vector<HeroPtr> chosen;
        SeRsItemCheck<HeroPtr> filter;
        bool showExp = false;
        /// The empty list's way to get more; may be empty.
        std::function<void()> trace;
        SeResultCallback<HeroPtr> done;
    };
    /// Opens the picker for several heroes, at most as many as one step may use.
    static void pick(Choice choice);
    static int mostAtOnce();

    /// Asks about precious and trained heroes among them, then goes on.
    static void confirm(const std::vector<HeroPtr>& heroes, DlgTypeWithIgnore precious, DlgTypeWithIgnore educated,
                        std::function<void()> goOn);

    /// Of `kept`, those of `wanted` that it still holds, in order.
    static std::vector<HeroPtr> keepOnly(const std::vector<HeroPtr>& wanted, const std::vector<HeroPtr>& kept);

private:
    Ref<RecycleScroller> list_;
    std::vector<HeroPtr> shown_;
    std::function<void(const HeroPtr&)> removed_;
};

}  // namespace legions
