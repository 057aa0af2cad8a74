#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/dlg_type_with_ignore.h"
#include "ui/windows/open_data.h"

namespace legions {

struct WarningData {
    bool IsWarning = false;
    /// The key of the question.
    std::string Msg;
    DlgTypeWithIgnore IgnoreType{};
};

/// One option of the pick box.
struct PickData {
    /// The preference that it switches.
    std::string Key;
    /// Already translated.
    std::string Content;
    /// Empty for the usual colour.
    std::string ContentColor{};
};

/// Opens "UI_PickBox".
struct PickBoxData : OpenData {
    std::function<void()> callback;
    std::vector<PickData> options;
};

namespace WarningUtil {

/// Asks about each warning that applies, one box at a time, and calls `callback` when all were confirmed or are
/// switched off. A refusal ends the chain.
void DestroyWarning(std::function<void()> callback, std::vector<WarningData> wds, size_t index = 0);

std::vector<PickData> GetRarityPickDatas(const std::string& key, const std::vector<uint8_t>& raritys);
void AddRarityPickData(std::vector<PickData>& datas, const std::string& key, uint8_t rarity);

}  // namespace WarningUtil

namespace SettingUtil {

/// Opens the pick box with an option for each rarity, one for educated things if it has a message, and the extra ones.
void OpenAutoChoiceSettings(const std::string& keyPrefix, uint8_t firstRarity, uint8_t lastRarity,
                            const std::string& educateMessageKey = {}, const std::vector<PickData>& extraOptions = {});

}  // namespace SettingUtil
}  // namespace legions
