#pragma once

// The decorations of the large hero card.

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class Animator;
class Image;
class TextureImage;
class UiRect;

/// The glow and the shine that a hero earns by its breakthroughs. It follows its hero.
class UI_HeroCardEffect final : public Component {
public:
    void Initialize(HeroPtr hero);
    /// Shows nothing, and follows nobody.
    void RemoveListen();

    void describe(Fields& f) override;

private:
    void EventUpdate();
    void use(const std::string& path);
    /// The shine's mask is a picture of the hero's shape.
    void showShine(bool earned);
    void onDestroy() override;

    Ref<TextureImage> effectImg_;
    Ref<Node> shadow_;
    Ref<Image> shineMask_;
    HeroPtr state_;
    std::string currentPath_;
    Owner following_;
};

/// The colours that drift behind a monster card.
class UI_HeroCardMaskEffect final : public Component {
public:
    void Initialize();
    void HideEffect();

    void describe(Fields& f) override;

private:
    Ref<Node> maskObj_;
    Ref<Image> maskImg_, backDropImg_;
};

}  // namespace legions
