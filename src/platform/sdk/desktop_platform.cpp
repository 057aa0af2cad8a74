/*
 * Plays the part of the phone's SDK on the desktop, with outcomes chosen by the DesktopPlatform
 * settings. It fills the currentActivity hook with `call`, which finds the handler by the method's
 * name. Two queries return their text directly; the other handlers post their answers as named
 * messages to the main thread, most of them for SDKSystemMessage. Photo answers are broadcast to
 * the node trees instead, since the window that asked is what listens for them.
 */
#include "platform/sdk/desktop_platform.h"

#include <map>

#include "base/log.h"
#include "base/system/files.h"
#include "core/config/client_settings.h"
#include "core/http/json_members.h"
#include "engine/graphics/picture.h"
#include "engine/input/input.h"
#include "engine/object/easy_caller.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/main_thread.h"
#include "engine/services/device.h"
#include "platform/sdk/sdk_system_message.h"

namespace legions {
namespace {

// Places in the argument list of "pay", counted from 0. They have to follow the order in which the
// caller lists its arguments.
constexpr size_t kOrderNoArgument = 6;
constexpr size_t kExtendInfoArgument = 13;
constexpr int kPhotoSide = 128;
constexpr const char* kSamplePhoto = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
<rect width="128" height="128" fill="#f0b060"/><circle cx="84" cy="44" r="20" fill="#c8321e"/>
<path d="M0 128V92L36 48 70 96 94 74 128 108V128Z" fill="#3a2a40"/></svg>)";

// Throws when the argument is missing or is a number, so the index must name a text argument.
const std::string& textAt(const ActivityArguments& arguments, size_t index) {
    return std::get<std::string>(arguments.at(index));
}

/// Answers come between frames, never within the call.
void answer(std::string message, std::string text = {}) {
    // The receiver is looked up when the message is delivered, not when it is posted; if there is
    // none by then, the answer is dropped.
    postToMainThread([message = std::move(message), text = std::move(text)] {
        if (const Ref<SDKSystemMessage> receiver = SDKSystemMessage::inst()) receiver->receive(message, text);
    });
}

void answerFlag(std::string message, bool flag) {
    answer(std::move(message), flag ? "true" : "false");
}

void answerPhotoWindow(std::string message, std::string text = {}) {
    postToMainThread([message = std::move(message), text = std::move(text)] {
        // Not by the window's name, which an earlier one that is still fading out bears too.
        const std::vector<Ref<Node>> roots(Node::roots().begin(), Node::roots().end());
        // The loop walks a copy because a receiver may open or close windows and so change the
        // list of roots. A root that has gone in the meantime is skipped.
        for (const Ref<Node>& root : roots) {
            if (root) broadcastMessage(*root, message, {text});
        }
    });
}

// With the account "p1" the reply is a success with the token "desktop-p1". The reply is sent for
// an empty account too, as "failed", so the caller is not left waiting.
void login(const ActivityArguments&) {
    const std::string& account = DesktopPlatform::current().account;
    JsonMembers reply;
    reply["result"] = account.empty() ? "failed" : "success";
    reply["userId"] = account;
    reply["token"] = "desktop-" + account;
    answer("_login", writeJsonMembers(reply));
}

void pay(const ActivityArguments& arguments) {
    using enum DesktopPlatform::Payment;
    const DesktopPlatform::Payment outcome = DesktopPlatform::current().payment;
    // The order number is saved before the result is told and removed after it, whatever the
    // outcome.
    answer("_saveOrderNumber", textAt(arguments, kOrderNoArgument));
    if (outcome == Fails) {
        // Only the split form can tell a failure from a cancellation.
        answer("_payResult", std::to_string(static_cast<int>(SDKEnums::PayResult::PAY_FAIL)));
        // The split result comes as four messages; these three follow the code with empty text.
        for (const char* part : {"_payResultDesc", "_payExtInfo", "_payIosExtInfo"}) answer(part);
    } else {
        JsonMembers reply;
        // A cancellation is told as "failed" in this form; a real failure has taken the branch
        // above.
        reply["result"] = outcome == Succeeds ? "success" : "failed";
        reply["remark"] = textAt(arguments, kExtendInfoArgument);
        answer("_pay", writeJsonMembers(reply));
    }
    answer("_removeOrderNumber", textAt(arguments, kOrderNoArgument));
}

/// The middle square, small enough to be uploaded.
Picture cropped(Picture photo) {
    while (std::min(photo.width(), photo.height()) >= 2 * kPhotoSide) photo = photo.halved();
    // A photo of 1000x600 is halved to 500x300 and then to 250x150, so the side is 150 and the
    // corner (50, 0). Column 127 then reads 50 + 127 * 150 / 128 = 198, still inside the square. A
    // photo smaller than the target is enlarged by repeating pixels: with a side of 64 each one
    // fills two columns and two rows.
    const int side = std::min(photo.width(), photo.height());
    const glm::ivec2 corner = (photo.size() - side) / 2;
    Picture square{glm::ivec2(kPhotoSide)};
    for (int y = 0; y < kPhotoSide; ++y) {
        for (int x = 0; x < kPhotoSide; ++x)
            square.at(x, y) = photo.at(corner.x + x * side / kPhotoSide, corner.y + y * side / kPhotoSide);
    }
    return square;
}

void pickPhoto(const ActivityArguments&) {
    const std::filesystem::path& chosen = DesktopPlatform::current().photo;
    const std::optional<std::string> file = readFile(chosen);
    // An empty path is no failure: it stands for the sample picture. Only a chosen file that
    // cannot be read ends here.
    if (!chosen.empty() && !file) return answerPhotoWindow("takePhoto_failed", "TakePhoto_PickedNotFound");
    try {
        const Picture photo = file ? decodePicture(*file) : rasteriseSvg(kSamplePhoto, glm::ivec2(kPhotoSide));
        // The file is written before success is announced, so a window that loads it on that
        // message finds the new picture. An exception from decoding, cropping or writing leads to
        // the one failure answer below.
        writeFile(ClientSettings::current().dataFolderInUse() / "photo_croped.png", encodePng(cropped(photo)));
        answerPhotoWindow("takePhoto_success");
    } catch (const std::exception& failure) {
        logWarning("{}", failure.what());
        answerPhotoWindow("takePhoto_failed", "TakePhoto_CropFailed");
    }
}

void share(const ActivityArguments& arguments) {
    // The path is the second argument, after the share type. A missing image fails the share even
    // when the settings let it succeed.
    answerFlag("_share", DesktopPlatform::current().sharingSucceeds && std::filesystem::exists(textAt(arguments, 1)));
}

/// Reports of the role, the floating view and invitations have nowhere to go on the desktop.
std::string call(const std::string& method, const ActivityArguments& arguments) {
    using Args = const ActivityArguments&;
    static const std::map<std::string, void (*)(Args)> methods = {
        {"login", login},
        {"logout", [](Args) { answer("_logout"); }},
        {"pay", pay},
        {"gameExit", [](Args) { answer("_applicationQuit"); }},
        {"FBShare", share},
        {"IsInstallPak", [](Args) { answerFlag("_isInstallPak", DesktopPlatform::current().hasSocialApp); }},
        {"pickPhoto", pickPhoto},
        {"takePhoto", [](Args) { answerPhotoWindow("takePhoto_failed", "TakePhoto_AppNotFound_Camera"); }},
        {"copyTextToClipboard", [](Args given) { Input::setClipboard(textAt(given, 0)); }},
        {"getTextFromClipboard", [](Args) { answer("_getTextFromClipboard", Input::clipboard()); }},
        {"bindUser", [](Args) { answer("_getBindState"); }},
    };
    // These two hand their text back from the call itself, and no message follows. A name known
    // neither here nor in the table gives an empty text and no message.
    if (method == "getDirveInfo") return Device::uniqueId();
    if (method == "getSdkChannel") return "desktop";
    if (const auto found = methods.find(method); found != methods.end()) found->second(arguments);
    return {};
}

const auto desktopActivity = currentActivity.fill(call);
// A reset brings back the defaults of the struct, not what the program filled in, so the account
// is empty again and logins fail until it is set.
const FrameHook restoreSettings(Phase::Reset, [] { DesktopPlatform::current() = {}; });

}  // namespace

DesktopPlatform& DesktopPlatform::current() {
    static DesktopPlatform settings;
    return settings;
}

}  // namespace legions
