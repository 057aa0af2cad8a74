/*
 * Walks through warnings one box at a time and builds the options of the pick box. The walk is a
 * chain: each confirmation calls DestroyWarning again with the next index, and running out of
 * warnings invokes the callback. Options are gathered in a fixed order: rarities, then the
 * educated one, then the extras.
 */
#include "ui/dialogs/warning_util.h"

#include "core/config/setting_util.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "core/util/collection_util.h"
#include "core/util/system_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

void WarningUtil::DestroyWarning(std::function<void()> callback, std::vector<WarningData> wds, size_t index) {
    while (index < wds.size() && !wds[index].IsWarning) ++index;
    if (index >= wds.size()) return SystemUtil::InvokeIfNotNull(callback);
    // Captures copies, since the answer may come after this call has returned. With the flags
    // {false, true, false} the box asks about entry 1; its confirmation goes on at 2, finds
    // nothing more and invokes the callback.
    UIDlgMgr::messageBoxWithIgnore([=] { DestroyWarning(callback, wds, index + 1); }, wds[index].IgnoreType,
                                   wds[index].Msg);
}

std::vector<PickData> WarningUtil::GetRarityPickDatas(const std::string& key, const std::vector<uint8_t>& raritys) {
    std::vector<PickData> datas;
    for (const uint8_t rarity : raritys) AddRarityPickData(datas, key, rarity);
    return datas;
}

void WarningUtil::AddRarityPickData(std::vector<PickData>& datas, const std::string& key, uint8_t rarity) {
    const ColorUtil::ColorInfo& color = ColorUtil::GetColorInfo(rarity);
    // The colour's name is part of both the preference key and the translation key, so renaming a
    // colour changes which preference the option switches.
    datas.push_back({key + color.ColorName, StringUtil::ToLocal("ui_colour_" + color.ColorName), color.ColorCode});
}

void SettingUtil::OpenAutoChoiceSettings(const std::string& keyPrefix, uint8_t firstRarity, uint8_t lastRarity,
                                         const std::string& educateMessageKey,
                                         const std::vector<PickData>& extraOptions) {
    PickBoxData data;
    data.options = WarningUtil::GetRarityPickDatas(keyPrefix, CollectionUtil::SeqUInt8(firstRarity, lastRarity));
    if (!educateMessageKey.empty())
        data.options.push_back(
            {keyPrefix + EducatedStr, StringUtil::ToLocal(educateMessageKey), ColorUtil::RGBToHex(Color32{})});
    data.options.insert(data.options.end(), extraOptions.begin(), extraOptions.end());
    UIWindowMgr::open("UI_PickBox", std::move(data));
}

}  // namespace legions
