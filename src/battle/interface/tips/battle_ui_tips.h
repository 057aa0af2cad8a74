#pragma once

#include <deque>

#include "engine/object/component.h"

namespace legions {

class Image;
class UiRect;
class UIText;

/// A text on a background. The manager has one for each of its roles.
class BattleUITips final : public Component {
public:
    void describe(Fields& f) override;

    /// As the floating message, or as a timed text where there is no dialog manager.
    void initialize_ErrorText(const std::string& text);
    /// Shows the text for a moment.
    void ShowText(const std::string& text);
    /// Shows the text until `HideSceneState`.
    void ShowSceneState(const std::string& text);
    void HideSceneState();
    /// Texts are shown one after another.
    void ShowQingLongCultivate(const std::string& text);
    /// The tip stands above `anchor`, when there is one.
    void setSkillDesc(bool isShown, const std::string& text, const UiRect* anchor);

private:
    void onDisable() override { QLStrs_.clear(); }
    Routine showForAMoment();
    Routine cultivate();
    void fadeOut();

    Ref<Image> textBg_;
    Ref<UIText> text_;
    std::deque<std::string> QLStrs_;
    RoutineHandle QingLongCultivateRoutine_;
};

}  // namespace legions
