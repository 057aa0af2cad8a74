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
    void showMessageBox(std::string_view key, std::function<void()> confirmed, std::vector<FormatArg> arguments = {});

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
    void onStart() override;
    void onDestroy() override;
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
    std::vector<std::shared_ptr<Sprite>> textures_;
    std::vector<std::string> audios_;
    std::string bgm_;
    int currentTextureIndex_ = 0;
};

}  // namespace legions
