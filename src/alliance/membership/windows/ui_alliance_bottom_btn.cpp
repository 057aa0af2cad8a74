// A function button of an alliance window's bottom bar: while its toggle is on it shows its own page, names the window
// after its function and tells the page that it was opened.
#include "engine/graphics/sprite.h"
#include "engine/object/easy_caller.h"
#include "engine/ui/canvas/image.h"
#include "tables/enums.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/windows/ui_window.h"

namespace legions {
namespace {

class UI_Alliance_BottomBtn final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_function", m_function);
        f.field("m_Windows", m_Windows);
        f.field("m_OnOpenGO", m_OnOpenGO);
        f.optional("m_Alliance", m_Alliance);
        f.field("m_EnableSprite", m_EnableSprite);
        f.field("m_OnDisableSprite", m_OnDisableSprite);
        f.field("m_Image", m_Image);
        f.method("OnValueChanged", &UI_Alliance_BottomBtn::OnValueChanged);
    }

private:
    void onCreate() override {
        if (const Ref<UIToggle> toggle = node().find<UIToggle>())
            toggle->SetEventCheckedStateChanged(whileAlive(this, [this](bool on) { OnValueChanged(on); }));
    }

    void OnValueChanged(bool on) {
        m_Image->setSprite(on ? m_EnableSprite : m_OnDisableSprite);
        m_OnOpenGO->setActive(on);
        if (!on) return;
        sendMessage(*m_OnOpenGO, "OnOpen");
        m_Windows->SetTitle(m_function);
    }

    E_g_function m_function{};
    Ref<UI_FullScreenWindow> m_Windows;
    Ref<Node> m_OnOpenGO;
    /// The bar's window; the button has no use for it.
    Ref<Node> m_Alliance;
    std::shared_ptr<Sprite> m_EnableSprite, m_OnDisableSprite;
    Ref<Image> m_Image;
};
LEGIONS_COMPONENT(UI_Alliance_BottomBtn);

}  // namespace
}  // namespace legions
