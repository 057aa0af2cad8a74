#include "core/platform_hooks.h"
#include "engine/object/component.h"
#include "platform/sdk/for_sdk.h"

namespace legions {
namespace {

/// The button of the players' group, a page that only one channel's SDK has.
class UI_SheQun final : public Component {
public:
    void describe(Fields& f) override { f.method("OnClick", &UI_SheQun::OnClick); }

private:
    static constexpr int kPlayerGroupPage = 1;

    void onCreate() override { setActive(ForSDK::channel() == cs_channel_type::korea); }
    void OnClick() { PlatformHooks::sdkHome(kPlayerGroupPage); }
};
LEGIONS_COMPONENT(UI_SheQun);

}  // namespace
}  // namespace legions
