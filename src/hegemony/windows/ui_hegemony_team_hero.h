#pragma once

#include "engine/object/component.h"
#include "hegemony/model/hegemony_team.h"

namespace legions {

class Image;
class UIItem;
class UI_Hegemony_Team;

/// One place of a team: a hero with the health and fury he has left and marks for the captive and the fallen, or an
/// empty place with a plus where the player's level opens it. In the look in which the player manages his team, a
/// tap replaces or adds a hero; elsewhere the place only shows. A change of the team rebuilds its places.
class UI_Hegemony_Team_Hero final : public Component {
public:
    void describe(Fields& f) override;

    void Initialize(UI_Hegemony_Team& mgr, const HegemonyHeroPtr& hero, int index);
    void InitEmpty(UI_Hegemony_Team& mgr, int index);
    /// Only in the look in which the player manages the team does a tap on a place lead anywhere.
    void ReactToTaps(bool reacts);
    /// The plus of an empty place, in the look in which the player manages the team.
    void RefreshPlugIcon(bool mine);

private:
    void refresh();
    void OnClickHeroIcon();
    void OnClickEmpty();

    /// The panel whose place this is; it holds the place, so it outlives it.
    UI_Hegemony_Team* mgr_ = nullptr;
    HegemonyHeroPtr hero_;
    int index_ = 0;
    bool reacts_ = false;
    Ref<Node> empty_, info_, shadow_, retreat_, captive_, plus_;
    Ref<UIItem> icon_;
    Ref<Image> hp_, fury_;
};

}  // namespace legions
