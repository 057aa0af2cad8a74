/*
 * Numbers the kinds of pointer event; after DragInit, DragBegin counts on as 13 and DragEnd as 14.
 */
#pragma once

#include "base/text/enum_names.h"

namespace legions {

LEGIONS_ENUM(PointerEventKind, int, Enter, Exit, Press, Release, Click, Drag, DragInit = 12, DragBegin, DragEnd);

}  // namespace legions
