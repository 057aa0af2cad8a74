/*
 * Shows the update's task line, progress bar, pictures, music and message boxes for the code that
 * drives it. Each task_start method chooses the visible parts and sets the bar to zero, and the
 * task_update methods then move it. Error reports reach the screen through inst_ and may borrow
 * its box. clear ends its use: boxes and picture buttons then refuse, and the task methods must no
 * longer be called, as they use references it has dropped.
 */
#include "login/starters/updater_screen.h"

#include "base/math/rounding.h"
#include "core/reports/report_manager.h"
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

// Two decimals of 1,048,576 bytes each: 1,572,864 bytes give "1.50".
std::string megabytes(int64_t bytes) {
    return formatText("{0:F2}", static_cast<double>(bytes) / (1 << 20));
}

// Null until a screen has been created, so users test it first.
Ref<UpdaterScreen> inst_;

// False tells the reporter that no box was shown, either because there is no screen or because it
// declined.
const auto errorQuestion = ReportHooks::showUpdaterBox.fill([](const std::string& key, std::function<void()> closed) {
    const Ref<UpdaterScreen> screen = UpdaterScreen::inst();
    return screen && screen->askAfterError(key, std::move(closed));
});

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
    f.field("texture_placeholder", texture_placeholder_);
    f.field("audios", audios_);
    f.field("bgm", bgm_);
    f.method("OnNextTexture", &UpdaterScreen::OnNextTexture);
    f.method("OnPreviousTexture", &UpdaterScreen::OnPreviousTexture);
    f.method("OnCurrentTextureClicked", &UpdaterScreen::OnCurrentTextureClicked);
}

Ref<UpdaterScreen> UpdaterScreen::inst() {
    return inst_;
}

void UpdaterScreen::onCreate() {
    inst_ = this;
}

void UpdaterScreen::onStart() {
    playBGM();
}

void UpdaterScreen::playBGM() {
    UISoundMgr::Play(PlayType::Music, bgm_, true);
}

// A cleared screen has let its music and its question go already.
void UpdaterScreen::onDestroy() {
    if (isClearCalled_) return;
    clearBGM();
    setQuestionAside();
}

bool UpdaterScreen::canShowMessageBox() const {
    return messageBox_ && !isClearCalled_;
}

bool UpdaterScreen::isShowingMessageBox() const {
    return messageBox_ && messageBox_->isShown();
}

// On false nothing is shown and ok will not be called, so a caller that depends on the answer has
// to look at the result.
bool UpdaterScreen::showMessageBox(std::string_view content, std::function<void()> ok, bool translate,
                                   std::vector<FormatArg> arguments) {
    if (!canShowMessageBox()) return false;
    // An error question still open is answered first; once its box is replaced, nobody could press
    // its OK.
    setQuestionAside();
    messageBox_->Show(std::move(ok), {content, translate, std::move(arguments)});
    return true;
}

bool UpdaterScreen::showMessageBox_YN(std::string_view content, std::function<void(bool)> answered) {
    if (!canShowMessageBox()) return false;
    setQuestionAside();
    // The content is shown as it stands, without translation.
    messageBox_->ShowYesOrNo(std::move(answered), {content, false});
    return true;
}

bool UpdaterScreen::askAfterError(std::string_view key, std::function<void()> closed) {
    // An error does not push aside a box that is open, since its OK may be the update's only way
    // on.
    if (!canShowMessageBox() || isShowingMessageBox()) return false;
    // Kept in a member so that it is called either on OK or when another box takes its place.
    question_ = std::move(closed);
    messageBox_->Show(whileAlive(this, &UpdaterScreen::setQuestionAside), {key});
    return true;
}

/// Pressing OK on the question answers it too.
void UpdaterScreen::setQuestionAside() {
    // The member is emptied before the call, so the callback runs once even if it leads back here.
    if (const auto closed = std::exchange(question_, nullptr)) closed();
}

void UpdaterScreen::clear() {
    clearBGM();
    textures_.clear();
    audios_.clear();
    task_ = nullptr;
    downloadSpeedText_ = nullptr;
    progressText_ = nullptr;
    progressImage_ = nullptr;
    texture_placeholder_ = nullptr;
    // The picture is made invisible and loses its sprite while the reference still exists; only
    // then is it dropped.
    picture_->setAlpha(0);
    picture_->setSprite(nullptr);
    picture_ = nullptr;
    // Set before the question is answered, so a callback that asks for another box is already
    // refused.
    isClearCalled_ = true;
    setQuestionAside();
}

void UpdaterScreen::clearBGM() {
    UISoundMgr::Stop(PlayType::Music);
    bgm_.clear();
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

// The picture is left alone: it stays after a download and stays hidden when there was none.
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
    // The value is stored as given and limited to 0 to 1 only when it is drawn.
    task_currentProgress_ = progress;
    task_updateProgressBar();
}

void UpdaterScreen::task_updateProgressBar() {
    const float progress = clamp01(task_currentProgress_);
    progressImage_->setFillAmount(progress);
    // Rounded to the nearest whole number, so 0.256 reads 26.
    progressText_->setText(std::to_string(roundToInt(100 * progress)) + StringUtil::ToSize(StringUtil::Percent, 14));
}

void UpdaterScreen::task_updateDownload(int64_t downloaded, int64_t total, float speed) {
    const auto perSecond = toInteger<int64_t>(speed);
    // The shift binds before the comparison, so the limit is 1,048,576 bytes per second. Below it
    // sizeText chooses the unit; 2,621,440 reads "2.50MB/s".
    if (downloadSpeedText_)
        downloadSpeedText_->setText(perSecond < 1 << 20 ? sizeText(perSecond) + "/s" : megabytes(perSecond) + "MB/s");
    task_->setText(StringUtil::ToLocal("ui_bundle_download") + " " + megabytes(downloaded) + "MB/" + megabytes(total) +
                   "MB");
    // With nothing to download the bar is full, and no division by zero takes place.
    task_updateProgress(total > 0 ? static_cast<float>(downloaded) / static_cast<float>(total) : 1);
}

void UpdaterScreen::showCurrentTexture() {
    picture_->setActive(true);
    const std::shared_ptr<Sprite>& texture = textureOf(currentTextureIndex_);
    // Falls back in turn from the picture itself to the screen's placeholder and then to the
    // built-in one.
    picture_->setSprite(texture ? texture : texture_placeholder_ ? texture_placeholder_ : Sprite::placeholder());
    // An arrow shows only where there is a neighbour: of three pictures, the first has no left
    // arrow and the last no right one.
    arrowLeft_->setActive(currentTextureIndex_ > 0);
    arrowRight_->setActive(currentTextureIndex_ < texturesCount_ - 1);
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

const std::shared_ptr<Sprite>& UpdaterScreen::textureOf(int slot) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::shared_ptr<Sprite> empty;
    // A slot past the loaded pictures gives the empty sprite. The lower end is not tested, so
    // callers must keep the index from going below zero.
    return slot < std::ssize(textures_) ? textures_[slot] : empty;
}

// The pictures do not wrap around.
void UpdaterScreen::OnNextTexture() {
    // The second test stops at the last slot, so the index stays below texturesCount_.
    if (isClearCalled_ || currentTextureIndex_ == texturesCount_ - 1) return;
    ++currentTextureIndex_;
    showCurrentTexture();
}

void UpdaterScreen::OnPreviousTexture() {
    if (isClearCalled_ || currentTextureIndex_ == 0) return;
    --currentTextureIndex_;
    showCurrentTexture();
}

void UpdaterScreen::OnCurrentTextureClicked() {
    const size_t slot = currentTextureIndex_;
    // A click stays silent when a placeholder is showing or the picture has no sound; audios_ may
    // be shorter than the row of pictures.
    if (isClearCalled_ || !textureOf(currentTextureIndex_) || slot >= audios_.size() || audios_[slot].empty()) return;
    // Stops the sound of an earlier click so that the two do not overlap.
    UISoundMgr::Stop(PlayType::OneShotSound);
    UISoundMgr::Play(PlayType::OneShotSound, audios_[currentTextureIndex_]);
}

}  // namespace legions
