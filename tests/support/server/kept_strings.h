#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "protocol/catalogue/catalogue.h"
#include "protocol/catalogue/record_info.h"
#include "tables/enums.h"

namespace legions {

/// How a limit counts a string: by its bytes, by its UTF-16 units, or by its width, where a character past ASCII
/// counts two.
enum class Counted { bytes, units, width };

/// The string of that count with the most bytes: a character of three bytes counts one unit, or two of width.
std::string largestOf(Counted counted, size_t count);

/// A string that a client sends and the server keeps for other players, and where they read it.
struct KeptStringRule {
    /// The message that sends it, and the record and field that hold it.
    SentString sent;
    Counted counted;
    /// The limit of the client's that the player types it to, counted as `counted` says, or a chat's, whose
    /// characters run to four bytes each.
    std::optional<E_g_global_var> limit = std::nullopt;
    /// Why a string that no limit of the client's holds is bounded where it is.
    const char* limitless = nullptr;
    /// The record and field in which a login carries it to the others.
    const char* atLogin = nullptr;
    /// Why no login carries it, for one that has no `atLogin`.
    const char* notAtLogin = nullptr;
    /// Why the schema's bound lets in more than the limit lets a player type at its most, where it does.
    const char* widerBound = nullptr;
};

/// Every string that a client sends and the server keeps for others: tests/localserver/kept_strings_test.cpp holds
/// the table to the schema's walk (`clientSentStrings`) and drives each row at its bound, and the largest login of
/// tests/localserver/growing_lists_test.cpp carries each that a login carries at its bound.
std::span<const KeptStringRule> keptStringRules();

/// The rule of the string that the message sends in that record and field; throws for one that has none.
const KeptStringRule& keptStringRule(std::string_view message, std::string_view field);

/// The field of a protocol record by "record.field"; throws for none.
const FieldInfo& fieldNamed(std::string_view name);

/// The most bytes that the server takes of the string now: the longest that the client's limit lets a player type,
/// the chat's bound, or the schema's.
size_t keptBytes(const KeptStringRule& rule);

}  // namespace legions
