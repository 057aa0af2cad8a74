#pragma once

#include "engine/object/component.h"
#include "hegemony/model/hegemony_team.h"

namespace legions {

class Image;
class UIItem;

/// One place of a team: a hero with the health and fury he has left and marks for the captive and the fallen, or an
/// empty place with a plus where the player's level opens it. In the look in which the player manages his team, a
/// tap replaces or adds a hero; elsewhere the place only shows.
class UI_Hegemony_Team_Hero final : public Component {
public:
    void describe(Fields& f) override;

    void Initialize(HegemonyTeamPtr team, const HegemonyHeroPtr& hero, int index, bool manages);
    void InitEmpty(HegemonyTeamPtr team, int index);
    /// The plus of an empty place, in the look in which the player manages the team.
    void RefreshPlugIcon(bool mine);

private:
    void refresh();
    void OnClickHeroIcon();
    void OnClickEmpty();

    HegemonyTeamPtr team_;
    HegemonyHeroPtr hero_;
    int index_ = 0;
    Ref<Node> empty_, info_, shadow_, retreat_, captive_, plus_;
    Ref<UIItem> icon_;
    Ref<Image> hp_, fury_;
};

}  // namespace legions
