/*
 * Ties the resource check to the game flow and draws how it proceeds. The hook has ResourceMgr
 * start the check and passes on the callback for the result. The component does not hear from the
 * hook; it reads the same manager's state after each frame's updates.
 */
#include "base/math/rounding.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "flow/flow_hooks.h"
#include "resources/updates/resource_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// Initialising this constant is what fills the hook, so no other call is needed.
const auto afterReconnection = FlowHooks::checkResources.fill([](std::function<void(ResourceCheckResult)> reported) {
    ResourceMgr& manager = ResourceMgr::Inst();
    // A change of scene may still be under way, and would take the check with it.
    manager.node().keepAcrossScenes();
    GameMgr::keepAcrossScenes_add(manager.node());
    manager.CheckUpdate(std::move(reported));
});

/// Shows how far the check and the update of the resource package have come. The block is `ResourcesProgress`.
class UI_ResourcesUpdateProgress final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ProgressImg", progressImg_);
        f.field("Desc", desc_);
        f.field("ProgressText", progressText_);
    }

private:
    void lateUpdate() override {
        using StringUtil::ToLocal;
        const ResourceMgr& manager = ResourceMgr::Inst();
        const auto bytes = static_cast<float>(manager.ResourcesPackageSize());
        if (manager.State() == ResourceUpdateState::Check) {
            desc_->setText(ToLocal("ui_resourcedownload_checking"));
            // The check has no share to show, so the bar is simply full and the percentage text is
            // left as it was.
            progressImg_->setFillAmount(1);
        } else if (manager.State() == ResourceUpdateState::Download) {
            // Progress is a share of the whole: 0.5 of a 10 MB package reads "5.00 MB/10.00MB".
            const float megabytes = bytes / (1 << 20);
            show(ToLocal("ui_resourcedownload_loading") +
                     formatText("{0:F2} MB/{1:F2}MB", manager.Progress() * megabytes, megabytes),
                 manager.Progress());
        } else if (manager.State() == ResourceUpdateState::Decompression) {
            // A package size of zero gives a share of 0 instead of a division by zero.
            const float share = bytes > 0 ? static_cast<float>(manager.DecompressionSize()) / bytes : 0;
            show(ToLocal("ui_resourcedownload_done") + formatText("{0:F2}%", share * 100), share);
        }
    }

    // The share runs from 0 to 1 and feeds both bar and text, so 0.25 fills a quarter and reads 25
    // percent.
    void show(const std::string& description, float share) {
        desc_->setText(description);
        progressImg_->setFillAmount(share);
        progressText_->setText(std::to_string(toInteger(share * 100)) + StringUtil::Percent);
    }

    Ref<Image> progressImg_;
    Ref<UIText> desc_;
    Ref<UIText> progressText_;
};
LEGIONS_COMPONENT(UI_ResourcesUpdateProgress);

}  // namespace
}  // namespace legions
