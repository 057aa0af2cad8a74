// The popup of today's activities: shown on entering the town with the running events' pictures, leading to the
// shown one, and kept shut for the rest of the day by its tick.
#include <set>

#include "activities/events/today/today_picture.h"
#include "core/time/device_clock.h"
#include "engine/graphics/picture.h"
#include "engine/services/preferences.h"
#include "flow/game_flow.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/activity_pictures.h"
#include "localserver/world/player.h"
#include "player/functions/func_util.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "support/server/raw_http.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

TEST(TodayPicture, IsScaledDownToItsBoxKeepingItsProportionsAndNeverUp) {
    const Vec2 box(807.5f, 581.4f);
    const struct {
        Vec2 picture, shown;
    } cases[] = {
        {{400, 300}, {400, 300}},           // fits: as it is
        {{1615, 581}, {807.5f, 290.5f}},    // too wide
        {{300, 1162.8f}, {150, 581.4f}},    // too tall
        {{1615, 2000}, {469.48f, 581.4f}},  // both, the height the tighter
        {{3230, 1163}, {807.5f, 290.75f}},  // both, the width the tighter
    };
    for (const auto& each : cases) {
        const Vec2 shown = SetZoomPicture(each.picture, box);
        EXPECT_NEAR(shown.x, each.shown.x, 0.01f) << each.picture.x << " x " << each.picture.y;
        EXPECT_NEAR(shown.y, each.shown.y, 0.01f) << each.picture.x << " x " << each.picture.y;
    }
}

class TodayJourney : public Journey {
protected:
    void SetUp() override {
        DeviceClock::set(DateTime{.year = 2027, .month = 1, .day = 4, .hour = 20});
        Preferences::removeAll();
        startManager();
    }
    void TearDown() override { DeviceClock::set(std::nullopt); }

    /// As `logIn`, but without keeping the popup shut: the town is entered as a player enters it.
    void enterTheTown() {
        UIDlgMgr::createInstance();
        openSession("veteran");
        GameFlow::inst().startGame(false);
        settle();
    }

    /// The events that run now, as the popup takes them.
    static std::vector<E_g_activity_type> runningWithPictures() {
        std::vector<E_g_activity_type> types;
        for (const g_activity_type& row : g_activity_type_k)
            if (row.isactivity_bonus != 0) types.push_back(E_g_activity_type{row.id});
        return types;
    }

    static bool popupShown() {
        const Ref<Node> popup = UIDlgMgr::TodayActivity();
        return popup && popup->activeSelf();
    }
    void waitForThePicture() {
        waitUntil([this] { return picturesLoaded() == 1; }, "the first picture");
        settle();
    }
    /// The cells of the showing, and those whose picture has come.
    size_t cellsShown() { return find("m_Parent")->children().size() - 1; }
    size_t picturesLoaded() {
        size_t loaded = 0;
        for (Node* cell : find("m_Parent")->children())
            if (cell->activeSelf() && cell->findChild("img")->activeSelf()) ++loaded;
        return loaded;
    }
};

TEST_F(TodayJourney, EnteringTheTownShowsThePictureAndGoLeadsToItsEvent) {
    enterTheTown();
    ASSERT_TRUE(popupShown());
    waitForThePicture();
    EXPECT_FALSE(isShown("m_Top")) << "the first picture";
    EXPECT_TRUE(isShown("m_Bottom"));
    tap("m_GoBtn");
    waitFor("UI_Activity");
    EXPECT_FALSE(popupShown());
}

// The popup comes up while the town is still being entered: a refused entry leaves no popup whose Go would open an
// event over no scene, only the error, whose OK goes back to the title to log in again.
TEST_F(TodayJourney, ARefusedEntryToTheTownTakesThePopupDownWithTheLoading) {
    const ExpectedError refused("has not let the player into the town");
    server.refuseNext(cs_request_type::room_players, cs_error::COMMON_TIPS_invalid_request);
    enterTheTown();
    waitUntil([] { return UIDlgMgr::isOpenMessageBox(); }, "the error");
    EXPECT_FALSE(UIDlgMgr::isLoading());
    EXPECT_FALSE(popupShown()) << "its Go leads nowhere";
    EXPECT_FALSE(isShown("m_GoBtn"));
    tapText("OK");
    waitFor("touchStart");
}

// Each event's picture is a banner of its own that names it: its title stands in the title's gold beside its icon.
TEST_F(TodayJourney, EachEventsPictureIsABannerOfItsOwnWithItsTitle) {
    const Pixel gold(255, 223, 140, 255);
    std::set<std::string> pictures;
    for (const E_g_activity_type type : runningWithPictures()) {
        SCOPED_TRACE(enumName(type));
        const std::string reply =
            exchangeHttp(server.ports().file, httpRequest("GET", localserver::activityPictureUrl(type)));
        ASSERT_EQ(statusOf(reply), 200);
        const Picture banner = decodePicture(bodyOf(reply));
        size_t titleInk = 0;
        for (int y = 0; y < banner.height(); ++y) {
            for (int x = banner.width() * 2 / 5; x < banner.width(); ++x)
                titleInk +=
                    glm::all(glm::lessThan(glm::abs(glm::ivec4(banner.at(x, y)) - glm::ivec4(gold)), glm::ivec4(8)));
        }
        EXPECT_GT(titleInk, 400u) << "the title's letters";
        EXPECT_TRUE(pictures.insert(bodyOf(reply)).second) << "the same picture as another event's";
    }
    EXPECT_GE(pictures.size(), 2u);
}

TEST_F(TodayJourney, PagingFetchesEachPictureAsItComesAndAShowingIsBuiltAnew) {
    enterTheTown();
    waitForThePicture();
    const size_t cells = cellsShown();
    ASSERT_GE(cells, 2u);
    EXPECT_EQ(picturesLoaded(), 1u) << "only the one in view";
    tap("m_Bottom");
    waitUntil([this] { return picturesLoaded() == 2; }, "the second picture");
    EXPECT_TRUE(isShown("m_Top"));
    UIDlgMgr::ShowTodayActivity(true);
    settle();
    EXPECT_EQ(cellsShown(), cells) << "a second showing replaces the cells";
    EXPECT_FALSE(isShown("m_Top")) << "and starts again at the first";
}

TEST_F(TodayJourney, ItsFunctionShowsItAgainAsEnteringTheTownDoes) {
    enterTheTown();
    waitForThePicture();
    tap("UIDlgMgr_TodayActivity/close");
    settle();
    ASSERT_FALSE(popupShown());
    FuncUtil::OpenWindowByFunctionType(E_g_function::today_activity);
    settle();
    EXPECT_TRUE(popupShown());
    EXPECT_TRUE(isShown("m_GoBtn"));
}

TEST_F(TodayJourney, TheTickKeepsItShutUntilTheNextDay) {
    enterTheTown();
    tap("todayHint");
    EXPECT_TRUE(isShown("m_Check"));
    tap("UIDlgMgr_TodayActivity/close");
    settle();
    enterTheTown();
    EXPECT_FALSE(popupShown()) << "ticked today";
    DeviceClock::set(DateTime{.year = 2027, .month = 1, .day = 5, .hour = 9});
    enterTheTown();
    EXPECT_TRUE(popupShown()) << "a new day";
    EXPECT_FALSE(isShown("m_Check"));
}

// A picture that does not come, or is too large to take, leaves its placeholder with the error and the retry.
TEST_F(TodayJourney, APictureThatFailsOrIsOver4MBShowsTheErrorAndCanBeAskedAgain) {
    for (const E_g_activity_type type : runningWithPictures())
        localserver::putActivityPicture(server.world(), type, std::string(4 * 1024 * 1024 + 1, 'x'));
    const ExpectedError tooLarge("larger than 4 MB");
    enterTheTown();
    waitUntil([this] { return isShown("m_DownloadErrorBtn"); }, "the error");
    EXPECT_TRUE(isShown("m_Text"));
    EXPECT_EQ(picturesLoaded(), 0u);
    for (const E_g_activity_type type : runningWithPictures())
        localserver::putActivityPicture(server.world(), type,
                                        encodePng(Picture(glm::ivec2(400, 300), Pixel(200, 40, 40, 255))));
    tap("m_DownloadErrorBtn");
    waitForThePicture();
    EXPECT_FALSE(isShown("m_DownloadErrorBtn"));
}

TEST_F(TodayJourney, BelowItsLevelNothingShowsItFromAnyCaller) {
    server.player().state.player_info.level = 9;
    enterTheTown();
    EXPECT_FALSE(popupShown());
    UIDlgMgr::ShowTodayActivity(true);
    settle();
    EXPECT_FALSE(popupShown());
}

TEST_F(TodayJourney, WithNoEventOnTheTownShowsNothingButTheButtonShowsTheNotice) {
    for (const g_activity_type& row : g_activity_type_k)
        localserver::closeActivity(server.world(), E_g_activity_type{row.id});
    enterTheTown();
    EXPECT_FALSE(popupShown());
    UIDlgMgr::ShowTodayActivity(true);
    settle();
    EXPECT_TRUE(popupShown());
    EXPECT_TRUE(isShown("m_Null"));
    EXPECT_FALSE(isShown("m_Top"));
    EXPECT_FALSE(isShown("m_Bottom"));
}

}  // namespace
}  // namespace legions
