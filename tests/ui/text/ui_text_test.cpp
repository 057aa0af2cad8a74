/*
 * Checks what a UIText puts on its label from XML attributes, format arguments, translation keys
 * and styles. The text is read back in two ways: text() is what the label was given, markup
 * included, and shownText() is what remains visible after markup is taken out.
 */
#include "ui/text/ui_text.h"

#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/text/rich_label.h"
#include "support/base/recorded_log.h"
#include "support/interface/interface_rig.h"
#include "ui/text/ui_text_style.h"

namespace legions {
namespace {

class UITextTest : public testing::Test, public InterfaceRig {
protected:
    static UIText& make(std::string_view xml) { return Template::parse(xml)->instantiate().get<UIText>(); }

    static std::shared_ptr<UITextStyle> styleOf(UITextStyle::Style entry) {
        // The entry is stamped with the current language so that it is the one that applies in the
        // test.
        entry.lang = Localization::lang();
        return std::make_shared<UITextStyle>(UITextStyle{"trial", {entry}});
    }
};

TEST_F(UITextTest, ShowsItsTextAsSoonAsItIsMade) {
    // A key is translated, while text stays literal even when it equals a key. "[N]" becomes a
    // line break, and "{0}" stays as long as no arguments have been given.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Text key="ui_ok"/>)", "OK"},
        {R"(<Value text="ui_ok"/>)", "ui_ok"},
        {R"(<Value key="ui_ok"/>)", "OK"},
        {R"(<Value text="a[N]b {0}"/>)", "a\nb {0}"},
        {R"(<Text key="no_such_key"/>)", R"(Key "no_such_key" Not Found)"}};
    for (const auto& [xml, shown] : cases) EXPECT_EQ(make(xml).textComp().text(), shown) << xml;
}

TEST_F(UITextTest, ArgumentsOutlastAChangeOfTextOrOfTranslation) {
    UIText& text = make("<Value/>");
    text.format("{1} of {0}", 10, 3);
    EXPECT_EQ(text.textComp().text(), "3 of 10");
    text.setTranslateText("TakePhoto_needPlayerLevel");
    // The translated sentence is checked after a step, whereas the switch back to the raw key
    // below shows at once. The 10 in the sentence is argument {0} from the earlier format call.
    step();
    EXPECT_EQ(text.textComp().text(), "You can change your portrait from level 10.");
    text.setTranslate(false);
    EXPECT_EQ(text.textComp().text(), "TakePhoto_needPlayerLevel");
    // This number is beyond a signed 32-bit int and would turn negative if it passed through one.
    text.setText(4'000'000'000U);
    EXPECT_EQ(text.textComp().text(), "4000000000");
}

TEST_F(UITextTest, OnlyARichLabelTurnsPictureMarkersIntoPictures) {
    EXPECT_EQ(make(R"(<Value text="a[img=icon_mail]"/>)").textComp().shownText(), "a[img=icon_mail]");
    Label& rich = make(R"(<RichValue text="a[img=icon_mail]"/>)").textComp();
    EXPECT_EQ(rich.shownText(), "a");
    EXPECT_THAT(parseMarkup(rich.text()).sprites, testing::ElementsAre(Sprite::named("icon_mail")));
}

TEST_F(UITextTest, APlainTextIsShownAsItStandsOnEveryKindOfLabel) {
    // The name mixes a tag, bracket markers and a placeholder. The format call below leaves an
    // argument behind, which must not replace the "{0}" here.
    const std::string name = "<b>ui_ok</b>[C][img=icon_mail]{0}";
    for (const char* xml : {"<Value/>", R"(<Value rich="false"/>)", "<RichValue/>", R"(<Text key="ui_ok"/>)"}) {
        UIText& text = make(xml);
        text.format("{0}", 1);
        text.setPlainText(name);
        EXPECT_EQ(text.textComp().shownText(), name) << xml;
        EXPECT_TRUE(parseMarkup(text.textComp().text()).sprites.empty()) << xml;
    }
}

TEST_F(UITextTest, AStyleReplacesTheLookButTwoEffectsOfAKindAreRefused) {
    using enum UITextStyle::Effect;
    UIText& text = make(R"(<Value text="a" shadow="#000"/>)");
    const Label& label = text.textComp();
    // The style sets its outline in the second effect slot and names no shadow, so the shadow from
    // the XML has to go.
    text.setStyle(styleOf({.fontSize = 33, .fontColor = {1, 0, 0}, .effect2 = Outline, .EffectDistance2 = {2, 2}}));
    EXPECT_EQ(label.fontSize(), 33);
    EXPECT_EQ(label.color(), (Color{1, 0, 0}));
    EXPECT_EQ(label.outline().distance, Vec2(2));
    EXPECT_FALSE(label.shadow().enabled);

    const RecordedLog log;
    // The clash is logged and both effects are dropped, yet the font size is still applied. The
    // outline checked below is the one left by the previous style.
    text.setStyle(styleOf({.fontSize = 12, .effect = Shadow, .effect2 = Shadow}));
    EXPECT_TRUE(log.contains("trial.effect == effect2"));
    EXPECT_EQ(label.fontSize(), 12);
    EXPECT_TRUE(label.outline().enabled && !label.shadow().enabled);
}

TEST_F(UITextTest, ALateAnswerMayWriteToADestroyedText) {
    // The reference holds the component while its node is destroyed, so the later calls still have
    // an object to write to.
    const Ref<UIText> text = make("<Value/>");
    UIText& held = *text;
    held.node().destroyNow();
    held.setText("late");
    held.setColor({1, 0, 0});
    EXPECT_EQ(held.text(), "late");
}

}  // namespace
}  // namespace legions
