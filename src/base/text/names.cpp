#include "base/text/names.h"

#include <algorithm>

#include "base/text/unicode.h"

namespace legions {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

bool within(char32_t c, std::initializer_list<Range> ranges) {
    return std::ranges::any_of(ranges, [c](const Range& range) { return c >= range.first && c <= range.last; });
}

}  // namespace

bool isFillerCharacter(char32_t c) {
    return within(c, {{0x115F, 0x1160}, {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0}});
}

bool isBlankCharacter(char32_t c) {
    return isFillerCharacter(c) || within(c, {{0x0020, 0x0020},
                                              {0x00A0, 0x00A0},
                                              {0x1680, 0x1680},
                                              {0x2000, 0x200A},
                                              {0x202F, 0x202F},
                                              {0x205F, 0x205F},
                                              {0x3000, 0x3000}});
}

bool isHiddenCharacter(char32_t c) {
    return within(c, {{0x0000, 0x001F},
                      {0x007F, 0x009F},
                      {0x00AD, 0x00AD},
                      {0x034F, 0x034F},
                      {0x061C, 0x061C},
                      {0x17B4, 0x17B5},
                      {0x180B, 0x180F},
                      {0x200B, 0x200F},
                      {0x2028, 0x202E},
                      {0x2060, 0x206F},
                      {0xFE00, 0xFE0F},
                      {0xFEFF, 0xFEFF},
                      {0xFFF0, 0xFFFB},
                      {0x1BCA0, 0x1BCA3},
                      {0x1D173, 0x1D17A},
                      {0xE0000, 0xE0FFF}});
}

bool showsNothing(std::string_view name) {
    return std::ranges::all_of(toUtf32(name), [](char32_t c) { return isBlankCharacter(c) || isHiddenCharacter(c); });
}

bool holdsBlank(std::string_view name) {
    return std::ranges::any_of(toUtf32(name), isBlankCharacter);
}

bool holdsHidden(std::string_view name) {
    return std::ranges::any_of(toUtf32(name), isHiddenCharacter);
}

bool holdsHiddenOrFiller(std::string_view name) {
    return std::ranges::any_of(toUtf32(name), [](char32_t c) { return isHiddenCharacter(c) || isFillerCharacter(c); });
}

}  // namespace legions
