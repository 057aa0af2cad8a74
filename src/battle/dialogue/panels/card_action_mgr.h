#pragma once

#include "engine/object/component.h"
#include "ui/windows/open_data.h"

namespace legions {

class Animator;
class Texture;
class TextureImage;

/// One animated card. Its animation calls `End`.
class UI_BattleDlgHeroAction final : public Component {
public:
    void describe(Fields& f) override;

    void setImg(const std::shared_ptr<Texture>& texture);
    void playAcion();
    void End() { isEnd = true; }

    bool isEnd = false;

private:
    Ref<TextureImage> img_;
    Ref<TextureImage> img1_;
    Ref<Animator> anim_;
};

/// Shows a hero's card as he is slain ("zhansha"), gravely wounded ("zhongshang") or put to flight ("chetui").
/// It is no window: whoever wants it places a copy of the template of its name, and destroys that afterwards.
class UI_BattleDlgCardActionMgr final : public Component {
public:
    struct D : OpenData {
        D(std::string type = {}, std::shared_ptr<Texture> texture = {}, std::function<void()> action = {})
            : type(std::move(type)), texture(std::move(texture)), action(std::move(action)) {}

        std::string type;
        std::shared_ptr<Texture> texture;
        /// Called at the end, and at once for an unknown type; never when another `OnOpen` comes first. May be empty.
        std::function<void()> action;
    };

    void describe(Fields& f) override;
    void OnOpen(const D& d);
    void doHideTopAction();

private:
    Ref<UI_BattleDlgHeroAction> cardOf(const std::string& type) const;
    Routine doPlayAction(D d);

    Ref<UI_BattleDlgHeroAction> ZhongShang_;
    Ref<UI_BattleDlgHeroAction> CheTui_;
    Ref<UI_BattleDlgHeroAction> ZhanSha_;
    Ref<UI_BattleDlgHeroAction> top_;
};

}  // namespace legions
