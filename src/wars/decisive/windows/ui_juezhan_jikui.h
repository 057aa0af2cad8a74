#pragma once

#include <string_view>

#include "engine/object/component.h"
#include "protocol/messages/values.h"

namespace legions {

class UI_PlayerIcon;

/// The rout over a beaten fighter's head: two heads of the same player, played once each time it is shown.
class UI_JueZhan_JiKui final : public Component {
public:
    void describe(Fields& f) override;

    void initSelf();
    void initOther(const cs_player_id& id);
    void initializeWithIconName(std::string_view name);

private:
    void onEnable() override;

    Ref<UI_PlayerIcon> icon1_, icon2_;
};

}  // namespace legions
