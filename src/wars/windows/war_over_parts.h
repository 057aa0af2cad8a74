#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/templates/fields.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "protocol/messages/values.h"
#include "resources/loaders/resource_loader.h"
#include "ui/text/ui_text.h"

namespace legions {

/// What the over windows of the siege and of the cross-server battle show alike: the city, both sides with how many
/// fought and how many were left standing, and which side the player's alliance took.
class WarOverSides {
public:
    struct Side {
        std::string name;
        size_t left = 0;
        size_t fought = 0;
    };

    void describe(Fields& f);
    /// `icon` is the path of the city's picture (none leaves the picture), `cityName` already localised.
    void show(const std::string& icon, const std::string& cityName, const Side& defence, const Side& offence,
              bool weDefended) const;

private:
    Ref<Node> red_, blue_;
    Ref<UIText> cityName_, defName_, defRemainder_, defCombatants_, offName_, offRemainder_, offCombatants_;
    Ref<ResourceLoader> cityIcon_;
};

/// A fighter in the details of a city's war: his icon, name and power, the cheers he has had, his wins, and a mark of
/// how he stands, on his side's background.
class WarFighterCard {
public:
    struct Fighter {
        /// The logged-in player shows his own icon.
        bool self = false;
        cs_player_id id;
        std::string name;
        int64_t power = 0;
        uint32_t cheers = 0;
        uint32_t mostCheers = 0;
        uint8_t wins = 0;
        /// The key of the mark; none hides it, for one who has not fought yet.
        std::optional<std::string> state;
        bool isDef = false;
    };

    void describe(Fields& f);
    void show(const Fighter& fighter) const;

private:
    Ref<UiRect> progress_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UI_PowerShow> power_;
    Ref<UIText> inspireNum_, winNum_, playerName_, playerState_;
    Ref<Node> defence_, attack_, circle_;
};

}  // namespace legions
