#pragma once

#include <optional>

#include "engine/object/component.h"

namespace legions {

/// Keeps downloaded player pictures while they are in use. When it is full, the one added first goes.
class PlayerIconCacheMgr final : public Component {
public:
    /// Once the tables are loaded; until then nothing is cached.
    static void createInstance();

    static void cache(uint32_t playerId, uint8_t iconIndex, std::string bytes);
    static std::optional<std::string> get(uint32_t playerId, uint8_t iconIndex);

private:
    struct Data {
        uint32_t playerId;
        uint8_t icon_index;
        std::string data;
        double dt;  ///< When it was last used.
    };

    Data* find(uint32_t playerId, uint8_t iconIndex);
    Routine dropUnused();

    static inline Ref<PlayerIconCacheMgr> inst_;

    std::vector<Data> cachedData_;
    int cacheMaxCount_ = 0;
    int cacheMaxTime_ = 0;
};

}  // namespace legions
