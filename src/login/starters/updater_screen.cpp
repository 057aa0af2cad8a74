#include "login/starters/updater_screen.h"

#include "base/math/rounding.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "resources/bundles/bundle_manifest.h"
#include "ui/dialogs/message_box.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using PlayType = UISoundMgr::PlayType;

std::string megabytes(int64_t bytes) {
    return formatText("{0:F2}", static_cast<double>(bytes) / (1 << 20));
}

}  // namespace

LEGIONS_COMPONENT(UpdaterScreen);

void UpdaterScreen::describe(Fields& f) {
    f.field("messageBox", messageBox_);
    f.field("task", task_);
    f.field("downloadSpeedText", downloadSpeedText_);
    f.field("task_progressText", progressText_);
    f.field("task_progressImage", progressImage_);
    f.field("rawImage", picture_);
    f.field("Arrow_Left", arrowLeft_);
    f.field("Arrow_Right", arrowRight_);
    f.required("textures", textures_);
    f.field("audios", audios_);
    f.field("bgm", bgm_);
    f.method("OnNextTexture", &UpdaterScreen::OnNextTexture);
    f.method("OnPreviousTexture", &UpdaterScreen::OnPreviousTexture);
    f.method("OnCurrentTextureClicked", &UpdaterScreen::OnCurrentTextureClicked);
}

void UpdaterScreen::onStart() {
    UISoundMgr::Play(PlayType::Music, bgm_, true);
}

void UpdaterScreen::onDestroy() {
    UISoundMgr::Stop(PlayType::Music);
}

void UpdaterScreen::showMessageBox(std::string_view key, std::function<void()> confirmed,
                                   std::vector<FormatArg> arguments) {
    messageBox_->Show(std::move(confirmed), {key, true, std::move(arguments)});
}

void UpdaterScreen::task_start_ckeckClientVersion() {
    hideTexture();
    hideDownloadSpeed();
    startTask("ui_bundle_checkClientVersion");
}

void UpdaterScreen::task_start_checkAssetBundle() {
    hideTexture();
    hideDownloadSpeed();
    startTask("ui_bundle_checkAssetBundle");
}

void UpdaterScreen::task_start_downloadAssetBundle() {
    showCurrentTexture();
    showDownloadSpeed();
    startTask("ui_bundle_download");
}

void UpdaterScreen::task_start_loadAssetBundle() {
    hideDownloadSpeed();
    startTask("ui_bundle_loadAssetBundle");
}

void UpdaterScreen::startTask(const char* key) {
    task_->setActive(true);
    task_->setText(StringUtil::ToLocal(key));
    task_updateProgress(0);
}

void UpdaterScreen::task_updateProgress(float progress) {
    progressImage_->setFillAmount(progress);
    progressText_->setText(std::to_string(roundToInt(100 * clamp01(progress))) +
                           StringUtil::ToSize(StringUtil::Percent, 14));
}

void UpdaterScreen::task_updateDownload(int64_t downloaded, int64_t total, float speed) {
    const auto perSecond = toInteger<int64_t>(speed);
    if (downloadSpeedText_)
        downloadSpeedText_->setText(perSecond < 1 << 20 ? sizeText(perSecond) + "/s" : megabytes(perSecond) + "MB/s");
    task_->setText(StringUtil::ToLocal("ui_bundle_download") + " " + megabytes(downloaded) + "MB/" + megabytes(total) +
                   "MB");
    task_updateProgress(total > 0 ? static_cast<float>(downloaded) / static_cast<float>(total) : 1);
}

void UpdaterScreen::showCurrentTexture() {
    picture_->setActive(true);
    picture_->setSprite(textures_.at(currentTextureIndex_));
    arrowLeft_->setActive(currentTextureIndex_ > 0);
    arrowRight_->setActive(currentTextureIndex_ + 1 < std::ssize(textures_));
}

void UpdaterScreen::hideTexture() {
    picture_->setActive(false);
}

// The speed line is optional.
void UpdaterScreen::showDownloadSpeed() {
    if (!downloadSpeedText_) return;
    downloadSpeedText_->setActive(true);
    downloadSpeedText_->setText("");
}

void UpdaterScreen::hideDownloadSpeed() {
    if (downloadSpeedText_) downloadSpeedText_->setActive(false);
}

// The pictures do not wrap around.
void UpdaterScreen::OnNextTexture() {
    if (currentTextureIndex_ + 1 >= std::ssize(textures_)) return;
    ++currentTextureIndex_;
    showCurrentTexture();
}

void UpdaterScreen::OnPreviousTexture() {
    if (currentTextureIndex_ == 0) return;
    --currentTextureIndex_;
    showCurrentTexture();
}

void UpdaterScreen::OnCurrentTextureClicked() {
    if (currentTextureIndex_ >= std::ssize(audios_)) return;
    UISoundMgr::Stop(PlayType::OneShotSound);
    UISoundMgr::Play(PlayType::OneShotSound, audios_[currentTextureIndex_]);
}

}  // namespace legions
