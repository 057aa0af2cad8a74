/*
 * Shows a reward's name, type and description as text and leaves the picture to an ordinary cell
 * nested inside. The text setters work on this display's labels, and most of the others are handed
 * on to the nested cell through pass. The two displays have separate settings, so a count must get
 * past both.
 */
#include "core/text/string_util.h"
#include "player/cells/ui_item_cell_display.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"

namespace legions {
namespace {

/// Translated; empty for a type of item that has no name.
std::string typeName(E_g_reward_type rwdType, uint8_t type, uint8_t atkType) {
    using StringUtil::ToLocal;
    // The number in type means something different for each reward type, which is why each case
    // reads its own table.
    switch (rwdType) {
        case E_g_reward_type::hero_magic_weapon: return ToLocal(g_hero_magic_weapon_type_k.at(type).type_name);
        case E_g_reward_type::player_equipment: return ToLocal(g_player_equipment_type_k.at(type).name);
        case E_g_reward_type::hero_equip: {
            const std::string name = ToLocal(g_hero_equip_type_k.at(type).name);
            if (type != E_g_hero_equip_type::weapon) return name;
            // Only weapons use atkType: the translated attack type is put directly before the
            // type's name.
            return ToLocal("ui_hero_stat_AtkType_" + enumName(E_g_hero_atk_type{atkType})) + name;
        }
        default: {
            // An empty key is returned untranslated, and SetType then hides the label.
            const std::string& key = g_item_type_k.at(type).type_name;
            return key.empty() ? key : ToLocal(key);
        }
    }
}

/// A cell together with the reward's name, type and description. Each of the four may be left out.
class UIItemDetailsDisplay final : public UIItemDisplay {
public:
    UIItemDetailsDisplay() {
        // Set in the constructor, so that attributes read later through describe can still change
        // them.
        Setting().HideCount = true;
        Setting().ShowTips = false;
    }

    void describe(Fields& f) override {
        UIItemDisplay::describe(f);
        f.optional("Name", name_);
        f.optional("Type", type_);
        f.optional("Desc", desc_);
        f.optional("ItemCellDisplay", cell_);
    }

    void ResetToDefault() override {
        // Hidden until SetType runs, so a reward that never calls it does not show the type of the
        // one before.
        ObjectUtil::SetActiveIfNotNull(type_, false);
        if (cell_) cell_->ResetToDefault();
    }

    void SetName(const std::string& n, bool translate) override {
        if (name_) setName(*name_, n, translate);
    }

    void SetDesc(const std::string& desc, bool translate) override {
        if (!desc_) return;
        // The text is already translated here, so the label must not translate it again.
        desc_->setTranslate(false);
        desc_->setText(translate && !desc.empty() ? StringUtil::ToLocal(desc) : desc);
    }

    void SetType(E_g_reward_type rwdType, uint8_t type, uint8_t atkType) override {
        if (!type_) return;
        const std::string name = typeName(rwdType, type, atkType);
        type_->setTranslate(false);
        type_->setText(name);
        // Also turns the label back on after the reset hid it.
        type_->setActive(!name.empty());
    }

    void SetCount(uint32_t count, uint32_t needCount) override {
        // This display's HideCount, on from the start, is asked first; the nested cell then
        // applies its own settings for zero and one.
        if (cell_ && !Setting().HideCount) cell_->SetCount(count, needCount);
    }

    void SetBaseInfo(E_g_reward_type type, const std::string& iconName, uint8_t rarity, UIItemDisplayType displayType,
                     bool setBorder) override {
        pass(&UIItemDisplay::SetBaseInfo, type, iconName, rarity, displayType, setBorder);
    }
    void SetBorder(const std::string& borderName) override { pass(&UIItemDisplay::SetBorder, borderName); }
    void SetLevel(const std::string& v) override { pass(&UIItemDisplay::SetLevel, v); }
    void SetStage(const std::string& desc, uint32_t stage) override { pass(&UIItemDisplay::SetStage, desc, stage); }
    void SetIconGray(bool v) override { pass(&UIItemDisplay::SetIconGray, v); }
    void SetEquiped(bool v) override { pass(&UIItemDisplay::SetEquiped, v); }
    void SetHaved(bool v) override { pass(&UIItemDisplay::SetHaved, v); }
    void SetFragment(E_g_item_type type) override { pass(&UIItemDisplay::SetFragment, type); }
    // Changes the nested cell's HideCount, not the one that SetCount tests above.
    void SetHideCountSetting(bool v) override { pass(&UIItemDisplay::SetHideCountSetting, v); }
    void SetStar(uint8_t star) override { pass(&UIItemDisplay::SetStar, star); }
    void HideAddIcon() override { pass(&UIItemDisplay::HideAddIcon); }

private:
    template <class Setter, class... Args>
    void pass(Setter setter, const Args&... arguments) {
        // The setter is a pointer to a virtual member of the base, so the nested cell's override
        // runs. Without a cell the call does nothing. SetTips and SetTrace are not passed on, so a
        // filling gives the nested cell no handlers.
        if (cell_) (*cell_.*setter)(arguments...);
    }

    Ref<UIText> name_;
    Ref<UIText> type_;
    Ref<UIText> desc_;
    Ref<UIItemCellDisplay> cell_;
};
LEGIONS_COMPONENT(UIItemDetailsDisplay);

}  // namespace
}  // namespace legions
