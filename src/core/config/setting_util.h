#pragma once

#include <map>
#include <string>
#include <string_view>

/// Switches that belong to the device rather than to a player. The first use writes the defaults that are missing.
/// `OpenAutoChoiceSettings` is in ui/dialogs/warning_util.h.
namespace legions::SettingUtil {

inline constexpr const char* EducatedStr = "Educated";
/// True means muted.
inline constexpr const char* System_Music = "System_Music";
inline constexpr const char* System_Sound = "System_Sound";
inline constexpr const char* ChatAutoPlayVoiceChannel = "ChatAutoPlayVoiceChannel";
inline constexpr const char* Chat_AutoV2T = "Chat_AutoV2T";
inline constexpr const char* HeroPromote_AutoChoice_Educated = "HeroTrain_AutoChoice_Educated";
inline constexpr const char* HeroTreasurePromote_AutoChoice_Educated = "HeroTreasurePromote_AutoChoiceEducated";

// Prefixes, to be followed by a channel's, colour's or hero type's name, or by `EducatedStr`.
inline constexpr const char* ChatBriefDisplayChannel = "ChatBriefDisplayChannel_";
inline constexpr const char* HeroEquipRecycle_AutoChoice = "HeroEquipRecycle_AutoChoice_";
inline constexpr const char* HeroEquipPieceRecycle_AutoChoice = "HeroEquipPieceRecycle_AutoChoice_";
inline constexpr const char* HeroRecycle_AutoChocie = "HeroRecycle_AutoChocie_";
inline constexpr const char* HeroPieceRecycle_AutoChocie = "HerPieceRecycle_AutoChocie_";
inline constexpr const char* HeroTreasureRecycle_AutoChoice = "HeroTreasureRecycle_AutoChoice_";
inline constexpr const char* HeroPromote_AutoChoice = "HeroTrain_AutoChoice_";
inline constexpr const char* HeroTreasurePromote_AutoChoice = "HeroTreasurePromote_AutoChoice";

/// The keys of the training filters, by rarity or hero type.
using KeysByCode = std::map<uint8_t, std::string>;
const KeysByCode& HeroPromote_AutoChoice_Raritys();
const KeysByCode& HeroPromote_AutoChoice_HeroType();
const KeysByCode& HeroTreasurePromote_AutoChoice_Raritys();

/// A missing key reads as false.
bool GetBool(std::string_view key);
void SetBool(std::string_view key, bool value);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
void SetBoolIfNotExist(std::string_view key, bool value);
void SetIntIfNotExist(std::string_view key, int value);

}  // namespace legions::SettingUtil
