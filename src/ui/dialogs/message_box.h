#pragma once

#include <optional>

#include "base/text/format_text.h"
#include "engine/object/component.h"
#include "ui/dialogs/dlg_type_with_ignore.h"

namespace legions {

class Toggle;
class UIText;

/// One box with OK, or with Yes and No; template "UI_MessageBox". Showing it again replaces text and callback.
class UIDlgMgr_MessageBox final : public Component {
public:
    struct Content {
        std::string_view text;
        bool translate = true;
        std::vector<FormatArg> args{};
    };

    void describe(Fields& f) override;

    void Show(std::function<void()> callback, const Content& content);
    void ShowYesOrNo(std::function<void(bool)> callback, const Content& content);
    /// With a tick for not asking again. `callback` runs on OK or Yes, or at once if the type has been ticked before.
    void ShowWithIgnore(std::function<void()> callback, DlgTypeWithIgnore type, const Content& content, bool isYN);
    /// Runs no callback. Taken away while the player may be reaching for it, the box still takes the taps as it fades:
    /// a tap meant for it never falls on what lies beneath.
    void Hide();
    /// What the back key does: No, or OK.
    void Continue();
    /// False from the moment it begins to fade out.
    bool isShown() const { return isShown_; }
    /// On the screen, fading out included: a key that follows an answer at once falls on the box, not beneath it.
    bool isOnScreen() const { return node().activeInTree(); }

    static bool GetIgnore(DlgTypeWithIgnore type);
    static void SetIgnore(DlgTypeWithIgnore type, bool ignore);

private:
    void ShowDisplay(std::function<void(bool)> answered, const Content& content, bool isYesOrNo);
    /// Goes, unanswered, once what it asks about has gone.
    void update() override;
    void SetContent(const Content& content);
    void answer(bool yes);
    void OnButtonOK() { answer(true); }
    void OnButtonYes() { answer(true); }
    void OnButtonNo() { answer(false); }
    void OnIgnoreToggle(bool on);

    Ref<UIText> content_;
    Ref<Node> buttonOK_;
    Ref<Node> buttonYes_;
    Ref<Node> buttonNo_;
    Ref<Toggle> ignoreToggle_;
    bool playSound_ = true;

    std::function<void(bool)> answered_;
    std::optional<DlgTypeWithIgnore> type_;
    /// What the question is about, when it is about something that can go (`AskedOver`).
    std::optional<Ref<Node>> raiser_;
    bool isYesOrNo_ = false;
    bool isShown_ = false;
};

}  // namespace legions
