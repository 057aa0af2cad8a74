#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/events/hook.h"
#include "base/text/format_text.h"
#include "platform/sdk/sdk_enums.h"
#include "player/state/outcome.h"
#include "protocol/enums.h"
#include "protocol/records_fwd.h"

namespace legions {

/// The player's role as the platform is told of it; all empty before the login.
struct ExtendInfoSubmit {
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string roleCTime;
    std::string serverId;
    std::string serverName;
    std::string vipLv;
    std::string partyId;
    std::string partyName;
    std::string experience;
    std::string gameRolePower;
};

struct PayInfo {
    std::string orderNo;
    int64_t money = 0;
    std::string productId;
    std::string productName;
    std::string productDesc;
    int32_t count = 1;
    std::string productUnit = "个";
    /// JSON that comes back with the payment's result, and tells whose order it is.
    std::string extendInfo;
};

/// The game's calls to the platform SDK. Its answers arrive at `SDKSystemMessage`; see docs/login.md.
namespace ForSDK {

inline constexpr const char* platform = "android";
inline constexpr const char* orderKey = "SDKOrderKey";
cs_channel_type channel();

// The account and the device.
/// Makes the receiver of the SDK's messages, and has the SDK start and tell the device's id.
void start();
void login();
void logout();
void bindUser();
/// Binding is not offered: `canBindEvent` is raised with false.
void checkBindAccount();
/// The device's id.
std::string getDirveInfo();
/// Asks the platform for announcements of its own, which it shows itself at the start of the login. The desktop has
/// none, and leaves it unfilled.
LEGIONS_PLATFORM_HOOK(getAnnouncementInfo, void());
std::string getSdkChannel();
void showFloatView();
void closeFloatView();
/// The platform asks the player whether to leave.
void gameExit();
/// Submits "gameExit" and ends the program.
void reportAndQuit();

// The role.
struct Party {
    uint64_t id = 0;
    std::string name;
};
/// The player's alliance, if any.
LEGIONS_HOOK(currentParty, std::optional<Party>());
/// "-1" stands for the player's present level.
ExtendInfoSubmit getExtendInfoSubmit(const std::string& roleLevel = "-1");
/// `type` is "register", "createRole", "enterServer", "onLogin", "levelUp", "exitServer" or "gameExit".
void extendInfoSubmit(const std::string& type);
void extendInfoSubmitLevelUp(int lv, const std::string& type);
/// Empty when the stored list does not have the player's server.
std::string GetServerName();

// Payment. The waiting screen stays up until the store has answered and the server has delivered.
/// The sales channel of this edition, which chooses the prices of the tables.
inline constexpr const char* PayChannel = "QOR_ANDROID";
/// Buys a card or diamonds. `ordered`, which may be empty, learns of the order, unless vouchers have paid for it; the
/// waiting screen and the refusal are told here.
void payRequest(VerdictWith<cs_ulong> ordered, uint8_t id, cs_pay_type type, bool useVoucher);
/// Has the store collect an order that the server has granted.
void SDKPay(uint64_t orderGuid, cs_pay_type payType, int64_t price, uint32_t itemId, const std::string& productId,
            const std::string& productName, const std::string& productDesc);
void pay(const ExtendInfoSubmit& eis, const PayInfo& info);
bool isCurrentPay(const std::string& extInfo);
constexpr bool canPay() {
    return true;
}

// Sharing, photos and the clipboard.
bool CanShare();
void FBShare(int32_t type, const std::string& path, const std::string& title);
void FBInvite(const std::string& linkUrl, const std::string& imgUrl);
void IsInstallPak(const std::string& packageName);
/// These two are answered to the node "UI_TakePhotoOrPick", by `takePhoto_success` or `takePhoto_failed` with a text.
void pickPhoto();
void takePhoto();
void copyTextToClipboard(const std::string& text);
void getTextFromClipboard();

// Tracking and statistics. This channel has no use for them: they only reach `analytics`, which it leaves unfilled.
using EventArgs = std::vector<FormatArg>;
enum class achievementType { lv, stage };
LEGIONS_PLATFORM_HOOK(analytics, void(const std::string& service, const std::string& event, const EventArgs&));
void extendInfoSubmit(SDKTrackEvent event, const EventArgs& arguments = {});
void UnlockAchievements(achievementType type, int value);
void AppsFlyerTrackRichEvent(const std::string& info, const std::string& type, const std::string& payExtInfo);
void Japan_Event(SDKTrackEvent event, const EventArgs& arguments = {});
void Japan_AppsFlyer_Event(const std::string& type, const EventArgs& arguments = {});
void Japan_FaceBook_Event(const std::string& type);
void Japan_FireBase_Event(const std::string& type);
void Japan_Stats_Event(JapanStatsEvent event, const EventArgs& arguments = {});

}  // namespace ForSDK
}  // namespace legions
