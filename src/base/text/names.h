#pragma once

#include <string_view>

// What keeps a name that a player chose from passing for another: the players who read it see only what it draws.
namespace legions {

/// Draws as empty room: a space of any width, or a filler that stands in for a missing part of a Hangul syllable.
bool isBlankCharacter(char32_t c);

/// Draws as nothing, or turns the text around it: a control, a zero-width character, a direction mark, a variation
/// selector.
bool isHiddenCharacter(char32_t c);

/// Empty, or nothing but blanks and hidden characters: a name that another player would read as no name at all.
bool showsNothing(std::string_view name);

bool holdsBlank(std::string_view name);

bool holdsHidden(std::string_view name);

/// Draws as empty room and is no space: a filler that stands in for a missing part of a Hangul syllable, the blank
/// braille pattern. A blank.
bool isFillerCharacter(char32_t c);

/// Holds a hidden character or a filler: what a name that may hold spaces still refuses, since "Ro" U+3164 "wan"
/// passes for "Rowan".
bool holdsHiddenOrFiller(std::string_view name);

}  // namespace legions
