#pragma once

#include "engine/object/component.h"
#include "tables/enums.h"

namespace legions {

class HintSystem;
class Image;
class UIText;

/// The button of a function, with its name, icon and red dot. The block is `FuncButton`.
class UI_FuncButton : public Component {
public:
    void describe(Fields& f) override;

    /// Also gives the node the name by which forced guides find it.
    virtual void Initialize(E_g_function func);
    E_g_function func() const { return func_; }

    void SetButtonDisplay();
    void HideBackdrop() { Backdrop->setActive(false); }

    /// Flashes, then calls back. A flash that is cut short by another does not.
    void Shine(std::function<void()> callback);

    virtual void OnClick();

    /// Runs first on every click.
    std::function<void()> OnClickAction;
    /// A click walks to the function's NPC, if it has one, instead of opening its window.
    bool ClickFindNpc = true;

protected:
    virtual void SetButtonName();
    virtual void SetButtonIcon();
    virtual void SetButtonEffect() {}
    /// Shows the dot and count of the function's red-dot node, whenever they change.
    virtual void applyHint();

    Ref<UIText> Name;
    Ref<Image> Icon;
    Ref<Node> Backdrop;
    Ref<Node> HintIcon;

private:
    void listenToHint();
    Routine flash(std::function<void()> callback);

    Ref<Node> ShineEffect;
    Ref<UIText> HintNum;
    float ShineEffectDuration = 0.5f;
    E_g_function func_{};
    std::shared_ptr<HintSystem> hintSystem_;
};

}  // namespace legions
