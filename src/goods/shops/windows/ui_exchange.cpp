#include "core/text/string_util.h"
#include "engine/ui/controls/text_field.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/state/operation.h"
#include "protocol/catalogue/record_info.h"
#include "protocol/records.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::exchange, "UI_Exchange");

void showAnswer(const cs_exchange_resp& answer) {
    if (answer.need_player_level == 0) return RwdUtil::LootRwds(answer.rewards);
    UIDlgMgr::messageBox({}, StringUtil::ToLocal("ui_failTips_exchange_not_enough_level", answer.need_player_level),
                         false);
    FuncUtil::tracePlayerExp();
}

/// A refusal's words are the server's rows for its code, "ui_failTips_exchange_timeout" and the like; but a gift had
/// already has words of its own, and a level too low for the code, which the answer names no level for here, is told
/// without one.
void tellRefusal(const Refusal& refusal) {
    if (refusal.error() == cs_error::exchange_already_used_same)
        return UIDlgMgr::showMessage("ui_failTips_exchange_usedSame");
    if (refusal.error() == cs_error::exchange_not_enough_level)
        return UIDlgMgr::showMessage("ui_failTips_exchange_levelTooLow");
    tell(refusal);
}

void answered(const Verdict& verdict, const cs_exchange_resp& answer) {
    if (verdict.refused()) return tellRefusal(verdict.refusal());
    showAnswer(answer);
}

/// The server's codes all fit the request that carries one, whose bound is in bytes while the input counts
/// characters: a longer text is no code, and is told so rather than sent.
Verdict mayBeACode(const std::string& typed) {
    if (typed.size() <= cs_string::recordInfo().find("s")->maximum) return {};
    return Refusal(serverWords, cs_error::exchange_not_exist);
}

/// Redeems a gift code; the server alone judges it.
class UI_Exchange final : public Component {
public:
    void describe(Fields& f) override {
        f.field("input", input_);
        f.method("OnButtonExchange", &UI_Exchange::OnButtonExchange);
    }

private:
    void OnButtonExchange() {
        const std::string& code = input_->text();
        requestIf<cs_request_type::exchange>(mayBeACode(code), {code}, whileWaiting(&answered));
    }

    Ref<TextField> input_;
};
LEGIONS_COMPONENT(UI_Exchange);

}  // namespace
}  // namespace legions
