/*
 * Asks the server to create the player's role and makes up random names. createRole checks the
 * name locally, sends its canonical form and turns the server's verdict into the wording of role
 * creation before answering. The same function also fills a flow hook. randomRoleName works from
 * the name table alone and sends nothing.
 */
#include "login/roles/create_role.h"

#include "base/math/random.h"
#include "base/text/names.h"
#include "core/text/string_util.h"
#include "flow/flow_hooks.h"
#include "player/identity/role_name_rule.h"
#include "player/state/operation.h"
#include "protocol/messages/login.h"
#include "tables/rows/role.h"

namespace legions {
namespace {

constexpr uint8_t kFirstPart = 1;
constexpr uint8_t kSecondPart = 2;

const auto forTheTestRole = FlowHooks::createRole.fill(createRole);

/// Only the first 256 rows are ever drawn.
std::string drawPart(const std::vector<const g_player_name*>& rows) {
    if (rows.empty()) return {};
    return StringUtil::ToLocal(
        rows[static_cast<uint8_t>(Random::shared().range(0, static_cast<int>(rows.size())))]->name);
}

/// The server's codes for a name, in the words of role creation; any other, unless the session has told it as a common
/// tip, as something that went wrong.
Verdict inCreateRoleWords(const Verdict& answer) {
    const Verdict verdict = withOwnRows(answer, createRoleWords,
                                        {{cs_error::player_name_duplicate, "duplicate"},
                                         {cs_error::player_name_too_length, "tooLong"},
                                         {cs_error::name_illegal, "invalidName"},
                                         {cs_error::player_name_invalid, "invalidName"},
                                         {cs_error::player_name_no_null, "invalidName"}});
    // Success, a refusal without an error code and a common tip pass through unchanged; a refusal
    // that still carries a code becomes "unknown_error".
    if (!verdict.refused() || !verdict.refusal().error() || verdict.refusal().isCommonTip()) return verdict;
    return Refusal(createRoleWords, std::string("unknown_error"));
}

}  // namespace

void createRole(const std::string& name, uint8_t roleInfoId, Answer answered) {
    // Answers before createRole returns and sends no request, so callers must be ready for the
    // callback to run inside their own call.
    if (!isAllowedRoleName(name)) return answered(Refusal(createRoleWords, std::string("invalidName")));
    request<cs_request_type::create_role>(
        {canonicalName(name), roleInfoId},
        [answered = std::move(answered)](const Verdict& verdict) { answered(inCreateRoleWords(verdict)); },
        createRoleWords);
}

std::string randomRoleName(uint8_t gender) {
    const std::string first =
        drawPart(g_player_name_k.filter([](const g_player_name& row) { return row.type == kFirstPart; }));
    // Genders are compared only as zero or non-zero: 1 and 2 draw from the same second parts, 0
    // from the others. The first part ignores gender. A part without rows comes back empty,
    // leaving the other one alone.
    return first + drawPart(g_player_name_k.filter([gender](const g_player_name& row) {
               return row.type == kSecondPart && (row.gender != 0) == (gender != 0);
           }));
}

}  // namespace legions
