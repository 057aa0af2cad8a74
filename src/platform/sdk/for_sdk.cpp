/*
 * Offers the platform SDK to the game as plain functions, and fills the platform and profile hooks
 * so that other code can reach them without knowing this namespace. Requests go through the single
 * SDKSystemMessage receiver, which calls the platform by method name. Most return nothing: the
 * outcome comes later as a message, so callers must not expect a result when the function returns.
 * Tracking events take another way, through analytics, sorted by a channel name.
 */
#include "platform/sdk/for_sdk.h"

#include "core/config/client_settings.h"
#include "core/platform_hooks.h"
#include "engine/runtime/engine.h"
#include "platform/sdk/sdk_system_message.h"
#include "player/profile/profile_hooks.h"
#include "tables/table_util.h"

namespace legions::ForSDK {
namespace {

// Goes through createInstance on every use, so no caller has to set up the receiver first.
SDKSystemMessage& receiver() {
    return SDKSystemMessage::createInstance();
}

// The hooks that are not filled here are calls that this channel's SDK does not have.
const auto token = PlatformHooks::token.fill([] { return receiver().token(); });
// Reads the stored id without asking the platform for it; start() is what fetches it. The channel
// below is asked for anew on each call.
const auto deviceId = PlatformHooks::device_id.fill([] { return receiver().device_id(); });
const auto sdkChannel = PlatformHooks::getSdkChannel.fill(getSdkChannel);
const auto uid = PlatformHooks::uid.fill([] { return receiver().uid(); });
const auto stage =
    PlatformHooks::stageReached.fill([](int reached) { UnlockAchievements(achievementType::stage, reached); });
const auto function = PlatformHooks::functionUnlocked.fill(
    [](uint32_t functionId) { extendInfoSubmit(SDKTrackEvent::Unlock_Func, {functionId}); });
const auto leave = PlatformHooks::gameExit.fill(gameExit);
const auto payInfo = PlatformHooks::currentPayInfo.fill([] { return receiver().currentPayInfo; });
const auto purchase = PlatformHooks::trackPurchase.fill(
    [](const std::string& extInfo) { extendInfoSubmit(SDKTrackEvent::Purchase, {extInfo}); });
const auto camera = ProfileHooks::takePhoto.fill(takePhoto);
const auto gallery = ProfileHooks::pickPhoto.fill(pickPhoto);
const auto otherAccount = ProfileHooks::logout.fill(logout);
const auto binding = ProfileHooks::bindUser.fill(bindUser);

}  // namespace

cs_channel_type channel() {
    return ClientSettings::current().channel;
}

void start() {
    getDirveInfo();
}

// The reset comes before the call; after it, it could wipe out what a quick answer had already
// brought.
void login() {
    receiver().ReSetUserInfo();
    receiver().callAndroid("login");
}

void logout() {
    receiver().ReSetUserInfo();
    receiver().callAndroid("logout");
}

void bindUser() {
    receiver().callAndroid("bindUser");
}

// Asks the platform nothing and raises `false` within the call, so a listener has to be attached
// beforehand.
void checkBindAccount() {
    receiver().canBindEvent.raise(false);
}

std::string getDirveInfo() {
    // Asks only while no id is stored. The returned text is passed to receive as if it were a
    // message, so it takes the same path as the platform's own messages. The method name must keep
    // this spelling, because the platform's side matches it as text.
    if (receiver().device_id().empty()) receiver().receive("_driverInfo", receiver().callAndroid("getDirveInfo"));
    return receiver().device_id();
}

std::string getSdkChannel() {
    return receiver().callAndroid("getSdkChannel");
}

void showFloatView() {
    receiver().callAndroid("showFloatView");
}

void closeFloatView() {
    receiver().callAndroid("closeFloatView");
}

void gameExit() {
    receiver().callAndroid("gameExit");
}

// Quits the engine itself, whereas gameExit leaves the decision to the platform.
void reportAndQuit() {
    extendInfoSubmit("gameExit");
    Engine::quit();
}

bool CanShare() {
    // Only the value 1 allows sharing; 0 or 2 does not.
    return TableUtil::GetGlobalVarInt(E_g_global_var::can_share) == 1;
}

void FBShare(int32_t type, const std::string& path, const std::string& title) {
    // The order matters: the platform's side reads these by position, with the path in second
    // place.
    receiver().callAndroid("FBShare", {type, path, title});
}

void FBInvite(const std::string& linkUrl, const std::string& imgUrl) {
    receiver().callAndroid("FBInvite", {linkUrl, imgUrl});
}

void IsInstallPak(const std::string& packageName) {
    receiver().callAndroid("IsInstallPak", {packageName});
}

void pickPhoto() {
    receiver().callAndroid("pickPhoto");
}

void takePhoto() {
    receiver().callAndroid("takePhoto");
}

void copyTextToClipboard(const std::string& text) {
    receiver().callAndroid("copyTextToClipboard", {text});
}

void getTextFromClipboard() {
    // The text does not come back from this call but in a later message to the receiver.
    receiver().callAndroid("getTextFromClipboard");
}

void extendInfoSubmit(SDKTrackEvent event, const EventArgs& arguments) {
    // The enumerator's name is what gets reported, so renaming one changes the event that is sent.
    analytics("track", enumName(event), arguments);
}

void UnlockAchievements(achievementType type, int value) {
    // Every type other than `lv` is reported as "stage".
    analytics("achievements", type == achievementType::lv ? "lv" : "stage", {value});
}

void AppsFlyerTrackRichEvent(const std::string& info, const std::string& type, const std::string& payExtInfo) {
    // The second parameter becomes the event's name; the first and third travel as its arguments.
    analytics("AppsFlyer", type, {info, payExtInfo});
}

void Japan_Event(SDKTrackEvent event, const EventArgs& arguments) {
    analytics("Japan", enumName(event), arguments);
}

void Japan_AppsFlyer_Event(const std::string& type, const EventArgs& arguments) {
    analytics("Japan_AppsFlyer", type, arguments);
}

void Japan_FaceBook_Event(const std::string& type) {
    analytics("Japan_FaceBook", type, {});
}

void Japan_FireBase_Event(const std::string& type) {
    analytics("Japan_FireBase", type, {});
}

// Has an enum of its own, reported by enumerator name like the other enum events.
void Japan_Stats_Event(JapanStatsEvent event, const EventArgs& arguments) {
    analytics("Japan_Stats", enumName(event), arguments);
}

}  // namespace legions::ForSDK
