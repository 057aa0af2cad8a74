#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "tables/enums.h"

namespace legions {

class UI_FuncBtnGroup;

/// The three groups of function buttons on the town's main screen.
class UI_TownButtons final : public Component {
public:
    void describe(Fields& f) override;

    /// Empty while there is no main screen.
    static Ref<UI_TownButtons> Inst();

    /// The group with the button of the function's topmost ancestor; empty when it is not in town.
    Ref<UI_FuncBtnGroup> GetFuncGroup(E_g_function func) const;
    Ref<UI_FuncBtnGroup> GetGroup(E_g_function_button_group group) const;
    /// Where the top bar's buttons stand.
    std::vector<Rect> topBarBounds() const;
    /// What the main screen draws over the town at its top, which the characters' labels keep clear of: the top bar's
    /// buttons, and the panels beside it, such as the player's head and the task area.
    std::vector<Rect> coveringBounds() const;

    void OpenMail();

private:
    void onCreate() override;
    void onStart() override;
    void placeOpened(E_g_function func);

    Ref<UI_FuncBtnGroup> GroupBottom;
    Ref<UI_FuncBtnGroup> GroupRight;
    Ref<UI_FuncBtnGroup> GroupTop;
    Ref<Node> mailButton_;
    std::vector<Ref<Node>> panels_;
};

}  // namespace legions
