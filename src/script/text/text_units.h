#pragma once

#include <string>
#include <string_view>

// The conversions between the host's UTF-8 and the scripts' 16-bit units, which every host call that takes or gives
// a text makes. They give what toUtf8 and toUtf16 give, without their cost for ASCII, which nearly every text is.
namespace legions::lua {

std::string utf8Of(std::u16string_view units);

/// Replaces the content of `units`, whose memory serves the next text again.
void unitsOf(std::string_view text, std::u16string& units);

}  // namespace legions::lua
