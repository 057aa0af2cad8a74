/*
 * Builds refusals and finds the text that tells them. A refusal carries a prefix and a code, which
 * joined give a key; `findRefusalKey` tries such keys from the most specific to the most general,
 * and `refusalText` translates the one found. Whether `error_` is set separates the server's
 * refusals from a feature's own: it opens the look-up in the server's words and the replacement in
 * `withOwnRows`.
 */
#include "core/refusals/refusal.h"

#include "base/log.h"
#include "core/session/session.h"
#include "core/text/string_util.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

constexpr std::string_view kSomethingWentWrong = "ui_failTips_common_unknown_error";
constexpr std::string_view kLacking = "NotEnoughRes";
/// The words of a locked function that has no unlocking tips of its own.
constexpr std::string_view kLocked = "function_notOpen";

/// The code in the common words: a common tip of the server has its own there, without its marker.
std::string_view commonCode(std::string_view code) {
    if (code.starts_with(kCommonTipsPrefix)) code.remove_prefix(kCommonTipsPrefix.size());
    return code;
}

}  // namespace

Refusal::Refusal(RefusalWords words, cs_error error) : Refusal(words, std::string(enumName(error))) {
    error_ = error;
}

Refusal Refusal::lacking(E_g_res_type currency) {
    Refusal refusal(commonWords, std::string(kLacking));
    refusal.lacking_ = currency;
    return std::move(refusal).with({StringUtil::ToLocal(g_res_type_k.at(currency).name)});
}

// The server's prefix is used without setting `error_`, so the first key tried is
// "ui_failTips_function_notOpen", and `withOwnRows` leaves this refusal alone.
Refusal Refusal::locked(E_g_function function) {
    Refusal refusal(serverWords, std::string(kLocked));
    refusal.locked_ = function;
    return refusal;
}

Refusal& Refusal::with(std::vector<FormatArg> arguments) & {
    arguments_ = std::move(arguments);
    return *this;
}

Refusal&& Refusal::with(std::vector<FormatArg> arguments) && {
    // `*this` is an lvalue here, so the call goes to the overload above and not back to this one.
    return std::move(with(std::move(arguments)));
}

bool Refusal::isCommonTip() const {
    // The prefix alone is not enough: a feature's code that happens to begin with it has no
    // `error_` and was not told by the session.
    return error_ && code_.starts_with(kCommonTipsPrefix);
}

Verdict Verdict::of(cs_error error, RefusalWords words) {
    if (error == cs_error::ok) return {};
    return Refusal(words, error);
}

Verdict withOwnRows(const Verdict& verdict, RefusalWords words, std::initializer_list<OwnRow> rows) {
    if (verdict.done() || !verdict.refusal().error()) return verdict;
    for (const OwnRow& row : rows) {
        // The new refusal is built from text and has no `error_`. Its look-up thus skips the
        // server's words, and a second pass through this function would not replace it again. The
        // first matching row wins.
        if (row.error == verdict.refusal().error()) return Refusal(words, std::string(row.code));
    }
    return verdict;
}

namespace {

std::string findRefusalKey(const Refusal& refusal) {
    const std::string own = std::string(refusal.words().prefix).append(refusal.code());
    if (Localization::containsKey(own)) return own;
    if (refusal.error()) {
        const std::string server = std::string(serverWords.prefix).append(refusal.code());
        if (Localization::containsKey(server)) return server;
    }
    // For a code "notOpen" this gives "ui_failTips_common_notOpen". A server code loses its
    // common-tips prefix first, as the words' own prefix takes its place.
    const std::string common = std::string(commonWords.prefix).append(commonCode(refusal.code()));
    if (Localization::containsKey(common)) return common;
    // Worth a row: a feature that meets this code has words for it.
    logWarning("No words for the refusal {}", own);
    const std::string_view otherwise = refusal.words().otherwise;
    if (!otherwise.empty() && Localization::containsKey(otherwise)) return std::string(otherwise);
    return std::string(kSomethingWentWrong);
}

}  // namespace

std::string refusalKey(const Refusal& refusal) {
    std::string key = findRefusalKey(refusal);
    // `refusalText` comes through here as well, so listeners learn of the key whichever of the two
    // functions a caller uses.
    refusalWordsFound(key);
    return key;
}

std::string refusalText(const Refusal& refusal) {
    return StringUtil::ToLocalWith(refusalKey(refusal), refusal.arguments());
}

}  // namespace legions
