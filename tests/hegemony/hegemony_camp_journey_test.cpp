// The base camp and the team panel.

#include "hegemony/hegemony_journey.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

TEST_F(HegemonyJourney, TheBaseCampSavesATeamsLineUpByTheFormation) {
    joinWei(server);
    logIn();
    toTheBaseCamp();
    // The suffix counts from zero and the teams from one, so #0 is the team saved below with
    // team_id 1.
    tap("BtnEmbattle#0");
    formationSteps::waitForFormation(*this);
    waitForText("Team Line-up");
    formationSteps::startBattle(*this);
    waitForText("Line-up saved");
    const auto saved = server.requests<cs_request_type::hegemony_team_update_ba>();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front().team_id, 1);
    // A line-up holds a guid for each place, with 0 for an empty one. The two heroes of the team
    // must come through the formation unchanged in number, hence the count of non-zero guids.
    EXPECT_EQ(std::ranges::count_if(saved.front().ba.heros, [](uint64_t guid) { return guid != 0; }), 2);
}

// One team is changed twice from the panel itself, without the formation: first a hero joins, then
// one leaves. The server's list of requests keeps growing, so the first save is checked as the
// sole one and the second as the last of two.
TEST_F(HegemonyJourney, TheBaseCampsPlacesAddAHeroThroughThePickerAndTakeOneOut) {
    joinWei(server);
    const std::vector<uint64_t> placed = firstTwoHeroes(server);
    logIn();
    const HeroRoster& roster = player().feature<HeroRoster>();
    const auto isPlaced = [&](const HeroPtr& hero) { return std::ranges::count(placed, hero->hero_guid()) > 0; };
    // Heroes with different guids can share a unique_id, so a newcomer must differ from the placed
    // ones in both. The zeros of empty places find no hero in the roster, and the null check lets
    // them pass without ruling anyone out.
    const auto isNewKind = [&](const HeroPtr& hero) {
        return std::ranges::none_of(placed, [&](uint64_t guid) {
            const HeroPtr other = roster.heroStates().GetValueOrDefault(guid);
            return other && other->unique_id() == hero->unique_id();
        });
    };
    // The values are kept in a named vector because the iterator found in it is compared with its
    // end and dereferenced further down.
    const std::vector<HeroPtr> heroes = roster.heroStates().Values();
    const auto found = std::ranges::find_if(
        heroes, [&](const HeroPtr& hero) { return !isPlaced(hero) && isNewKind(hero) && hero->isNormal(); });
    ASSERT_NE(found, heroes.end());
    const HeroPtr newcomer = *found;
    // With std::identity as the predicate this finds the first guid that is not 0, that is, the
    // first occupied place: from {0, 7, 9} it takes 7.
    const HeroPtr first = roster.heroStates().GetValueOrDefault(*std::ranges::find_if(placed, std::identity()));

    toTheBaseCamp();
    EXPECT_TRUE(isShown("Place_8#0/EmptyPanel/PlusIcon"));
    tap("Place_2#0/EmptyPanel");
    waitFor("UI_HeroSelect");
    settle();
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(first->hero_id()))) << "a placed hero is not offered";
    EXPECT_FALSE(isShown("LeaveLegion"));
    tap(forceGuide::getName_HeroSelect_Hero(newcomer->hero_id()));
    waitForText("Line-up saved");
    auto saved = server.requests<cs_request_type::hegemony_team_update_ba>();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front().team_id, 1);
    // The newcomer is expected at the first zero of the line-up as it was before the tap. If the
    // first two places were taken, firstEmpty is 2.
    const auto firstEmpty = std::ranges::find(placed, uint64_t{0}) - placed.begin();
    EXPECT_EQ(saved.front().ba.heros.at(firstEmpty), newcomer->hero_guid());
    settle();

    // The client's own copy of the team must have grown from two to three before a hero is taken
    // from it. The assertion also guards the front() that follows.
    ASSERT_EQ(state().Teams().Item(1)->Heros().size(), 3u);
    // The guid is noted before the tap, since the hero is gone from the team's list once the save
    // is through.
    const uint64_t leaving = state().Teams().Item(1)->Heros().front()->Guid();
    tap("Place_0#0/HeroInfoPanel");
    waitFor("UI_HeroSelect");
    settle();
    tap("LeaveLegion");
    // The wait counts requests instead of looking for the text, because the message is the same
    // for both saves and could not tell the second from the first.
    waitUntil([this] { return server.requests<cs_request_type::hegemony_team_update_ba>().size() == 2; }, "the save");
    saved = server.requests<cs_request_type::hegemony_team_update_ba>();
    EXPECT_EQ(std::ranges::count(saved.back().ba.heros, leaving), 0);
    // Three heroes less the one who left.
    EXPECT_EQ(std::ranges::count_if(saved.back().ba.heros, [](uint64_t guid) { return guid != 0; }), 2);
}

// Three heroes of new kinds differ in one thing each: the first is sent to a second team, the next
// has his health spent, and the last is left as he was. The last shows that the picker does offer
// heroes, so the absence of the other two means something.
TEST_F(HegemonyJourney, ATeamsFormationOffersNoHeroOfAnotherTeamNorOneWithoutHealth) {
    joinWei(server);
    const std::vector<uint64_t> placed = firstTwoHeroes(server);
    const std::vector<cs_hero> heroes = newKinds(server, 3);
    const cs_hero& away = heroes[0];
    const cs_hero& spent = heroes[1];
    const cs_hero& free = heroes[2];
    sendToASecondTeam(server, away.guid);
    spend(server, spent);
    logIn();

    toTheBaseCamp();
    tap("BtnEmbattle#0");
    formationSteps::waitForFormation(*this);
    // The index of the first zero in the line-up serves also as the number of the formation's box,
    // both for opening the picker and for reading the box afterwards.
    const int empty = static_cast<int>(std::ranges::find(placed, uint64_t{0}) - placed.begin());
    formationSteps::openPicker(*this, empty);
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(away.id))) << "he stands in the second team";
    EXPECT_FALSE(isShown(forceGuide::getName_HeroSelect_Hero(spent.id))) << "he has no health left";
    tap(forceGuide::getName_HeroSelect_Hero(free.id));
    waitUntil([&] { return Battle_Embattle::inst()->getBoxInfo(true, empty)->hero() != nullptr; }, "the chosen hero");
    EXPECT_EQ(Battle_Embattle::inst()->getBoxInfo(true, empty)->hero()->hero_guid(), free.guid);
}

TEST_F(HegemonyJourney, ATeamsFormationTakesBackAHeroTakenOffBeforeItIsSaved) {
    joinWei(server);
    logIn();
    toTheBaseCamp();
    tap("BtnEmbattle#0");
    formationSteps::waitForFormation(*this);
    const int place = formationSteps::firstHeroPlace(true);
    const HeroPtr hero = Battle_Embattle::inst()->getBoxInfo(true, place)->hero();
    formationSteps::openPicker(*this, place);
    tap("LeaveLegion");
    // The box must be seen empty before the picker is opened again; otherwise the final wait could
    // be met by the hero who had not yet left.
    waitUntil([&] { return Battle_Embattle::inst()->getBoxInfo(true, place)->hero() == nullptr; }, "the empty place");
    settle();
    formationSteps::openPicker(*this, place);
    tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
    waitUntil([&] { return Battle_Embattle::inst()->getBoxInfo(true, place)->hero() == hero; }, "the hero back");
}

TEST_F(HegemonyJourney, AWoundedTeamsHealthBarsShowWhatItHasLeftWhereverItIsShown) {
    joinWei(server);
    // Team 1 loses 40 percent of its health, so a full bar of 1.0 should stand at 0.6, both in the
    // camp and in the cell's window.
    localserver::wound(server.player(), 1, 40);
    logIn();
    const auto health = [this](const std::string& place) {
        return find(place + "/HeroInfoPanel/HPBar/HPProgress")->get<Image>().fillAmount();
    };
    toTheBaseCamp();
    EXPECT_NEAR(health("Place_0#0"), 0.6f, 0.01f);
    closeWindow();

    toAShuCell();
    EXPECT_NEAR(health("MineTeamLoader/HerosContainer/Place_0"), 0.6f, 0.01f);
    tap("MineTeamLoader/HerosContainer/Place_0");
    settle();
    EXPECT_FALSE(isShown("UI_HeroSelect")) << "a team chosen for an attack is not changed there";
}

TEST_F(HegemonyJourney, ARefusedLineUpSaveIsToldAndTheTeamStaysAsItWas) {
    joinWei(server);
    const std::vector<uint64_t> placed = firstTwoHeroes(server);
    logIn();
    const std::vector<HeroPtr> heroes = player().feature<HeroRoster>().heroStates().Values();
    const auto found = std::ranges::find_if(heroes, [&](const HeroPtr& hero) {
        return std::ranges::count(placed, hero->hero_guid()) == 0 && hero->isNormal() &&
               std::ranges::none_of(placed, [&](uint64_t guid) {
                   // An empty place has guid 0 and finds no hero, so it excludes nobody.
                   const HeroPtr other = player().feature<HeroRoster>().heroStates().GetValueOrDefault(guid);
                   return other && other->unique_id() == hero->unique_id();
               });
    });
    ASSERT_NE(found, heroes.end());
    toTheBaseCamp();
    // The refusal is set just before the tap that saves, and it names the request type, so it
    // meets this save and not another request.
    server.refuseNext(cs_request_type::hegemony_team_update_ba, cs_error::hegemony_season_not_open);
    tap("Place_2#0/EmptyPanel");
    waitFor("UI_HeroSelect");
    settle();
    tap(forceGuide::getName_HeroSelect_Hero((*found)->hero_id()));
    waitForText("No season of the war is open");
    // The newcomer was not added on the client ahead of the server's answer: the team still has
    // its two heroes.
    EXPECT_EQ(state().Teams().Item(1)->Heros().size(), 2u);
}

TEST_F(HegemonyJourney, TheCuresConfirmationsPriceTheCureInGrainAndItsFinishInDiamondsWithTheirIcons) {
    joinWei(server);
    localserver::wound(server.player(), 1, 40);
    localserver::grant(server.player(), {{E_g_reward_type::hegemony_res, 2, 5000}});
    logIn();
    toTheBaseCamp();
    const auto asked = [this] { return waitFor("NormalBox/Content").get<UIText>().text(); };
    tapText("Cure");
    // The price is read while the question is still open, before ButtonYes starts the cure and
    // changes the team's state.
    const uint32_t cereal = state().Teams().GetValueOrDefault(1)->CureNeedCereal();
    EXPECT_THAT(asked(), testing::HasSubstr(std::to_string(cereal) +
                                            RichTextUtil::GenerateCoinIconTag(E_g_res_type::hegemony_cereal)));
    tap("ButtonYes");
    settle();
    // The second half depends on this state, as only a cure under way can be finished for
    // diamonds.
    ASSERT_EQ(state().Teams().GetValueOrDefault(1)->CurrentState(), HegemonyTeam::State::cure);

    tapText("Finish cure");
    EXPECT_THAT(asked(), testing::HasSubstr(std::to_string(HegemonyTeam::CureFinishNeedDiamond()) +
                                            RichTextUtil::GenerateCoinIconTag(E_g_res_type::diamond)));
}

}  // namespace
}  // namespace legions
