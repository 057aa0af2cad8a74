/*
 * Declares the display that draws a reward as icon, frame and marks. The images and marks are
 * bound in describe, the setters fill them, and ResetToDefault clears the marks between two
 * rewards.
 */
#pragma once

#include "player/cells/ui_item_display.h"
#include "resources/caches/autoloader.h"

namespace legions {

class Image;

/// The ordinary cell: an icon in the frame of its rarity. Its marks are only made when they are first shown.
class UIItemCellDisplay final : public UIItemDisplay {
public:
    void ResetToDefault() override;
    void SetBaseInfo(E_g_reward_type type, const std::string& iconName, uint8_t rarity, UIItemDisplayType displayType,
                     bool setBorder) override;
    void SetBorder(const std::string& borderName) override;
    void SetLevel(const std::string& v) override;
    void SetCount(uint32_t count, uint32_t needCount) override;
    void SetStage(const std::string& desc, uint32_t stage) override;
    void SetIconGray(bool v) override;
    void SetBorderGray(bool v) override;
    // Needs the setting as well as the state, so a cell that does not ask for this mark stays
    // without it.
    void SetEquiped(bool v) override { equipedIcon_.SetActive(v && Setting().ShowEquipedText); }
    void SetHaved(bool v) override { havedIcon_.SetActive(v); }
    void SetFragment(E_g_item_type type) override;
    void SetHideCountSetting(bool v) override;
    void SetName(const std::string& n, bool translate) override;
    void SetTips(E_g_reward_type type, uint16_t id) override;
    void SetTrace(E_g_reward_type type, uint16_t id) override;
    // Takes the button away but leaves NeedTrace as it is, so the next filling may bring it back.
    void HideAddIcon() override { addIcon_.Clearup(); }
    void SetStar(uint8_t star) override;
    void SetCaptive(bool v) override { captiveText_.SetActive(v); }

    void describe(Fields& f) override;

private:
    // Takes complete sprite names; the callers add the prefix or suffix.
    void setFrame(const std::string& border, const std::string& backdrop);
    void bindTips(E_g_reward_type type, uint16_t id);

    // These three are optional in a template and may be null, so test them before use.
    Ref<Image> icon_;
    Ref<Image> backdrop_;
    Ref<Image> border_;
    // Colours of the held count when a needed count is given.
    Color enoughColor_;
    Color notEnoughColor_;
    Autoloader bottomName_, count_, equipedIcon_, fragment_, havedIcon_, heroFragment_, level_, stage_, equipStarNum_,
        addIcon_, captiveText_, rarityCode_;
};

}  // namespace legions
