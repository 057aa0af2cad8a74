#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "tables/enums.h"
#include "ui/widgets/buttons/ui_cell_event.h"

namespace legions {

class UIText;

enum class UIItemDisplayType { Normal, HeroPiece, Skill };

/// Set these before filling a cell, in code or as attributes in its template. Nothing resets them.
struct UIItemSettings {
    /// Whether `SetHideCountSetting` has any effect.
    bool ApplyDefaultSetting = true;
    bool EnableCustomNameColor = false;
    bool HideCount = false;
    /// The cell follows the player's count of an item, or the state of the equipment that it was given.
    bool Listen = false;
    Color NameColor{0, 0, 0, 1};
    /// Shows the button that tells where to get more.
    bool NeedTrace = false;
    bool OneHideCount = false;
    bool ShowBottomName = false;
    bool ShowEquipedText = false;
    /// The VIP level that the tips name as required.
    uint8_t ShowNeedVip = 0;
    bool ShowTips = true;
    /// Tips open on a tap and stay; otherwise they show while the cell is held.
    bool StayTips = true;
    bool TipsShowTrace = false;
    bool ZeroHideCount = true;
};

/// The look of an item cell; the `UIItem` on the same node drives it. A display passes over what it cannot show.
class UIItemDisplay : public Component {
public:
    UIItemSettings& Setting() { return setting_; }
    UICellEvent& Events() { return events_; }

    /// Hides the marks and drops the handlers.
    virtual void ResetToDefault() { events_.ClearEvent(); }

    virtual void SetBaseInfo(E_g_reward_type, const std::string& /*iconName*/, uint8_t /*rarity*/, UIItemDisplayType,
                             bool /*setBorder*/) {}
    virtual void SetBorder(const std::string& /*borderName*/) {}
    virtual void SetLevel(const std::string&) {}
    virtual void SetCount(uint32_t /*count*/, uint32_t /*needCount*/) {}
    virtual void SetStage(const std::string& /*desc*/, uint32_t /*stage*/) {}
    virtual void SetIconGray(bool) {}
    virtual void SetBorderGray(bool) {}
    virtual void SetEquiped(bool) {}
    virtual void SetHaved(bool) {}
    virtual void SetFragment(E_g_item_type) {}
    virtual void SetHideCountSetting(bool) {}
    virtual void SetName(const std::string&, bool /*translate*/) {}
    virtual void SetTips(E_g_reward_type, uint16_t /*id*/) {}
    virtual void SetTrace(E_g_reward_type, uint16_t /*id*/) {}
    /// Hides the add button of the source trace after a filling that showed it, for a window that offers none.
    virtual void HideAddIcon() {}
    virtual void SetDesc(const std::string&, bool /*translate*/) {}
    virtual void SetType(E_g_reward_type, uint8_t /*type*/, uint8_t /*atkType*/) {}
    virtual void SetStar(uint8_t) {}
    virtual void SetCaptive(bool) {}

    void describe(Fields& f) override;

protected:
    bool isShowCount(uint32_t count, uint32_t needCount) const;
    /// What follows the count: nothing, or a slash and the needed count.
    static std::string neededText(uint32_t needCount);
    void setName(UIText& nameText, const std::string& name, bool translate) const;

private:
    UIItemSettings setting_;
    UICellEvent events_;
};

}  // namespace legions
