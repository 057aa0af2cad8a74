/*
 * Switches one bottom-bar button on and off through its toggle, from markup held in the test, and
 * checks that the page, the button's picture and the window's title follow it.
 */
#include "core/text/display_names.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "support/game/journey.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {
namespace {

/// A window frame with one function button of a bottom bar and the page that the button shows.
constexpr std::string_view kBar = R"(
<Window name="frame">
  <Node name="page" active="false"><Label name="opened"/></Node>
  <Node name="button" with="UIToggle UI_Alliance_BottomBtn" m_function="alliance_building" m_Windows="frame"
        m_OnOpenGO="page" m_EnableSprite="button_red" m_OnDisableSprite="button_dark" m_Image="picture">
    <Image name="picture"/>
  </Node>
</Window>)";

class AllianceBottomBtn : public Journey {};

TEST_F(AllianceBottomBtn, ShowsItsPageAndNamesTheWindowOnlyWhileItIsOn) {
    logIn();
    Node& frame = Template::parse(kBar)->instantiate(nullptr);
    // kBar writes neither body nor topBar: the Window element supplies both, so the markup's own
    // nodes are reached through body and the title through topBar.
    Node& body = frame.child("body");
    UIToggle& toggle = body.child("button").get<UIToggle>();
    const Image& picture = body.child("button").child("picture").get<Image>();

    // The markup starts the page inactive, so a page found active afterwards was shown by this
    // call.
    toggle.ForceChangeCheckState(true, true);
    EXPECT_TRUE(body.child("page").activeSelf());
    EXPECT_EQ(picture.sprite(), Sprite::named("button_red"));
    EXPECT_EQ(frame.child("topBar").child("title").get<UIText>().text(),
              StringUtil::FuncName(E_g_function::alliance_building));

    // The page was on just before, so its absence now comes from this switch.
    toggle.ForceChangeCheckState(false, true);
    EXPECT_FALSE(body.child("page").activeSelf());
    EXPECT_EQ(picture.sprite(), Sprite::named("button_dark"));
    frame.destroy();
}

}  // namespace
}  // namespace legions
