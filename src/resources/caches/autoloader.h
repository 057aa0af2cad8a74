#pragma once

#include "engine/object/component.h"

namespace legions {

class Sprite;
class Template;

/// A part of a window that is only made when the window first uses it. As a field in a template:
/// `<mark Template="UI_NewMark" Container="corner"/>`.
class Autoloader {
public:
    void describe(Fields& f);

    /// Whether there is anything to make.
    explicit operator bool() const { return template_ != nullptr; }
    bool Loaded() const { return loaded_; }

    /// False while no copy has been made.
    bool active() const { return copy_ && copy_->activeSelf(); }

    void Load();

    /// Makes the part if need be, and shows or hides it. Empty when there is no copy.
    Ref<Node> Val(bool active = true);

    template <class T>
    T& Comp(bool active = true) {
        return Val(active)->get<T>();
    }

    /// Hiding never makes the part.
    void SetActive(bool visible);
    void Clearup() { SetActive(false); }

    /// These make and show the part. Its text is reached by `Comp<UIText>()`.
    std::shared_ptr<Sprite> sprite();
    void setSprite(std::shared_ptr<Sprite> sprite);

private:
    std::shared_ptr<Template> template_;
    Ref<Node> container_;
    int siblingIndex_ = -1;
    bool loaded_ = false;
    Ref<Node> copy_;
};

}  // namespace legions
