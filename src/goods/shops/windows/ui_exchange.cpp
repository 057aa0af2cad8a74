#include <map>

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

const std::map<cs_error, const char*> refusals = {
    {cs_error::exchange_already_discarded, "ui_failTips_exchange_already_discarded"},
    {cs_error::exchange_already_used, "ui_failTips_exchange_already_used"},
    {cs_error::exchange_already_used_same, "ui_failTips_exchange_usedSame"},
    {cs_error::exchange_timeout, "ui_failTips_exchange_timeout"},
    {cs_error::exchange_channel_invalid, "ui_failTips_exchange_channel_invalid"},
    {cs_error::exchange_not_exist, "ui_failTips_exchange_not_exist"},
};

void showAnswer(cs_error error, const cs_exchange_resp& answer) {
    if (refusals.contains(error)) UIDlgMgr::showMessage(refusals.at(error));
    if (error != cs_error::ok) return;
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
        request<cs_request_type::exchange>({input_->text()}, OutcomeWith<cs_exchange_resp>(whileWaiting(&showAnswer)));
    }

    Ref<TextField> input_;
};
LEGIONS_COMPONENT(UI_Exchange);

}  // namespace
}  // namespace legions
