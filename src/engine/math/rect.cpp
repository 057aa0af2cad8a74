/*
 * Reads a rectangle by parsing four numbers as a Vec4 and copying them.
 */
#include "engine/math/rect.h"

#include "engine/templates/field_values.h"

namespace legions {

void parseField(std::string_view text, Rect& value) {
    Vec4 numbers;
    parseField(text, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace legions
