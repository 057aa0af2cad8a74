#include "support/engine/text_check.h"

#include "engine/platform/display.h"
#include "support/engine/ui_fixture.h"

namespace legions {
namespace {

using TextCheck = UiFixture;

std::vector<std::string> kindsOf(const std::vector<TextFault>& faults) {
    std::vector<std::string> kinds;
    for (const TextFault& fault : faults) kinds.push_back(fault.kind + " " + fault.text);
    return kinds;
}

TEST_F(TextCheck, FindsTextsThatCannotBeRead) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(<Label text="Counter" size="200 30" at="center"/><Label text="164" size="200 30" at="center" pos="20 4"/>)",
         {"overlaps 164"}},
        // Side by side, or one hidden under a panel, they are read well.
        {R"(<Label text="500" size="60 30" at="center" align="right"/>
            <Label text="0K" size="60 30" at="center" pos="60 0" align="left"/>)",
         {}},
        {R"(<Label text="Counter" size="200 30" at="center"/><Image color="#222" size="300"/>
            <Label text="164" size="200 30" at="center" pos="20 4"/>)",
         {}},
        // A name that runs under the frame of the next cell of its window still runs into the next cell's name.
        {R"(<Label text="Token of Shen Wuji" fontSize="20" size="200 30" at="center" align="center" wrap="false"/>
            <Image color="#222" size="140 40" at="center" pos="-30 0"/>
            <Label text="Token of Lu Changfeng" fontSize="20" size="200 30" at="center" pos="150 0" align="center"
                   wrap="false"/>)",
         {"overlaps Token of Lu Changfeng"}},
        {R"(<Clip size="60 30" at="center"><Label text="A long name" size="200 30" at="left" wrap="false"/></Clip>)",
         {"is cut by its frame A long name"}},
        {R"(<ScrollView size="60 30" at="center"><Row size="auto 30"><Label text="A long name" size="200 30"/></Row>
            </ScrollView>)",
         {}},
        {R"(<Label text="Far right" size="200 30" at="right" pos="150 0"/>)", {"leaves the screen Far right"}},
        {R"(<Label text="Too long for one line" size="120 30" at="center" truncate="true"/>)",
         {"is cut short Too long for one line"}},
        // A mark drawn over a text, on a glyph or between two words, is in the way; a count drawn over its icon, or
        // art larger than a mark that lies in part over a text, is not.
        {R"(<Label text="Luck Round" fontSize="20" size="200 30" at="center" align="center"/>
            <Image color="#e00" size="12" at="center"/>)",
         {"is covered Luck Round"}},
        {R"(<Label text="Counter" fontSize="20" size="200 30" at="center" align="center"/>
            <Image color="#e00" size="14" at="center" pos="20 2"/>)",
         {"is covered Counter"}},
        {R"(<Image color="#e00" size="40" at="center"/><Label text="3" fontSize="20" size="40 30" at="center"/>)", {}},
        {R"(<Label text="Counter" fontSize="20" size="200 30" at="center" align="center"/>
            <Image color="#e00" size="120" at="center" pos="90 0"/>)",
         {}},
        // A badge drawn over a bar hides how far it has come; beside the bar, or as a part of it, it does not.
        {R"(<Image color="#222" size="200 20" at="center"><Image color="#fc0" fillAmount="0.5"/></Image>
            <Image color="#e00" size="40 28" at="center" pos="90 0"/>)",
         {"is covered (a bar)"}},
        {R"(<Image color="#222" size="200 20" at="center"><Image color="#fc0" fillAmount="0.5"/></Image>
            <Image color="#e00" size="40 28" at="center" pos="130 0"/>)",
         {}},
        {R"(<Image color="#222" size="200 20" at="center"><Image color="#fc0" fillAmount="0.5"/>
              <Image color="#fff" size="4 20" at="center"/></Image>)",
         {}},
        // A control's dot that reaches over its neighbour's lock hides both; beside it, or over its own control's
        // lock, it does not.
        {R"(<Button size="140 44" at="center" pos="-72 0"><Image color="#e00" size="20" at="right" pos="12 0"/></Button>
            <Button size="140 44" at="center" pos="72 0"><Image color="#888" size="22" at="left"/></Button>)",
         {"is covered (an icon)"}},
        {R"(<Button size="140 44" at="center" pos="-72 0"><Image color="#e00" size="20" at="right"/></Button>
            <Button size="140 44" at="center" pos="72 0"><Image color="#888" size="22" at="left" pos="4 0"/></Button>)",
         {}},
        {R"(<Button size="140 44" at="center"><Image color="#888" size="22" at="right"/>
              <Image color="#e00" size="20" at="right" pos="8 0"/></Button>)",
         {}},
        {R"(<Label text="Fine print" fontSize="9" size="200 30" at="center"/>)", {"is too small Fine print"}},
        {R"(<Label text="Small print" fontSize="12" size="200 30" at="center"/>)", {}},
        // The captions of a row of buttons, one shrunk to fit where the others did not, read as of other weights; a
        // count shrunk to fit its cell does not.
        {R"(<Row size="400 44" at="center" gap="8">
              <Button size="120 44"><Label text="Lucky Draw" fontSize="20" wrap="false" fit="11"/></Button>
              <Button size="120 44"><Label text="First Top-up Today" fontSize="20" wrap="false" fit="11"/></Button>
            </Row>)",
         {"differs in size from its group First Top-up Today"}},
        {R"(<Row size="400 44" at="center" gap="8">
              <Button size="120 44"><Label text="Lucky Draw" fontSize="14" wrap="false" fit="11"/></Button>
              <Button size="120 44"><Label text="First Top-up Today" fontSize="14" wrap="false" fit="11"/></Button>
            </Row>)",
         {}},
        // A tab that is closed, under a lock of its own, draws its caption small on purpose.
        {R"(<Row size="400 44" at="center" gap="8">
              <Button size="120 44"><Label text="Alliance" fontSize="20" wrap="false"/></Button>
              <Button size="120 44"><Label text="World" fontSize="15" wrap="false"/>
                <Image color="#00000060" with="Button" size="* *" overlay="true"/></Button>
            </Row>)",
         {}},
        {R"(<Row size="400 44" at="center" gap="8">
              <Button size="60 44"><Label text="300" fontSize="20" wrap="false" fit="11"/></Button>
              <Button size="60 44"><Label text="8000000" fontSize="20" wrap="false" fit="11"/></Button>
            </Row>)",
         {}},
    };
    for (const auto& [elements, kinds] : cases) {
        show(elements);
        EXPECT_EQ(kindsOf(findTextFaults()), kinds) << elements;
        screen->destroyNow();
    }
}

TEST_F(TextCheck, MeasuresContrastOnTheDrawnFrame) {
    const std::pair<const char*, bool> cases[] = {
        {R"(<Image color="#3a2a1a"/><Label text="Tip" color="#5a4030" fontSize="30" size="200 40" at="center"/>)",
         true},
        {R"(<Image color="#3a2a1a"/><Label text="Tip" color="#f0e0c0" fontSize="30" size="200 40" at="center"/>)",
         false},
        // An outline makes its own ground.
        {R"(<Image color="#808080"/><Label text="Tip" color="#fff" outline="#000 2" fontSize="30" size="200 40"
                                            at="center"/>)",
         false},
        // A shade of its own window is read through; a backdrop over the whole screen dims what is behind on purpose.
        {R"(<Image color="#3a2a1a"/><Label text="Tip" color="#f0e0c0" fontSize="30" size="200 40" at="center"/>
            <Image color="#000000c0" size="240 60" at="center"/>)",
         true},
        {R"(<Image color="#3a2a1a"/><Label text="Tip" color="#f0e0c0" fontSize="30" size="200 40" at="center"/>
            <Image color="#000000c0"/>)",
         false},
    };
    for (const auto& [elements, faint] : cases) {
        show(elements);
        const Picture frame = Display::screenshot();
        const auto faults = findTextFaults(&frame);
        EXPECT_EQ(faults.size(), faint ? 1u : 0u) << elements;
        if (faint && !faults.empty()) {
            EXPECT_EQ(faults.front().kind, "is faint");
        }
        screen->destroyNow();
    }
}

TEST(TextContrast, FollowsTheRatioOfLuminances) {
    EXPECT_NEAR(contrastOf(Pixel(0, 0, 0, 255), Pixel(255, 255, 255, 255)), 21, 0.01);
    EXPECT_NEAR(contrastOf(Pixel(119, 119, 119, 255), Pixel(255, 255, 255, 255)), 4.48, 0.02);
    EXPECT_EQ(contrastOf(Pixel(90, 60, 40, 255), Pixel(90, 60, 40, 255)), 1);
}

}  // namespace
}  // namespace legions
