// The questionnaire is a web page, to which the player is known by a signed id.
#include "core/config/server_params.h"
#include "core/platform_hooks.h"
#include "core/text/string_util.h"
#include "engine/platform/browser.h"
#include "player/functions/func_util.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::questionnaire, [] {
    const std::string uid = PlatformHooks::uid();
    const std::string key = TableUtil::GetGlobalVarString(E_g_global_var::questionnaire_weburl_key);
    openInBrowser(formatText("{0}?uid={1}&sign={2}",
                             TableUtil::GetGlobalVarString(E_g_global_var::questionnaire_weburl),
                             ServerParams::escapeStringParam(uid), StringUtil::ToMD5(uid + key)));
});

}  // namespace
}  // namespace legions
