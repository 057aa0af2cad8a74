#pragma once

#include <cstdint>

#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_SourceTrace", which tells where a thing can be had.
struct SourceTraceData : OpenData {
    E_g_trace_type TraceType;
    /// The id of the thing, the type of a resource or the kind of an item; 0 for any.
    uint16_t argument;
    /// Only for `hero_equip_canEquip_green`, whose argument is the hero.
    E_g_hero_equip_type equipType;

    explicit SourceTraceData(E_g_trace_type type = {}, uint16_t id = 0, E_g_hero_equip_type slot = {})
        : TraceType(type), argument(id), equipType(slot) {}
};

}  // namespace legions
