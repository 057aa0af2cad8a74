#pragma once

#include <any>
#include <optional>

#include "engine/object/component.h"

namespace legions {

class Image;
class Sprite;
class UIComboBox;
class UIText;
struct UITextStyle;

enum class ComboBoxItemType { Text, Image };

struct ComboBoxItemData {
    int Index = -1;
    Ref<UIComboBox> MgrInst;
    /// What the window is given when the entry is chosen; may be empty.
    std::any State;
    ComboBoxItemType ItemType = ComboBoxItemType::Text;
    /// A text key.
    std::string ItemName;
    std::shared_ptr<Sprite> ItemImage;
    Vec3 EulerAngles{0};
    /// The key of the words that an entry of the open list shows after its picture; the closed box shows the picture
    /// alone.
    std::string Caption;

    void OnSelect() const;
};

/// One entry of the list, or the display of the closed box.
class UIComboBoxCell final : public Component {
public:
    void Initialize(const ComboBoxItemData& data);
    void SetHightLight(bool on);
    void OnClick() { data_.OnSelect(); }

    Node* ImagePanel() const;
    Node* TextPanel() const;

    void describe(Fields& f) override;

private:
    void setPicture(const ComboBoxItemData& data);

    Ref<Image> ItemImage;
    Ref<Node> ImagePne;
    Ref<UIText> ItemText;
    Ref<Node> TextPne;
    Ref<Node> HightlightImg;
    std::shared_ptr<UITextStyle> TextStyleOn;
    std::shared_ptr<UITextStyle> TextStyleOff;
    /// Whether it shows the caption of a picture: an entry of the open list does.
    bool showsCaption_ = false;
    /// Whether the template has its text translated.
    std::optional<bool> translates_;
    ComboBoxItemData data_;
};

/// A drop-down selector: `Initialize`, `AddItem` for each entry, then `ApplayState`.
class UIComboBox final : public Component {
public:
    using Selected = std::function<void(const std::any& state)>;

    /// With `firstTriggerEvent`, building the list reports the default choice too.
    void Initialize(Selected callback, int defaultSelect = 0, bool firstTriggerEvent = false);
    void AddItem(ComboBoxItemData data);
    void AddItem(std::string key, std::any state = {});
    void AddItem(std::shared_ptr<Sprite> sprite, std::any state, Vec3 eulerAngles = Vec3(0));
    /// A picture with the key of its name, which the open list shows beside it.
    void AddItem(std::shared_ptr<Sprite> sprite, std::string captionKey, std::any state);
    void ClearItems() { itemDatas_.clear(); }
    /// Builds the list and applies the chosen position again.
    void ApplayState();
    /// With `triggerEvent` the window is told and the list closes. Takes a copy, as the window may rebuild the list.
    void SetSelect(ComboBoxItemData data, bool triggerEvent);

    int SelectItemIndex() const { return selectItemIndex_; }
    const std::any& SelectItemState() const { return selectItemState_; }

    void ShowOrHide() { ItemsArea->activeSelf() ? HideItems() : ShowItems(); }
    void ShowItems();
    void HideItems();
    void LockBack();
    void UnlockScreen() { ScreenBlock->setActive(false); }

    void describe(Fields& f) override;

private:
    void highlight(int index, bool on);
    void bringToFront();

    Ref<Node> ScreenBlock;
    Ref<Node> ItemsArea;
    Ref<UIComboBoxCell> BoxItem;
    Ref<UIComboBoxCell> SelectItem;
    Ref<Node> Container;
    std::vector<Ref<UIComboBoxCell>> itemObjects_;
    std::vector<ComboBoxItemData> itemDatas_;
    int selectItemIndex_ = 0;
    std::any selectItemState_;
    Selected onItemSelect_;
    bool firstTriggerEvent_ = false;
};

}  // namespace legions
