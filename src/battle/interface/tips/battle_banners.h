#pragma once

#include "engine/object/component.h"

namespace legions {

class Image;
class Sprite;
class Texture;
class TextureImage;
class UIText;

/// The banner of a skill that is being cast. Its animation ends it by calling `end`.
class BattleUITips_HeroSkill final : public Component {
public:
    void describe(Fields& f) override;
    /// Starts over when it is already on show. Null stands for the missing hero's picture.
    void show(std::shared_ptr<Sprite> portrait, const std::string& skillName, const std::string& heroName);

private:
    void end() { setActive(false); }

    Ref<Image> m_Icon1_;
    Ref<Image> m_Icon2_;
    Ref<UIText> m_SkillText_;
    Ref<UIText> m_HeroName_;
};

/// The banner of a routed hero; it ends likewise.
class BattleUITips_Jikui final : public Component {
public:
    void describe(Fields& f) override;
    void show(const std::shared_ptr<Texture>& portrait);

private:
    void end() { setActive(false); }

    Ref<TextureImage> m_Icon1_;
    Ref<TextureImage> m_Icon2_;
};

}  // namespace legions
