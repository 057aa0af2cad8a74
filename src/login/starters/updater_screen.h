#pragma once

#include "base/text/format_text.h"
#include "engine/object/component.h"

namespace legions {

class Image;
class Sprite;
class UIDlgMgr_MessageBox;
class UIText;

/// The screen of the bundle updater: a task with its progress, pictures to leaf through while downloading, and a box.
class UpdaterScreen final : public Component {
public:
    /// The screen of the updater that runs; empty before its scene and once the login has taken its place.
    static Ref<UpdaterScreen> inst();

    /// The box with OK alone, whose press runs `ok`; false when the screen has no box or has been cleared. The
    /// content is the key of a text unless `translate` is false, and is formatted with the arguments.
    bool showMessageBox(std::string_view content, std::function<void()> ok, bool translate = true,
                        std::vector<FormatArg> arguments = {});
    /// The box with Yes and No, whose press runs `answered` with the answer; the content is no key, and is not
    /// formatted.
    bool showMessageBox_YN(std::string_view content, std::function<void(bool)> answered);
    /// The question that the error reports ask while the dialogs do not exist yet. It takes the box only while the
    /// updater asks nothing there, as the updater's questions lead on to its next step; when the updater needs the
    /// box again, or the screen is cleared, the question counts as answered, and `closed` runs.
    bool askAfterError(std::string_view key, std::function<void()> closed);
    bool isShowingMessageBox() const;

    /// Before the login: the music, pictures and texts go, and from then on the screen shows and plays nothing more.
    void clear();

    // Each begins a step of the update: its task, with the pictures and the speed line shown only while downloading.
    void task_start_ckeckClientVersion();
    void task_start_checkAssetBundle();
    void task_start_downloadAssetBundle();
    /// Leaves the picture as the download left it.
    void task_start_loadAssetBundle();
    void task_updateProgress(float progress);
    void task_updateDownload(int64_t downloaded, int64_t total, float speed);

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    bool canShowMessageBox() const;
    void setQuestionAside();
    void playBGM();
    void clearBGM();
    void task_updateProgressBar();
    /// Null for an empty slot.
    const std::shared_ptr<Sprite>& textureOf(int slot) const;
    void startTask(const char* key);
    void showCurrentTexture();
    void hideTexture();
    void showDownloadSpeed();
    void hideDownloadSpeed();
    void OnNextTexture();
    void OnPreviousTexture();
    void OnCurrentTextureClicked();

    Ref<UIDlgMgr_MessageBox> messageBox_;
    Ref<UIText> task_;
    Ref<UIText> downloadSpeedText_;
    Ref<UIText> progressText_;
    Ref<Image> progressImage_;
    Ref<Image> picture_;
    Ref<Node> arrowLeft_;
    Ref<Node> arrowRight_;
    /// The pictures' slots; those beyond the list are empty, and show the placeholder.
    static constexpr int texturesCount_ = 6;
    std::vector<std::shared_ptr<Sprite>> textures_;
    std::shared_ptr<Sprite> texture_placeholder_;
    std::vector<std::string> audios_;
    std::string bgm_;
    int currentTextureIndex_ = 0;
    float task_currentProgress_ = 0;
    std::function<void()> question_;
    bool isClearCalled_ = false;
};

}  // namespace legions
