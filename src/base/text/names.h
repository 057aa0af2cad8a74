#pragma once

#include <string>
#include <string_view>

// What keeps a name that a player chose from passing for another: the players who read it see only what it draws.
// Names are compared, and kept, in one canonical form, so that two that read alike are one name.
namespace legions {

/// The form in which a name is kept and compared: Unicode NFC (an accent typed apart joins its letter, as "Café"
/// stored either way), every run of spaces of any width as one plain space, and none at either end. Malformed
/// UTF-8 reads as U+FFFD.
std::string canonicalName(std::string_view name);

/// The two read as one name.
bool sameName(std::string_view first, std::string_view second);

/// Draws as empty room: a space of any width, or a filler that stands in for a missing part of a syllable.
bool isBlankCharacter(char32_t c);

/// Draws nothing that a player can read, or turns the text around it: a control, a format character such as a
/// zero-width one or a direction mark, a variation selector or other character that is ignored when drawn, a
/// private-use or unassigned one, a line or paragraph separator, the object replacement character.
bool isHiddenCharacter(char32_t c);

/// Empty, or nothing but blanks and hidden characters: a name that another player would read as no name at all.
bool showsNothing(std::string_view name);

/// Reads as no name of its own: a combining mark stands on no letter or digit, as the first character, which is drawn
/// onto whatever stands before the name, or after a stop, a symbol or a blank; or it holds no letter or digit, so that
/// what it draws is read with the text beside it. Three acute accents alone read as no name, their accents over the
/// level beside them; a dot with its marks reads as the end of "Lv.80", and does so still with a letter after it; a
/// star or a musical symbol alone reads as an ornament of the line. Every name that shows nothing is one.
bool leansOnItsNeighbour(std::string_view name);

bool holdsBlank(std::string_view name);

/// Holds a character that the game's type does not draw, as it keeps the name: every reader would see an empty box in
/// its place. The type is the body font, in which every other font finds what it lacks.
bool holdsUndrawn(std::string_view name);

/// The game's type draws it: the body font has it, where every other font finds what it lacks.
bool isDrawnCharacter(char32_t c);

bool holdsHidden(std::string_view name);

/// Draws as empty room and is no space: a filler that stands in for a missing part of a Hangul syllable or a Khitan
/// block, the blank braille pattern. A blank.
bool isFillerCharacter(char32_t c);

/// Holds a hidden character or a filler: what a name that may hold spaces still refuses, since "Ro" U+3164 "wan"
/// passes for "Rowan".
bool holdsHiddenOrFiller(std::string_view name);

}  // namespace legions
