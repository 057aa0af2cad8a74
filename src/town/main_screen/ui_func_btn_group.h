#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "engine/tween/ease.h"
#include "tables/enums.h"

namespace legions {

class Image;
class Sprite;
class UI_FuncButton;

/// The buttons that the display table puts in one group, each in a seat of its own. The block is `FuncGroup`.
///
/// It is filled once. A function that is locked then, or that no feature can open, keeps a closed seat.
class UI_FuncBtnGroup : public Component {
public:
    struct FuncBtnGroupData {
        E_g_function Func{};
        Ref<Node> SeatTrans;
        Ref<UI_FuncButton> FuncButton;
    };

    void describe(Fields& f) override;

    virtual void Initialize(E_g_function_button_group group);

    /// Opens the seat of the function's topmost ancestor, flies the item there and destroys it, flashes the button and
    /// calls back. Without such a seat it calls back at once.
    void FlyToFuncButton(Node& flyItem, E_g_function flyFunc, std::function<void()> callback, float duration,
                         float delay, Ease tweenEase);

    void ShowFuncBtn(E_g_function targetFunc);
    /// Puts the button of a function of this group that has opened since the group was filled in its seat, as the
    /// filling would have.
    void placeUnlocked(E_g_function func);
    bool IsShowing(E_g_function targetFunc) const;
    Vec2 GetFuncRootBtnWorldPos(E_g_function func) const;

    /// Folds the foldable seats away, or brings them back.
    void Fold();

    /// Where the buttons that show stand on the screen, their captions included.
    std::vector<Rect> shownButtonBounds() const;

protected:
    virtual void GenerateGroupFuncs(E_g_function_button_group group);
    virtual void GenerateSeats();
    virtual void GenerateFuncButtons();
    virtual void InitializeFuncButton(FuncBtnGroupData& funcData);
    virtual bool IsCheckUnlock() const { return true; }

    std::vector<FuncBtnGroupData> funcs;  ///< In display order.
    Ref<Node> BtnContainer;

private:
    const FuncBtnGroupData* find(E_g_function func) const;
    FuncBtnGroupData* find(E_g_function func);
    /// Whether the entry's function has a button: it is open, switched on and leads somewhere.
    bool isPlaced(const FuncBtnGroupData& entry) const;
    void showButton(FuncBtnGroupData& funcData);
    void PrepareTargetSeat(FuncBtnGroupData& target, E_g_function flyFunc);
    void openSeat(const FuncBtnGroupData& funcData);
    void refreshFoldButton();

    Ref<Image> FoldBtnImage;
    std::shared_ptr<Sprite> FoldImage;
    std::shared_ptr<Sprite> UnFoldImage;
    Ref<Node> SeatTemplate;
    Ref<UI_FuncButton> BtnTemplate;
    Ref<Node> BG;
    bool isFold = false;
};

}  // namespace legions
