#pragma once

#include "engine/object/component.h"

namespace legions {

class Animator;
class Template;
class TextureLoader;
class UiRect;
class UIText;

/// The speakers' cards and the line of text of a battle dialogue. They stay as the last action left them.
class SpeechPanel final : public Component {
public:
    void describe(Fields& f) override;

    /// `name` is a text key. Both it and the portrait `res` may be "_player_".
    void card_show(bool isLeft, const std::string& res, const std::string& name);
    void card_hide(bool isLeft);
    void hit_card_anim(bool isLeft);
    /// A stamped card in the middle of the screen; see `UI_BattleDlgCardActionMgr`.
    void play_card_anim(const std::string& anim, const std::string& res);
    void text_show(bool isLeft, const std::string& key);
    void text_hide() { setTextShown(false); }

private:
    struct Side {
        Ref<TextureLoader> card;
        Ref<Animator> anim;
        Ref<Node> namePlate;
        Ref<UIText> nameText;
        /// Where the line and the arrow stand while this side speaks.
        Vec2 dlgTextPos{0};
        Vec2 arrowPos{0};
    };

    void onCreate() override;
    Side& side(bool isLeft) { return isLeft ? left_ : right_; }
    void setTextShown(bool isShown);

    Side left_;
    Side right_;
    Ref<UiRect> Arraw_;
    Ref<UiRect> bg_;
    Ref<UIText> dlgText_;
    Ref<Node> dlgBackgroud_;
    Ref<Node> ContentPanel_;
    std::shared_ptr<Template> cardActionMgr_;
};

}  // namespace legions
