#pragma once

#include "core/refusals/refusal.h"
#include "engine/object/component.h"

namespace legions {

class Toggle;
class UI_LoadModel;
class UIInput;
class UIText;

/// The window in which a new player chooses a role and a name.
class UI_Createplayer final : public Component {
public:
    void Show();
    void describe(Fields& f) override;

private:
    Routine rotateDescriptions();
    void OnButtonRand();
    void OnButtonInputName();
    /// The key of what is wrong with the entries; null when they may be sent.
    const char* findMistake() const;
    void creatplayer();
    void refused(const Refusal& refusal);
    void created();

    Ref<UI_LoadModel> roles_;
    Ref<Node> firstStoryLoad_;
    Ref<UIText> desc_;
    Ref<UIInput> nameInput_;
    Ref<UIText> placeholder_;
    Ref<Toggle> isAgree_;
};

}  // namespace legions
