/*
 * Runs sprite loaders, the template cache, node pools and deferred parts through engine frames. A
 * loader is given a path, its picture arrives some frames later, and the asset stays in the shared
 * cache while a loader holds it. Pools work the other way round: a GOCacher hands out copies of a
 * template and takes them back when their user goes. Time matters throughout, so the tests advance
 * frames between a request and the check of its result.
 */
#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "resources/caches/assets_dl_mgr.h"
#include "resources/caches/autoloader.h"
#include "resources/caches/go_cacher.h"
#include "resources/caches/sprite_database.h"
#include "resources/caches/ui_awake_load.h"
#include "resources/loaders/graphic_loaders.h"
#include "resources/loaders/resource_loader_mgr.h"
#include "support/base/expected_error.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/scratch_templates.h"

namespace legions {
namespace {

class Loaders : public EngineFixture {
protected:
    // The attributes go into the markup as they are. The loader belongs to the new node, so the
    // reference ends with that node.
    static SpriteLoader& loader(const std::string& attributes = "") {
        return make("<SpriteLoader " + attributes + "/>").get<SpriteLoader>();
    }
    // Counts the entries of the shared cache, whichever loader asked for them.
    static size_t cached() { return ResourceLoaderMgr::Instance().GetCaches().size(); }

    ScratchTemplates templates;
};

TEST_F(Loaders, APictureIsHiddenUntilItComesAndKeptWhileAnyoneHoldsIt) {
    SpriteLoader& first = loader(R"(LoadPath="red_dot")");
    runFrames();
    EXPECT_EQ(first.GraphicComp().alpha(), 0);
    runFor(0.5);
    EXPECT_EQ(first.node().get<Image>().sprite()->name(), "red_dot");
    EXPECT_EQ(first.GraphicComp().alpha(), 1);

    SpriteLoader& second = loader();
    second.SetPath("red_dot");
    EXPECT_TRUE(second.IsLoadDone()) << "a cached asset comes at once";
    // Destroying the node gives up its hold. The second loader still has one, so the entry goes
    // only with its Unload.
    first.node().destroyNow();
    EXPECT_EQ(cached(), 1);
    second.Unload();
    EXPECT_EQ(cached(), 0);
}

TEST_F(Loaders, UrgentRequestsGoFirstAndAWithdrawnOneReleasesNothing) {
    std::vector<std::string> order;
    const auto ask = [&](const std::string& path, const char* attributes = "") -> SpriteLoader& {
        SpriteLoader& asking = loader(attributes);
        asking.OnLoadDone.subscribe(&asking, [&order, &asking, path] {
            // Only a finished load is noted, whatever else the event reports.
            if (asking.IsLoadDone()) order.push_back(path);
        });
        asking.SetPath(path);
        return asking;
    };
    ask("red_dot");
    runFrames(3);
    // Forgets the report of red_dot, so that the list holds just the requests made from here on.
    order.clear();
    ask("star_on");
    ask("panel");
    ask("red_dot").Unload();
    ask("divider", R"(LoadPriority="High")");
    runFrames(8);
    // Folds repeated reports of the same load. Only neighbours are folded, so a load out of turn
    // would still show.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    EXPECT_THAT(order, testing::ElementsAre("star_on", "divider", "panel"));
    // These are red_dot, star_on, panel and divider. The first loader of red_dot still holds it
    // after the later one has withdrawn.
    EXPECT_EQ(cached(), 4);
}

TEST_F(Loaders, AMissingPictureIsLoggedAndALoaderMayGoWhileItLoads) {
    const ExpectedError missing("loaded resource is null, path : nothing");
    SpriteLoader& failing = loader();
    failing.SetPath("nothing");
    SpriteLoader& leaving = loader();
    runFrames(3);
    leaving.SetPath("panel");
    // The node goes while its request is under way; the frames that follow give the load time to
    // end without its loader.
    leaving.node().destroyNow();
    runFrames(3);
    EXPECT_FALSE(failing.IsLoadDone());
    EXPECT_EQ(cached(), 1);
}

TEST_F(Loaders, WindowTemplatesAreDroppedOnlyInBatches) {
    for (const char* name : {"a", "b", "c"}) templates.add(name, "<Node/>");
    const auto isCached = [](const std::string& name) {
        // The flag is shared because an uncached template calls back after this function has
        // returned. Only a callback within AsyncGet itself counts as cached.
        const auto called = std::make_shared<bool>();
        AssetsDLMgr::Inst().AsyncGet(name, [called](auto) { *called = true; });
        return *called;
    };
    // Asking also starts the load. As the first answer is false, the second question is asked too,
    // and both templates end up in the cache.
    EXPECT_FALSE(isCached("a") || isCached("b"));
    runFor(130);
    EXPECT_TRUE(isCached("a")) << "two stale ones are only marked";
    // This request brings in a third template, and after the next wait there are enough stale ones
    // for a batch.
    EXPECT_FALSE(isCached("c"));
    runFor(130);
    EXPECT_FALSE(isCached("a"));
}

struct Pooled final : Component, IGoCacher {
    GOCacheType GetCacheType() const override { return GOCacheType::None; }
    void OnRelease() override { ++releases; }
    int releases = 0;
};

struct WithPart final : Component {
    // Binds the part element of the markup to the member.
    void describe(Fields& f) override { f.field("part", part); }
    Autoloader part;
};

// Makes the type names usable as tags in templates and markup.
LEGIONS_COMPONENT(Pooled);
LEGIONS_COMPONENT(WithPart);

TEST_F(Loaders, APlaceholdersCopyGoesBackToItsPool) {
    templates.add("cell", "<Pooled/>");
    const GOCacher::CacheTemplate pool(GOCacheType::None, "cell");
    make("<GOCacher/>");
    Node& first = make(R"(<UIAwakeLoad template="cell" size="80 60"/>)");
    const Ref<Pooled> copy = first.get<UIAwakeLoad>().Get<Pooled>();
    EXPECT_EQ(UiRect::of(*copy).size(), Vec2(80, 60));
    first.destroyNow();
    // A new placeholder receives the very same component, so the copy was stored and not destroyed
    // with the first placeholder.
    EXPECT_EQ(make(R"(<UIAwakeLoad template="cell"/>)").get<UIAwakeLoad>().Get<Pooled>(), copy);
    EXPECT_EQ(copy->releases, 1);
    EXPECT_TRUE(copy->node().activeInTree());
}

TEST_F(Loaders, ACopyGoesBackToThePoolOfTheRegistryThatMadeItOrIsRefusedOnceThatIsGone) {
    templates.add("cell", "<Pooled/>");
    const GOCacher::CacheTemplate cell(GOCacheType::None, "cell");
    Node& first = make("<GOCacher/>");
    // Holding the pool keeps it alive beyond its registry, which the last part of the test needs.
    const std::shared_ptr<Cacher> pool = GOCacher::GetCacher(GOCacheType::None);
    Node& kept = pool->Get();
    Node& lost = pool->Get();
    const Node& second = make("<GOCacher/>");
    ASSERT_NE(GOCacher::GetCacher(GOCacheType::None), pool) << "the later registry has pools of its own";

    pool->Release(&kept);
    // The copy returns under the node of the first registry although a later one is now in charge.
    EXPECT_EQ(kept.parent(), &first);
    EXPECT_EQ(&pool->Get(), &kept);

    first.destroyNow();
    const ExpectedError refused("the registry that made the pool of cell is gone");
    pool->Release(&lost);
    EXPECT_EQ(lost.parent(), nullptr);
    EXPECT_EQ(second.childCount(), 0);
    // A refused copy has no parent that would destroy it, so the test does.
    lost.destroyNow();
}

TEST_F(Loaders, APartIsMadeOnlyWhenItIsShown) {
    templates.add("mark", "<Image/>");
    Node& window = make(R"(<WithPart><part Template="mark" Container="."/></WithPart>)");
    Autoloader& part = window.get<WithPart>().part;
    part.SetActive(false);
    EXPECT_EQ(window.childCount(), 0);
    // The sprite is set before the image exists; the part keeps it and applies it once
    // SetActive(true) makes the copy.
    part.setSprite(Assets::load<SpriteDatabase>("scenes")->find("scene_day"));
    part.SetActive(true);
    EXPECT_EQ(window.childCount(), 1);
    EXPECT_EQ(part.sprite()->name(), "scene_day");
}

}  // namespace
}  // namespace legions
