/*
 * Turns XML markup into nodes and components and checks how references, blocks, styles and faults
 * come out, then covers scene loading, asset paths and stored preferences. The two sample
 * components list their fields in describe, which is how markup attributes and child elements find
 * their members. The fixture writes template files into a temporary folder and mounts it as an
 * asset source.
 */
#include <gmock/gmock.h>

#include "base/system/files.h"
#include "engine/assets/asset_source.h"
#include "engine/object/component.h"
#include "engine/runtime/scenes.h"
#include "engine/services/preferences.h"
#include "support/base/expected_error.h"
#include "support/base/folders.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

LEGIONS_ENUM(Mood, int, Calm, Angry);

struct Knob : Component {
    Binding onTurn;
    Color tint;
    std::string caption;

    void describe(Fields& f) override {
        f.field("onTurn", onTurn);
        f.field("tint", tint);
        f.field("caption", caption);
    }
};
LEGIONS_COMPONENT(Knob);

struct Machine : Component {
    // A plain struct rather than a component: each gear element in the markup fills one entry of
    // the list, through the struct's own describe.
    struct Gear {
        Mood mood{};
        Ref<Node> axle;

        void describe(Fields& f) {
            f.field("mood", mood);
            f.field("axle", axle);
        }
    };

    Ref<Knob> knob;
    Ref<Node> outside;
    std::vector<Ref<Knob>> spares;
    std::vector<Gear> gears;
    int turned = 0;

    void turn(int by) { turned += by; }

    void describe(Fields& f) override {
        // A required field: markup that leaves it unfilled is refused. It can be filled by an
        // attribute or by a child node that bears the field's name, while the optional field may
        // stay empty.
        f.field("knob", knob);
        f.optional("outside", outside);
        f.field("spares", spares);
        f.field("gear", gears);
        f.method("turn", &Machine::turn);
    }
};
LEGIONS_COMPONENT(Machine);

class Templates : public EngineFixture {
protected:
    void mountTemplate(const std::string& file, std::string_view xml) {
        writeFile(folder.path() / "templates" / file, xml);
        Assets::mount(std::make_shared<FolderSource>(folder.path()));
    }

    TemporaryFolder folder;
};

TEST_F(Templates, ACopyPointsIntoItselfAndKeepsOuterReferences) {
    // No attribute names the knob or the spares; the child nodes called after those fields fill
    // them. Of the three nodes under spares, two carry a Knob, so the list gets two entries.
    auto& first = make(R"xml(<Machine>
        <gear mood="angry" axle="knob"/>
        <Knob name="knob" onTurn="turn(3)"/>
        <Node name="spares"><Knob/><Node/><Knob/></Node>
    </Machine>)xml")
                      .get<Machine>();
    first.outside = Node::create("elsewhere");
    Machine& second = copyOf(first, nullptr);
    // The copied binding must turn the copy's own machine, so the first stays at 0 and the second
    // reaches 3.
    second.knob->onTurn.call();
    EXPECT_EQ(second.node().name(), "text(Clone)(Clone)");
    EXPECT_EQ(first.turned, 0);
    EXPECT_EQ(second.turned, 3);
    // The node lies outside the copied tree, so the copy shares it with the first machine instead
    // of pointing to a clone.
    EXPECT_EQ(second.outside, first.outside);
    EXPECT_EQ(second.spares.size(), 2u);
    EXPECT_EQ(second.gears.at(0).mood, Mood::Angry);
    EXPECT_EQ(second.gears.at(0).axle, &second.knob->node());
}

TEST_F(Templates, BlocksTakeParametersStylesAndChildren) {
    // A block's parameters have defaults that its user may override, and the node with
    // slot="content" receives the children written at the place of use.
    mountTemplate("trial.blocks.xml", R"(<Blocks>
        <Constant name="trialRed" value="#f00"/>
        <Style name="trialLoud" tint="$trialRed" caption="loud"/>
        <Block name="TrialBox" title="none" extra="">
            <Node><Knob name="knob" caption="[$title]"/><Node if="$extra"/><Node name="inside" slot="content"/></Node>
        </Block>
        <Block name="TrialCrate"><TrialBox><TrialBox name="lid"/><Node name="deep" slot="content"/></TrialBox></Block>
    </Blocks>)");
    // Set changes a node inside the block, whereas the Knob below it is a new child that goes into
    // the slot. Both bear the name knob.
    Node& top = make(R"(<TrialBox title="top" with="Machine">
        <Set node="knob" tint="#00f"/>
        <Knob name="knob" style="trialLoud" caption="own"/>
        <TrialCrate><Node name="apple"/></TrialCrate>
    </TrialBox>)");
    EXPECT_EQ(top.childCount(), 2);
    EXPECT_EQ(top.child("knob").get<Knob>().caption, "[top]");
    EXPECT_EQ(top.child("knob").get<Knob>().tint, (Color{0, 0, 1}));
    // The machine added from outside finds the caller's knob, not the block's. Its own caption
    // beats the style's "loud", while the red tint still comes from the style.
    EXPECT_EQ(top.get<Machine>().knob->caption, "own");
    EXPECT_EQ(top.get<Machine>().knob->tint, (Color{1, 0, 0}));
    // The path crosses two nested slots: the outer box puts the crate into "inside", and the
    // crate's own box holds "deep", which takes the apple.
    EXPECT_TRUE(top.findChild("inside/TrialCrate/inside/deep/apple"));
}

TEST_F(Templates, FaultsNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonesuch/>", "unknown component"},         {"<Knob nonesuch='1'/>", "the field nonesuch"},
        {"<Knob tint='mauvish'/>", "not a colour"},   {"<Knob onTurn='spin'/>", "method \"spin\""},
        {"<Machine/>", "needs its field knob"},       {"<Machine knob='nobody'/>", "no node \"nobody\""},
        {"<Knob caption='$nonesuch'/>", "$nonesuch"}, {"<Knob>", "mismatch"},
    };
    for (const auto& [element, problem] : cases) {
        EXPECT_THAT([&] { Template::parse(std::string("<Node>\n") + element + "</Node>", "bad.xml"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(testing::StartsWith("bad.xml:2"), testing::HasSubstr(problem))));
    }
}

TEST_F(Templates, ATornOrEndlessOneIsRefused) {
    const std::string whole = R"(<Machine><gear mood="calm" axle="knob"/><Knob name="knob" tint="#f00"/></Machine>)";
    // Tries each proper prefix of a valid template; wherever the text is torn, parsing must throw
    // and not return half a tree.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Template::parse(whole.substr(0, length)), std::runtime_error) << length;

    // Two files, and then two blocks, include each other. Expansion must end in an error instead
    // of recursing without end.
    mountTemplate("TrialLoop.xml", "<Node><TrialEcho/></Node>");
    mountTemplate("TrialEcho.xml", "<Node><TrialLoop/></Node>");
    mountTemplate("trial.blocks.xml", R"(<Blocks><Block name="TrialHen"><TrialEgg/></Block>
                                                 <Block name="TrialEgg"><TrialHen/></Block></Blocks>)");
    EXPECT_THROW(Template::parse("<TrialLoop/>"), std::runtime_error);
    EXPECT_THROW(Template::parse("<TrialHen/>"), std::runtime_error);
}

TEST_F(Templates, ASceneLoadedAloneSparesOnlyKeptRoots) {
    mountTemplate("trial_scene.xml", "<Node><Knob/></Node>");
    const Ref<Node> passing = Node::create("passing");
    const Ref<Node> kept = Node::create("kept");
    kept->keepAcrossScenes();
    {
        const ExpectedError missing("no_such_scene");
        const auto failed = Scenes::load("no_such_scene");
        runFrames(2);
        // A failed load still reports itself done, and the present scene stays untouched.
        EXPECT_TRUE(failed->done && passing);
    }
    const auto load = Scenes::load("trial_scene");
    runFrames(2);
    EXPECT_TRUE(load->root && kept);
    EXPECT_FALSE(passing);
}

TEST_F(Templates, AssetPathsStayInsideTheContent) {
    const ExpectedError refused("leaves the content folder");
    EXPECT_FALSE(Assets::read("/etc/passwd"));
    EXPECT_FALSE(Assets::read("../build.ninja"));
    // An absolute path and one that climbs out are each refused with one reported error.
    EXPECT_EQ(refused.count(), 2);
}

TEST(Preferences, SurviveARestartAndSetADamagedFileAside) {
    const TemporaryFolder folder;
    Preferences::open(folder.path());
    Preferences::setFloat("volume", 1);
    Preferences::setString("server", "north");
    // Stands in for a restart: the values read next have to come from the disk. Asking for a
    // string as an integer gives the caller's fallback, 4.
    Engine::reset();
    Preferences::open(folder.path());
    EXPECT_EQ(Preferences::getFloat("volume"), 1);
    EXPECT_EQ(Preferences::getInt("server", 4), 4);
    // Broken JSON must not stop the opening: the old values are gone, and the file is kept under
    // another name.
    writeFile(folder.path() / "preferences.json", "{\"serv");
    Preferences::open(folder.path());
    EXPECT_FALSE(Preferences::has("server"));
    EXPECT_TRUE(exists(folder.path() / "preferences.json.damaged"));
    Engine::reset();
}

}  // namespace
}  // namespace legions
