/*
 * Keeps switches and small numbers in `Preferences`, with booleans stored as 1 and 0. Reads and
 * writes pass through `writeDefaultsOnce`, so the defaults are in place before the first value is
 * looked up. A default fills a missing key and leaves a stored value alone, even a 0.
 */
#include "core/config/setting_util.h"

#include "core/text/color_util.h"
#include "core/util/class_util.h"
#include "engine/runtime/engine.h"
#include "engine/services/preferences.h"
#include "tables/enums.h"

namespace legions::SettingUtil {
namespace {

constexpr uint8_t kHighestRarity = 6;

bool defaultsWritten = false;
// A reset makes the next access go through the defaults again.
const FrameHook forgetDefaults(Phase::Reset, [] { defaultsWritten = false; });

KeysByCode keysByRarity(const char* prefix) {
    KeysByCode keys;
    for (uint8_t rarity = 1; rarity <= kHighestRarity; ++rarity)
        keys[rarity] = prefix + ColorUtil::GetColorName(rarity);
    return keys;
}

void switchOnByDefault(const std::string& prefix, std::initializer_list<const char*> options) {
    for (const char* option : options) SetBoolIfNotExist(prefix + option, true);
}

void writeDefaultsOnce() {
    // The flag has to be set before the writes below: they come back here through
    // `SetIntIfNotExist`, and would recurse without end if it were still false.
    if (std::exchange(defaultsWritten, true)) return;
    switchOnByDefault(ChatBriefDisplayChannel, {"system", "world", "union", "hegemony"});
    SetIntIfNotExist(ChatAutoPlayVoiceChannel, 2);
    SetBoolIfNotExist(Chat_AutoV2T, true);
    switchOnByDefault(HeroEquipRecycle_AutoChoice, {"green"});
    switchOnByDefault(HeroEquipPieceRecycle_AutoChoice, {"blue"});
    switchOnByDefault(HeroRecycle_AutoChocie, {"white", "green", "normal", "exp"});
    switchOnByDefault(HeroPieceRecycle_AutoChocie, {"blue"});
    switchOnByDefault(HeroTreasureRecycle_AutoChoice, {"blue", "purple", "gold", EducatedStr});
    // With `EducatedStr` the prefix gives "HeroTrain_AutoChoice_Educated", the same key as
    // `HeroPromote_AutoChoice_Educated`.
    switchOnByDefault(HeroPromote_AutoChoice, {"white", "green", EducatedStr, "normal", "exp"});
}

}  // namespace

// Built at the first call and kept for the rest of the process, so the reference stays valid.
const KeysByCode& HeroPromote_AutoChoice_Raritys() {
    static const KeysByCode keys = keysByRarity(HeroPromote_AutoChoice);
    return keys;
}

const KeysByCode& HeroPromote_AutoChoice_HeroType() {
    static const KeysByCode keys = [] {
        KeysByCode byType;
        ClassUtil::EnumForeach<E_g_hero_type>(
            [&](E_g_hero_type type) { byType[static_cast<uint8_t>(type)] = HeroPromote_AutoChoice + enumName(type); });
        return byType;
    }();
    return keys;
}

const KeysByCode& HeroTreasurePromote_AutoChoice_Raritys() {
    static const KeysByCode keys = keysByRarity(HeroTreasurePromote_AutoChoice);
    return keys;
}

bool GetBool(std::string_view key) {
    return GetInt(key) != 0;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// A written default wins over `fallback`: on a new device `GetInt(ChatAutoPlayVoiceChannel, 5)`
// gives 2, not 5.
int GetInt(std::string_view key, int fallback) {
    writeDefaultsOnce();
    return Preferences::getInt(key, fallback);
}

void SetInt(std::string_view key, int value) {
    writeDefaultsOnce();
    Preferences::setInt(key, value);
}

void SetBoolIfNotExist(std::string_view key, bool value) {
    SetIntIfNotExist(key, value ? 1 : 0);
}

void SetIntIfNotExist(std::string_view key, int value) {
    writeDefaultsOnce();
    if (!Preferences::has(key)) Preferences::setInt(key, value);
}

}  // namespace legions::SettingUtil
