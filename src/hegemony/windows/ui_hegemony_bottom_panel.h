#pragma once

#include "engine/object/component.h"
#include "engine/ui/canvas/image.h"
#include "hegemony/model/hegemony_city.h"

namespace legions {

/// The bottom of the war's map and of a city: the player's side in its colours, a brief of each team that can set
/// out, and the ways to the prison, the base camp, and the rankings on the map or the city's battles in a city.
class UI_Hegemony_BottomControlPne final : public Component {
public:
    void describe(Fields& f) override;

    /// On the map.
    void Initialize(bool isMap);
    /// In the window of a city.
    void Initialize(bool isMap, HegemonyCityPtr city);

private:
    void refreshBriefs();

    void OnButtonPrison();
    void OnButtonBaseCamp();
    void OnButtonRank();
    void OnButtonLog();

    Ref<Node> teamContainer_, briefTemplate_, teamBG_, bgs_, btnRank_, btnLog_;
    Ref<Image> factionIcon_, bg_, deco_;
    HegemonyCityPtr CityState;
    bool isMap_ = false;
};

}  // namespace legions
