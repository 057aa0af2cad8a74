/*
 * Checks ray casts, trigger events and walking agents against small scenes made of inline markup
 * and one sloping mesh. The physics cases place colliders, query them and compare the answers with
 * distances that follow from the shapes' sizes. The navigation cases build on the same fixture: a
 * surface with a wall on the slope gives a mesh, and an agent walks on it while the tests run
 * frames.
 */
#include "engine/physics/physics.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/world/drawing/mesh.h"
#include "support/base/expected_error.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/vector_matchers.h"

namespace legions {
namespace {

class PhysicsTest : public EngineFixture {
protected:
    /// A square of side 20 around the origin that rises by 2 towards +Z.
    static Node& addRoad(Node* parent = nullptr) {
        Node& road = Node::create("Road", parent);
        road.setLayer(layerNamed("Road"));
        // The height at depth z is 1 + z / 10: 0.5 at z = -5, 1 in the middle and 1.5 at z = 5.
        // Later tests count on these heights.
        road.add<MeshCollider>().mesh = std::make_shared<Mesh>(MeshData{
            .positions = {{-10, 0, -10}, {-10, 2, 10}, {10, 2, 10}, {10, 0, -10}}, .indices = {0, 1, 2, 0, 2, 3}});
        return road;
    }
};

TEST_F(PhysicsTest, RaysMeetEachShapeWhereItIs) {
    struct Case {
        const char* shape;
        Ray ray;
        std::optional<float> distance;
    };
    const Vec3 ahead(0, 0, 1);
    const Vec3 down(0, -1, 0);
    // Distances run to the near face: a box scaled by 4 at z = 10 begins at 10 - 2 = 8, and an
    // extent of 6 turned by 90 degrees begins at 10 - 3 = 7. The slanted ray drops 0.6 per unit,
    // so it falls 3 in 5. Rays that start inside a shape expect no hit. The ray at x 0.45, y 1.95
    // is within the capsule's bounding box, but 0.64 from the centre of its round top, whose
    // radius is 0.5.
    const Case cases[] = {
        {R"(<BoxCollider position="0 0 10" scale="4"/>)", {{1.9f, 0, 0}, ahead}, 8},
        {R"(<BoxCollider position="0 0 10" scale="4"/>)", {{2.1f, 0, 0}, ahead}, {}},
        {R"(<BoxCollider position="0 0 10" rotation="0 90 0" extent="6 1 1"/>)", {Vec3(0), ahead}, 7},
        {R"(<BoxCollider extent="5000 0 5000"/>)", {{40, 3, 0}, {0, -0.6f, 0.8f}}, 5},
        {R"(<BoxCollider/>)", {Vec3(0), ahead}, {}},
        {R"(<BoxCollider position="0 0 -5"/>)", {Vec3(0), ahead}, {}},
        {R"(<CapsuleCollider position="0 0 10" center="0 1 0"/>)", {{0, 1, 0}, ahead}, 9.5f},
        {R"(<CapsuleCollider center="0 1 0"/>)", {{0, 5, 0}, down}, 3},
        {R"(<CapsuleCollider position="0 0 10" center="0 1 0"/>)", {{0.45f, 1.95f, 0}, ahead}, {}},
        {R"(<CapsuleCollider/>)", {Vec3(0), down}, {}},
    };
    for (const Case& one : cases) {
        Node& node = make(one.shape);
        const auto hit = Physics::raycast(one.ray);
        ASSERT_EQ(hit.has_value(), one.distance.has_value()) << one.shape;
        if (hit) {
            EXPECT_NEAR(hit->distance, *one.distance, 1e-4) << one.shape;
        }
        // The rays share much the same path, so a shape left standing could be hit in the next
        // case.
        node.destroyNow();
    }
}

TEST_F(PhysicsTest, CastsKeepToTheirLayersAndLength) {
    addRoad();
    // The top of the house is at 5.5, so the ray meets it after 94.5 and the road after 99. The
    // length of 96 used below falls between the two.
    Node& house = make(R"(<BoxCollider layer="Building" position="0 5 0"/>)");
    const Ray ray{{0, 100, 0}, {0, -1, 0}};
    EXPECT_THAT(Physics::raycast(ray, LayerMask::of({"Road"}))->point, IsAt(Vec3(0, 1, 0)));
    EXPECT_EQ(&Physics::raycastAll(ray).front().collider->node(), &house);
    EXPECT_EQ(Physics::raycastAll(ray).size(), 2u);
    EXPECT_EQ(Physics::raycastAll(ray, {}, 96).size(), 1u);
    EXPECT_FALSE(Physics::raycast({{11, 100, 0}, {0, -1, 0}}));
    house.setActive(false);
    EXPECT_EQ(Physics::raycastAll(ray).size(), 1u);
}

TEST_F(PhysicsTest, ATriggerReportsEnteringStayingAndLeaving) {
    make(R"(<BoxCollider position="5 0 0"/>)");
    auto& walker = make(R"(<CapsuleCollider isTrigger="true"/>)").get<CapsuleCollider>();
    std::string story;
    walker.eventTriggerEnter.subscribe(&walker, [&] { story += '['; });
    walker.eventTriggerStay.subscribe(&walker, [&] { story += '-'; });
    walker.eventTriggerExit.subscribe(&walker, [&] { story += ']'; });
    // The capsule and the box overlap while x is less than 1 away from 5, which holds at 4.5 and
    // 5.5. The two dashes show that a stay is expected for the place of entry too.
    for (const float x : {3.f, 4.5f, 5.5f, 7.f, 8.f}) {
        walker.node().setPosition({x, 0, 0});
        runFrames();
    }
    EXPECT_EQ(story, "[--]");
}

class NavigationTest : public PhysicsTest {
protected:
    // The agent is a member with an initializer, so it exists before this body lays the ground.
    // The wall covers x from -6 to 6 and z from -1 to 1.
    NavigationTest() { addRoad(&make(R"(<NavSurface><BoxCollider position="0 1 0" extent="12 4 2"/></NavSurface>)")); }

    NavAgent& agent_ =
        make(R"(<NavAgent position="0 0.5 -5" speed="5" acceleration="80" angularSpeed="800"/>)").get<NavAgent>();
};

TEST_F(NavigationTest, AnAgentWalksAroundAWallAndUpTheSlope) {
    ASSERT_TRUE(agent_.setDestination({0, 0, 5}));
    const float length = agent_.remainingDistance();
    // The straight way would be 10. Round a corner about half a unit clear of the wall it is two
    // legs of 7.4 and one of 3, about 17.8.
    EXPECT_NEAR(length, 17.5f, 1.5f);
    int frames = 0;
    for (; agent_.remainingDistance() > 0 && frames < 300; ++frames) {
        runFrames();
        const Vec3 place = agent_.node().position();
        ASSERT_FALSE(std::abs(place.x) < 6 && std::abs(place.z) < 1);
    }
    EXPECT_NEAR(frames * frameSeconds, length / 5, 0.15);
    EXPECT_THAT(agent_.node().position(), IsWithin(0.15f, Vec3(0, 1.5f, 5)));
    EXPECT_GT(agent_.node().forward().z, 0.3f);
}

TEST_F(NavigationTest, PlacesOffTheMeshLeadToItsNearestEdge) {
    EXPECT_FALSE(NavSurface::samplePosition({0, 1, 0}, 1));
    EXPECT_FALSE(NavSurface::samplePosition({0, 100, -5}, 1));
    EXPECT_TRUE(NavSurface::samplePosition({0, 0, -5}, 1));
    // The road ends at x = 10, and the mesh about half a unit before it. At speed 5 the agent
    // needs some two seconds of the four to get there.
    agent_.setDestination({300, 0, -5});
    runFor(4);
    EXPECT_THAT(agent_.node().position(), IsWithin(0.6f, Vec3(9.5f, 0.5f, -5)));
    EXPECT_EQ(agent_.remainingDistance(), 0);

    // A surface without colliders takes over from the one before, so even a place that was on the
    // mesh is now refused.
    make("<NavSurface/>");
    const ExpectedError error("there is no ground");
    EXPECT_FALSE(agent_.setDestination({0, 0, -5}));
}

// As the town is, when it is entered again after a battle.
TEST_F(NavigationTest, ASurfaceOfTheCollidersOfTheOneBeforeTakesItsMesh) {
    const NavMesh* first = NavSurface::current();
    ASSERT_TRUE(first);
    const auto surfaceWithWallAt = [&](const char* position) -> Node& {
        Node& surface =
            make(fmt::format(R"(<NavSurface><BoxCollider position="{}" extent="12 4 2"/></NavSurface>)", position));
        addRoad(&surface);
        return surface;
    };
    Node& again = surfaceWithWallAt("0 1 0");
    EXPECT_EQ(NavSurface::current(), first);

    again.setActive(false);
    // A wall at z = 8 starts at 7, beyond the destination, so the way is straight again and about
    // 10 long. The old mesh would still give the detour.
    surfaceWithWallAt("0 1 8");
    EXPECT_NE(NavSurface::current(), first);
    ASSERT_TRUE(agent_.setDestination({0, 0, 5}));
    EXPECT_NEAR(agent_.remainingDistance(), 10, 1.5f);
}

}  // namespace
}  // namespace legions
