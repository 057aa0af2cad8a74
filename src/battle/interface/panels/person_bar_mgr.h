#pragma once

#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class Image;
class UI_PlayerIcon;
class UIText;

/// Each side's name, portrait and share of health left.
class PersonBarMgr final : public Component {
public:
    void describe(Fields& f) override;

    void init(const BattleField& field);
    void refresh(bool isOffensive, float fraction);

    /// Fills in a side's name and portrait as the bars have them, also in a battle that shows no bars.
    static void showPlayer(const BattleField& field, bool isOffensive, UIText& name, UI_PlayerIcon& portrait);

private:
    Ref<UIText> OffPlayerName_;
    Ref<UIText> DefPlayerName_;
    Ref<Image> offBar_;
    Ref<Image> defBar_;
    Ref<UI_PlayerIcon> m_OffPlayerIconWrapper_;
    Ref<UI_PlayerIcon> m_DefPlayerIconWrapper_;
    bool isInit_ = false;
};

/// The two names alone, the local player's first.
class BattlePlayerNameMgr final : public Component {
public:
    void describe(Fields& f) override;

    void init(const BattleField& field);

private:
    Ref<UIText> OffPlayerName_;
    Ref<UIText> DefPlayerName_;
};

}  // namespace legions
