#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/events/hook.h"
#include "base/text/enum_names.h"
#include "base/text/format_text.h"
#include "protocol/enums.h"
#include "tables/enums.h"

// Every request and every check ends in a `Verdict`: done, or a `Refusal` that names whose words tell it and its code.
// `refusalKey` is the one way from a refusal to its words; a feature adds words as rows of its own texts.
namespace legions {

/// Where a feature's refusals find their words: the rows of its texts whose keys are this prefix and a code, as
/// `ui_failTips_arena_notOpen = The arena opens later.` for `Refusal(arenaWords, E_CanBattle::notOpen)`. A feature
/// declares its own once, beside its checks; the prefix is a literal.
struct RefusalWords {
    std::string_view prefix;
    /// The feature's words for a code that neither it nor the common words know; empty for none.
    std::string_view otherwise = {};
};

/// The server's codes: "ui_failTips_" and the `cs_error`'s name.
inline constexpr RefusalWords serverWords{"ui_failTips_"};
/// The words that any feature shares, for a code that it has none of its own for.
inline constexpr RefusalWords commonWords{"ui_failTips_common_"};

/// Why a request or a check did not go through.
class Refusal {
public:
    Refusal(RefusalWords words, std::string code) : words_(words), code_(std::move(code)) {}
    template <NamedEnum Code>
    Refusal(RefusalWords words, Code code) : Refusal(words, std::string(enumName(code))) {}
    /// The server's refusal; `ok` is none.
    Refusal(RefusalWords words, cs_error error);

    /// For a currency that the player lacks, which is told with the offer to pay otherwise or to go to the store.
    static Refusal lacking(E_g_res_type currency);
    /// For a function still locked to the player, which is told as its lock is: with what unlocks it, and the way
    /// there.
    static Refusal locked(E_g_function function);

    /// The values of its words' placeholders.
    Refusal& with(std::vector<FormatArg> arguments) &;
    Refusal&& with(std::vector<FormatArg> arguments) &&;

    const RefusalWords& words() const { return words_; }
    const std::string& code() const { return code_; }
    const std::vector<FormatArg>& arguments() const { return arguments_; }
    /// The server's code, for a refusal of the server.
    std::optional<cs_error> error() const { return error_; }
    std::optional<E_g_res_type> lackingCurrency() const { return lacking_; }
    std::optional<E_g_function> lockedFunction() const { return locked_; }
    /// A common tip of the server, which the session has told already.
    bool isCommonTip() const;

private:
    RefusalWords words_;
    std::string code_;
    std::vector<FormatArg> arguments_;
    std::optional<cs_error> error_;
    std::optional<E_g_res_type> lacking_;
    std::optional<E_g_function> locked_;
};

/// How a request or a check ends: done, or refused.
class Verdict {
public:
    /// Done.
    Verdict() = default;
    Verdict(Refusal refusal) : refusal_(std::move(refusal)) {}

    /// The server's answer: done for `ok`.
    static Verdict of(cs_error error, RefusalWords words = serverWords);
    /// A check's result: done for `ok`, any other refused with its name.
    template <NamedEnum Code>
    static Verdict of(Code result, Code ok, RefusalWords words) {
        if (result == ok) return {};
        return Refusal(words, result);
    }

    bool done() const { return !refusal_; }
    bool refused() const { return refusal_.has_value(); }
    /// Throws for a verdict that is done.
    const Refusal& refusal() const { return refusal_.value(); }

private:
    std::optional<Refusal> refusal_;
};

/// A code of the server that a feature tells by a row of its own, named as a code of the feature's words.
struct OwnRow {
    cs_error error;
    std::string_view code;
};

/// The verdict, with a refusal of the server whose code has a row here told as that row's code in `words`:
/// `withOwnRows(verdict, socialWords, {{cs_error::target_player_shieldedyou, "targetshieldyou"}})`.
Verdict withOwnRows(const Verdict& verdict, RefusalWords words, std::initializer_list<OwnRow> rows);

/// The key of the words that tell the refusal, which the texts always have: its feature's for its code, else the
/// server's for a code of the server, else the common words for that code, else the feature's general words, else the
/// common "something went wrong".
std::string refusalKey(const Refusal& refusal);
/// Those words, translated, with its arguments.
std::string refusalText(const Refusal& refusal);

/// Tells the key of the words that a refusal is to be told in, each time one is found; a refusal told without a
/// `Refusal` (a function still locked) tells its key here too.
LEGIONS_NOTICE_HOOK(refusalWordsFound, void(const std::string& key));

}  // namespace legions
