/*
 * Lists switches kept in the settings and flips each one there as it is pressed, so that OK has
 * nothing left to save and only closes the window and calls back.
 */
#include "core/config/setting_util.h"
#include "ui/dialogs/warning_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class UI_PickBoxCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("tick", tick_);
        f.field("text", text_);
        f.method("OnClick", &UI_PickBoxCell::OnClick);
    }

    // Keeps the key, since a press must know which setting to flip. A colour that does not parse
    // leaves the text in the colour it had.
    void show(const PickData& data) {
        key_ = data.Key;
        text_->setText(data.Content);
        if (const auto color = Color::parse(data.ContentColor)) text_->setColor(*color);
        tick_->setActive(SettingUtil::GetBool(key_));
    }

private:
    void OnClick() {
        SettingUtil::SetBool(key_, !SettingUtil::GetBool(key_));
        // Read back from the settings instead of being flipped here, so the tick shows what is
        // stored.
        tick_->setActive(SettingUtil::GetBool(key_));
    }

    Ref<Node> tick_;
    Ref<UIText> text_;
    std::string key_;
};
LEGIONS_COMPONENT(UI_PickBoxCell);

/// A list of stored switches; each is saved as it is ticked.
class UI_PickBox final : public Component {
public:
    void describe(Fields& f) override {
        f.field("cell", cell_);
        f.method("OnOpen", &UI_PickBox::OnOpen);
        f.method("OnButtonOK", &UI_PickBox::OnButtonOK);
    }

private:
    void OnOpen(const PickBoxData& data) {
        callback_ = data.callback;
        // The cell serves as the pattern, and its own parent is the container that the options
        // fill.
        fillCells(*cell_->node().parent(), *cell_, data.options, &UI_PickBoxCell::show);
    }

    void OnButtonOK() {
        UIWindowMgr::close();
        if (callback_) callback_();
    }

    Ref<UI_PickBoxCell> cell_;
    // May be empty, in which case OK just closes the window.
    std::function<void()> callback_;
};
LEGIONS_COMPONENT(UI_PickBox);

}  // namespace
}  // namespace legions
