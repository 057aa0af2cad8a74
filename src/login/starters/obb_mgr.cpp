/*
 * Compares the expansion file on disk with the published MD5 digest and fetches the file again
 * until they agree. TryEnterGame loops over CheckOBBValid, which leaves its finding in check_, and
 * has VerifyDownload ask the player before the download continues. ask joins the message box to
 * the coroutine through asking_ and agreed_. Meanwhile update draws progress and state from
 * downloader_ and state_ every frame.
 */
#include "base/log.h"
#include "base/text/strings.h"
#include "core/game_mgr.h"
#include "core/http/http_transfer.h"
#include "core/text/string_util.h"
#include "core/util/system_util.h"
#include "core/util/workers.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/canvas/image.h"
#include "resources/downloads/http_bpr_downloader.h"
#include "resources/updates/expansion_platform.h"
#include "ui/dialogs/message_box.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The first scene of editions with an expansion file: it lets the game start only with the published file in place.
class OBBMgr final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ProgressBar", progressBar_);
        f.field("ProgressText", progressText_);
        f.field("StateText", stateText_);
        f.field("MB", box_);
    }

private:
    // The names are part of the text keys: checking is shown through "ui_expansion_checking", so
    // renaming a state changes its key.
    LEGIONS_MEMBER_ENUM(State, int, checking, downloading, done, apkVersionExpired);
    // Counting from 1 keeps the zero that check_ starts with apart from every real result.
    enum class CHECKOBB_RESULT { ok = 1, needUpdate, notExist, apkVersionExpired, unreachable };

    void onCreate() override {
        GameMgr::createInstance();
        GameMgr::loadBuildInLocTextAsset();
    }

    void onStart() override { start(TryEnterGame()); }

    void update() override {
        progressText_->setText(StringUtil::ToPercent(downloader_.Progress(), 0));
        progressBar_->setFillAmount(downloader_.Progress());
        stateText_->setText("ui_expansion_" + enumName(state_));
    }

    Routine TryEnterGame() {
        co_await nextFrame();
        co_await nextFrame();
        // Tells a file that was right from the start, which leads to the login, from one fetched
        // in this run, which ends in the state done.
        for (bool downloaded = false;;) {
            co_await CheckOBBValid();
            if (check_ == CHECKOBB_RESULT::apkVersionExpired) co_return setState(State::apkVersionExpired);
            if (check_ == CHECKOBB_RESULT::ok && downloaded) co_return setState(State::done);
            if (check_ == CHECKOBB_RESULT::ok) break;
            if (check_ == CHECKOBB_RESULT::unreachable) {
                co_await ask({"ui_failTips_disconnect"}, false);
                continue;
            }
            // This comes before the question because VerifyDownload reads the length still needed
            // from the downloader.
            co_await downloader_.StartDownload(platform_.GetOBBFileUrl(), platform_.GetOBBFilePath());
            co_await VerifyDownload();
            if (!agreed_) co_return Engine::quit();
            setState(State::downloading);
            co_await downloader_.ContinueDownload();
            // The next round checks the fetched file like any other, so a wrong digest leads to
            // another download.
            downloaded = true;
        }
        Scenes::load("login");
    }

    Routine CheckOBBValid() {
        constexpr int kNotFound = 404;
        setState(State::checking);
        create_directories(platform_.GetOBBFolderPath());
        // Set ahead of the early return, so a missing file needs no request.
        check_ = CHECKOBB_RESULT::notExist;
        if (!exists(platform_.GetOBBFilePath())) co_return;
        const HttpTransfer published({.url = platform_.GetOBBMD5InfoFileUrl()});
        // Hashing runs as a job while the request is under way; both are awaited before the
        // comparison.
        Job<std::string> local(
            [file = platform_.GetOBBFilePath()] { return SystemUtil::GetFileMD5(file).value_or(""); });
        co_await published;
        co_await local;
        const HttpResponse& reply = published.response();
        // A line break at the end or capital hex digits must not make equal digests differ.
        const std::string digest = toLower(trim(reply.body));
        // A digest that is not published, or is published empty, means that this version of the
        // app has expired.
        if (reply.status == kNotFound || (reply.ok() && digest.empty())) {
            check_ = CHECKOBB_RESULT::apkVersionExpired;
        } else if (!reply.ok()) {
            logWarning("{}", reply.error);
            check_ = CHECKOBB_RESULT::unreachable;
        } else {
            // A local file that cannot be read gives an empty digest, which never equals the
            // published one here, so it counts as outdated.
            check_ = digest == local.take() ? CHECKOBB_RESULT::ok : CHECKOBB_RESULT::needUpdate;
        }
    }

    Routine VerifyDownload() {
        // Whole megabytes, rounded down: 1,572,864 bytes are shown as 1.
        const std::vector<FormatArg> megabytes{downloader_.needDownloadLength() >> 20};
        co_await ask({"ui_expansion_askDownload", true, megabytes}, true);
        if (!agreed_) co_return;
        // The second answer replaces the first, so refusing mobile data refuses the download.
        if (platform_.reachability == NetworkReachability::MobileData) co_await ask({"ui_expansion_mobileData"}, true);
        if (platform_.reachability != NetworkReachability::NotReachable) co_return;
        co_await ask({"ui_expansion_noNetwork"}, false);
        // ask has just set this to true through the default argument; false makes the caller quit.
        agreed_ = false;
    }

    Routine ask(UIDlgMgr_MessageBox::Content question, bool yesOrNo) {
        const auto answer = whileAlive(this, [this](bool yes = true) {
            agreed_ = yes;
            asking_ = false;
        });
        // Set before the box appears, so an answer given at once is not overwritten and the wait
        // can end.
        asking_ = true;
        yesOrNo ? box_->ShowYesOrNo(answer, question) : box_->Show(answer, question);
        co_await until([this] { return !asking_; });
    }

    void setState(State state) { state_ = state; }

    Ref<Image> progressBar_;
    Ref<UIText> progressText_;
    Ref<UIText> stateText_;
    Ref<UIDlgMgr_MessageBox> box_;
    const ExpansionPlatform& platform_ = ExpansionPlatform::current();
    HttpBPRDownloader downloader_;
    State state_ = State::checking;
    CHECKOBB_RESULT check_{};
    bool asking_ = false;
    bool agreed_ = false;
};
LEGIONS_COMPONENT(OBBMgr);

}  // namespace
}  // namespace legions
