#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class Image;
class UIText;
class UI_HeroCardEffect;
class UI_HeroCardMaskEffect;
class UI_HeroInfo;

/// The large card with portrait, frame and summary: `<UI_HeroCard/>`, 275 by 383. Use `scale` for other sizes.
class UI_HeroCard final : public Component {
public:
    void Initialize(const HeroPtr& hero, bool listen = false, bool showEffect = false, bool showGift = false);
    void OnBeforeWindowClose();

    void describe(Fields& f) override;

private:
    Ref<UI_HeroInfo> heroInfo_;
    Ref<UI_HeroCardEffect> cardEffect_;
    Ref<UI_HeroCardMaskEffect> cardMaskEffect_;
    Ref<Image> backdrop_, icon_, border_, skillIcon_;
    Ref<Node> titleNamePanel_;
    Ref<UIText> titleName_;
};

}  // namespace legions
