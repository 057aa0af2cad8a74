/*
 * Opens a window that shows a chapter's number and name and later destroys its own node. The scene
 * event at the bottom turns its argument into the stage byte of Data, and OnOpen uses that one
 * byte both as the key of the chapter's row and as the number in the title.
 */
#include "core/text/string_util.h"
#include "engine/tween/tween.h"
#include "tables/rows/guide.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Announces a new chapter of the guide line, and goes by itself.
class UI_GuideNewStage final : public Component {
public:
    struct Data : OpenData {
        explicit Data(uint8_t stage = 0) : Stage(stage) {}

        uint8_t Stage;
    };

    void describe(Fields& f) override {
        f.field("Chapters", chapters_);
        f.field("Title", title_);
        f.field("CloseTime", closeTime_);
        f.method("OnOpen", &UI_GuideNewStage::OnOpen);
    }

private:
    void OnOpen(const Data& data) {
        callLater(*this, closeTime_, [this] { CloseWindow(); });
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_guide_stage");
        chapters_->setText(g_guide_stage_k.at(data.Stage).name);
        title_->format("ui_guidenewstage_chapter", StringUtil::ParseCN_Num(data.Stage));
    }

    void CloseWindow() { node().destroy(); }

    Ref<UIText> chapters_;
    Ref<UIText> title_;
    float closeTime_ = 4.5f;
};
LEGIONS_COMPONENT(UI_GuideNewStage);

void announce(const Argument& stage) {
    UIWindowMgr::ShowCustomHideTips("UI_GuideNewStage", UI_GuideNewStage::Data(static_cast<uint8_t>(stage.whole())));
}

// Finished at once, so the guide does not wait for the window: nothing here reports the end, as
// the main guide button does for its own event.
const UIScene::EventAction newStage(UIScene::EventType::guide_new_stage, UIScene::Finished::AtOnce, announce);

}  // namespace
}  // namespace legions
