#pragma once

#include <cstdint>
#include <string>

namespace legions {

class Image;
class UIText;

/// The texts that the windows of passive skills share.
namespace skillTexts {

/// The skill's name and its level, as "Stout Heart Lv. 3"; from the sixth level on, as "Stout Heart VI".
std::string nameWithLevel(uint32_t skillId, uint8_t level);
/// A chance as a percent with at most one decimal, never above 100.
std::string percentText(float chance);
/// The guarantee points gathered of those needed, as a count and a bar.
void showGuarantee(UIText& count, Image& bar, uint32_t gathered, uint32_t needed);

}  // namespace skillTexts
}  // namespace legions
