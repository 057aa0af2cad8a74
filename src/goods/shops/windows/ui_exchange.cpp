#include "core/text/string_util.h"
#include "engine/ui/controls/text_field.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/state/operation.h"
#include "protocol/records.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::exchange, "UI_Exchange");

// A refusal's words are the server's rows for its code, "ui_failTips_exchange_timeout" and the like.
void showAnswer(const cs_exchange_resp& answer) {
    if (answer.need_player_level == 0) return RwdUtil::LootRwds(answer.rewards);
    UIDlgMgr::messageBox({}, StringUtil::ToLocal("ui_failTips_exchange_not_enough_level", answer.need_player_level),
                         false);
    FuncUtil::tracePlayerExp();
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
        request<cs_request_type::exchange>({input_->text()}, whileWaiting(onSuccess(&showAnswer)));
    }

    Ref<TextField> input_;
};
LEGIONS_COMPONENT(UI_Exchange);

}  // namespace
}  // namespace legions
