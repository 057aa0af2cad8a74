#pragma once

#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

enum class FlyItemType { FuncButton, Title };

/// The open record of "UI_FlyRwd", and the parameter of the town's event `title_new`.
struct FlyRwdData : OpenData {
    FlyItemType Type = FlyItemType::FuncButton;
    E_g_function FunctionId{};
    uint16_t TitleId = 0;
    uint8_t TitleIndex = 0;

    explicit FlyRwdData(E_g_function function = {}) : FunctionId(function) {}
    FlyRwdData(uint16_t titleId, uint8_t titleIndex)
        : Type(FlyItemType::Title), TitleId(titleId), TitleIndex(titleIndex) {}
};

}  // namespace legions
