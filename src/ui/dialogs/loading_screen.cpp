/*
 * Covers a scene change with a picture, a tip and a bar. `show` is a coroutine that starts the
 * picture's load and waits until it ends, while `update` moves the bar on its own from the scene
 * loading hook. `hide` unloads the picture and switches the node off, which also releases a `show`
 * that is still waiting.
 */
#include "ui/dialogs/loading_screen.h"

#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "core/util/collection_util.h"
#include "engine/ui/canvas/image.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows/role.h"
#include "ui/player_hooks.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr const char* kPictureFolder = "UI/Loading/IMGS/";
// Keeps a sliver of the bar visible at the start: a share of 0 fills 0.005 while the text says 0.
constexpr float kLeastFill = 0.005f;
constexpr int kPercentSize = 14;

std::vector<const g_loading_tips*> eligibleTips() {
    const std::optional<playerHooks::GuidePosition> guide = playerHooks::guidePosition();
    const auto reached = g_loading_tips_l.filter([&](const g_loading_tips& tip) {
        return guide && tip.guide_stage <= guide->stage && tip.guide_index <= guide->index;
    });
    // Without a guide position no tip passes the filter, so the whole table serves, as it does
    // when no tip is reached yet.
    return reached.empty() ? g_loading_tips_l.all() : reached;
}

}  // namespace

LEGIONS_COMPONENT(LoadingScreen);

void LoadingScreen::describe(Fields& f) {
    f.field("LoadingTips", tips_);
    f.field("LoadingImgLoader", picture_);
    f.field("Progress", progress_);
    f.field("ProgressFill", progressFill_);
    f.field("ProgressText", progressText_);
    f.field("builtInPictures", builtInPictures_);
}

Routine LoadingScreen::show(std::string forcedPicture) {
    if (node().activeSelf()) co_return;
    setActive(true);
    showProgress(0);
    showTip();

    const Owner listening;
    bool ended = false;
    // Subscribed before the path is set, so that a load which ends at once is noticed too.
    picture_->OnLoadDone.subscribe(&listening, [&] { ended = picture_->IsLoadDone(); });
    picture_->OnLoadFailed.subscribe(&listening, [&] { ended = true; });
    picture_->SetPath(forcedPicture.empty() ? randomPicture() : "UI/Loading/" + forcedPicture);
    // The wait also ends when the screen is destroyed or switched off, as the picture may then
    // never report. `self` is tested first because the node is reached through it.
    co_await until([&, self = Ref<LoadingScreen>(this)] { return ended || !self || !self->node().activeSelf(); });
}

void LoadingScreen::hide() {
    if (!node().activeSelf()) return;
    picture_->Unload();
    setActive(false);
}

void LoadingScreen::update() {
    if (const std::optional<float> share = sceneLoadingProgress()) {
        progress_->setActive(true);
        showProgress(*share);
    }
}

void LoadingScreen::showTip() {
    const auto tips = eligibleTips();
    tips_->setActive(!tips.empty());
    if (!tips.empty()) tips_->setText(CollectionUtil::RandomOne(tips)->content);
}

void LoadingScreen::showProgress(float share) {
    progressFill_->setFillAmount(std::max(share, kLeastFill));
    progressText_->setText(formatFloat(share * 100, "0") + StringUtil::ToSize("%", kPercentSize));
}

// Paths found in the bundles are used as they are, whereas a built-in name needs the folder put
// before it.
std::string LoadingScreen::randomPicture() const {
    const std::vector<std::string> paths = AssetBundleMgr::pathsIn(kPictureFolder);
    return paths.empty() ? kPictureFolder + CollectionUtil::RandomOne(builtInPictures_)
                         : CollectionUtil::RandomOne(paths);
}

}  // namespace legions
