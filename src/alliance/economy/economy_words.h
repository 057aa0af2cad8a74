#pragma once

#include "alliance/state/client_error.h"
#include "core/refusals/refusal.h"

namespace legions {

// The words of the alliance economy's local refusals, by the names of its checks' results.
inline constexpr RefusalWords donateWords{"DonateError_"};
inline constexpr RefusalWords signWords{"AllianceMemberActive_E_CanSign_"};
/// A wish, and a gift to one: "ui_alliance_wishing_cannot_donate".
inline constexpr RefusalWords allianceWishWords{"ui_alliance_wishing_"};
/// A red packet that the player may not take a share of: "ui_alliance_redpackageinfo_getmax".
inline constexpr RefusalWords redPacketWords{"ui_alliance_redpackageinfo_"};
inline constexpr RefusalWords economyWords{"ui_failTips_allianceEconomy_", "ui_failTips_allianceEconomy_other"};
/// A building that cannot be raised: "ui_tips_alliance_building_error_buildingLevelMax".
inline constexpr RefusalWords allianceBuildingWords{"ui_tips_alliance_building_error_"};

/// The task board's own words: "ui_alliancetask_havetask" and "ui_alliancetask_noTime".
inline constexpr RefusalWords allianceTaskWords{"ui_alliancetask_"};
/// A red packet that the player cannot afford to send: "ui_alliance_redpacket_resourcenotenough".
inline constexpr RefusalWords redPacketSendWords{"ui_alliance_redpacket_"};

/// A check that answers a `client_error`: done for `none`, else refused in those words.
inline Verdict clientVerdict(client_error check, RefusalWords words = economyWords) {
    return Verdict::of(check, client_error::none, words);
}

/// Done when allowed; else refused, for the alliance's debt when it is in debt and in the economy's general words
/// otherwise.
inline Verdict economyCheck(bool allowed, bool inDebt) {
    if (allowed) return {};
    return Refusal(economyWords, std::string(inDebt ? "NotEnoughAllianceFunds" : "notNow"));
}

}  // namespace legions
