#pragma once

#include "battle/line_up/lineup_data.h"
#include "engine/object/component.h"

namespace legions {

class UIText;
class UI_LineupCell_Card;

/// One of the nine slots of "UI_Lineup": a hero's card, or an empty place that may be locked.
class UI_LineupCell final : public Component {
public:
    void describe(Fields& f) override;

    void Initialize(const HeroPtr& hero, int index, LineupType type, bool canClick, bool showAttrPanel);
    void InitEmpty(bool isLock, LineupType type, int index);

    std::function<void()> OnAddHero;
    std::function<void(const HeroPtr&)> OnReplaceHero;

private:
    void OnClickEmpty();
    void OnButtonReplace();

    Ref<Node> emptyPanel_, lockPanel_, addIcon_, mineEmptyPne_, otherEmptyPne_, heroCardPanel_;
    Ref<UIText> lockTips_;
    Ref<UI_LineupCell_Card> heroCard_;
    HeroPtr hero_;
    bool isLock_ = false;
    LineupType type_ = LineupType::Mine;
};

}  // namespace legions
