/*
 * Plays the alliance's daily tasks from the board: taking, handing in, answering, giving up and
 * opening a round's box. The held task lives in the server's membership record, which tests write
 * directly, either before logIn() or followed by pushMemberUpdate(), so that the client sees it.
 * The fixture's helpers read server records and on-screen text, which lets a test compare the two
 * sides. Refusals are also judged by request counts, which show that the client stopped before
 * sending. A parameterised suite then follows the way to each kind of task.
 */
#include <map>
#include <set>

#include "alliance/economy/alliance_tasks.h"
#include "alliance/state/alliance_member.h"
#include "core/text/string_util.h"
#include "economy_journey.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "player/functions/func_util.h"
#include "player/player_targets.h"
#include "support/game/go_ways.h"
#include "support/game/switched_off.h"
#include "town/room/room.h"

namespace legions {
namespace {

using TaskType = E_g_alliance_task_type;

// Stands as the taskValue where a test seeds a goods task instead of taking one from the board, so
// the asked goods are known beforehand.
constexpr uint16_t kAskedGoods = 113;

/// The veteran works on the alliance's tasks from its board, opened by its function.
class TaskJourney : public EconomyJourney {
protected:
    void openBoard() {
        FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_task);
        waitFor("UI_AllianceTask");
        settle();
    }

    // Returns the server's live record, so tests can write through it. Nothing is pushed by such a
    // write: the client learns of it at login or from a pushed member update. The veteran must be
    // a member, since the result is dereferenced.
    localserver::AllianceMembership& own() { return *served().membership(veteran().id()); }

    // Sets the count rather than adding to it: entries with this id are erased first, so no
    // duplicates build up, and a count of 0 leaves no entry at all. It pushes nothing to the
    // client.
    void holdGoods(uint16_t id, uint32_t count) {
        std::erase_if(veteran().state.items, [&](const cs_item& item) { return item.id == id; });
        if (count > 0) veteran().state.items.push_back({id, count});
    }

    /// Every item that a goods task of the first round may ask for is held, or none is.
    void holdTheAskedGoods(uint32_t count) {
        for (const g_alliance_task_item* row : g_alliance_task_item_k.rowsOf(1)) holdGoods(row->item_id, count);
    }

    static Room& room() { return *Room::inst(); }

    /// The row of the question on the screen.
    const g_alliance_task_question& shownQuestion() {
        // The table row holds a text key while the label shows the translated text, so each key is
        // translated before comparing. A question found in no row throws, so callers can use the
        // reference without a check.
        const std::string shown = textOf("m_QuestionTxt");
        for (const g_alliance_task_question& row : g_alliance_task_question_k)
            if (StringUtil::ToLocal(row.question) == shown) return row;
        throw std::runtime_error("no question reads " + shown);
    }

    /// The name of the answer that is right, or of one that is wrong.
    std::string answerOf(const g_alliance_task_question& row, bool right) {
        const std::string* answers[] = {&row.answer0, &row.answer1, &row.answer2, &row.answer3};
        for (int index = 0; index < 4; ++index) {
            // Both sides are booleans, so one comparison serves both wishes. With answers "A", "B"
            // and two empty ones and "A" as the right one, right = true gives answer_0 and right =
            // false gives answer_1. Empty slots are skipped because they would otherwise pass for
            // wrong answers.
            if (!answers[index]->empty() && (*answers[index] == row.right) == right)
                return "answer_" + std::to_string(index);
        }
        throw std::runtime_error("no such answer");
    }

    // A kind without a record yet counts as 0, so it can be asked before the first task of that
    // kind is finished.
    uint16_t times(TaskType kind) {
        for (const cs_alliance_task& task : localserver::economyOf(served()).tasks)
            if (task.task_id == static_cast<uint8_t>(kind)) return task.times;
        return 0;
    }
};

TEST_F(TaskJourney, AGoodsTaskOpensItsHandInWhichWaitsForTheItemAndPays) {
    // Which item the task will ask for is not known yet, so all candidates of round 1 are removed;
    // the hand-in then starts at 0/1 whichever is asked.
    holdTheAskedGoods(0);
    logIn();
    openBoard();
    EXPECT_EQ(textOf("m_AcountDesc"), "Round 1: each task 3 times");
    EXPECT_TRUE(showsText("Tasks left today: 5/5"));
    tap("task_item/m_GetTaskBtn");
    waitFor("UI_AllianceTask_HandUp");
    settle();
    // The asked item is read from the server's record, since it is settled only when the task is
    // taken.
    const auto asked = static_cast<uint16_t>(own().taskValue);
    EXPECT_TRUE(showsText("You hold 0/1")) << "the count is red without the item";
    tapSwitchedOff(*this, "m_HandUpBtn");
    EXPECT_EQ(server.requestCount(Req::alliance_task_finish), 0);

    // Granted while the hand-in is open: the wait for "1/1" shows that the open window follows the
    // change without being reopened.
    localserver::grant(veteran(), {localserver::Goods::item(asked, 1)});
    waitForText("You hold 1/1");
    const int32_t funds = served().info.funds;
    tap("m_HandUpBtn");
    wait(1.5f);  // the loot's cells come one after another
    const std::vector<std::string> loot = visibleTexts(waitFor("UI_Loot"));
    EXPECT_TRUE(std::ranges::find(loot, "Alliance Funds") != loot.end()) << "the pay shows the funds it brings";
    dismissLoot();
    EXPECT_FALSE(isShown("UI_AllianceTask_HandUp"));
    EXPECT_EQ(own().taskType, 0);
    EXPECT_EQ(times(TaskType::item), 1);
    // The funds must grow by exactly the base amount, which is read from the table so that a new
    // value there needs no change here.
    EXPECT_EQ(served().info.funds, funds + TableUtil::GetGlobalVarInt(E_g_global_var::alliance_task_reward_funds_base));
    EXPECT_EQ(textOf("task_item/m_ScheduleTxt"), "1/3");
    EXPECT_TRUE(isShown("task_item/m_GetTaskBtn")) << "the row offers a new task";
    EXPECT_TRUE(showsText("Tasks left today: 4/5"));
}

TEST_F(TaskJourney, ASearchWalksToThePersonWhoseRightAnswerPaysAndReopensTheBoard) {
    logIn();
    openBoard();
    tap("task_search_person/m_GetTaskBtn");
    waitUntilGone("UI_AllianceTask");
    const uint16_t person = alliance().mine()->taskTalkNPCID();
    ASSERT_NE(person, 0);
    EXPECT_TRUE(room().isNpcExist(person));
    waitFor("UI_AllianceTask_QA");
    settle();

    // The wrong answer has to come first, because the right one finishes the task. A wrong one
    // sends nothing and leads to another question, which is why shownQuestion() is read again
    // before the second answer.
    tap(answerOf(shownQuestion(), false));
    EXPECT_TRUE(isShown("m_NImg"));
    // The two waits look at both sides of the pause: after about one second the mask is still up,
    // after about two and a half it is gone.
    wait(1);
    EXPECT_TRUE(isShown("m_Mask")) << "the other answers wait while the mark shows";
    wait(1.5f);
    EXPECT_FALSE(isShown("m_Mask")) << "another question is drawn";
    EXPECT_EQ(server.requestCount(Req::alliance_task_finish), 0);

    tap(answerOf(shownQuestion(), true));
    dismissLoot();
    waitFor("UI_AllianceTask");
    EXPECT_EQ(times(TaskType::search_person), 1);
    EXPECT_FALSE(room().isNpcExist(person)) << "the person leaves once found";
    EXPECT_EQ(alliance().mine()->taskTalkNPCID(), 0);
}

TEST_F(TaskJourney, TheDaysLastTaskAndAHeldTaskRefuseBeforeAnyRequest) {
    // Four of five tasks are used, so the daily limit does not apply yet and the refusal can come
    // only from the held task.
    localserver::countersToday(veteran()).alliance_task_times = 4;
    own().taskType = static_cast<uint8_t>(TaskType::item);
    own().taskValue = kAskedGoods;
    logIn();
    openBoard();
    EXPECT_FALSE(isShown("task_item/m_GetTaskBtn"));
    EXPECT_TRUE(isShown("task_item/m_GiveUpBtn"));
    tap("task_equipment/m_GetTaskBtn");
    waitForText("You have a task already");
    EXPECT_EQ(server.requestCount(Req::alliance_task_receive), 0);
    tap("ButtonOK");

    tap("task_item/m_GiveUpBtn");
    waitFor("task_item/m_GetTaskBtn");
    // The held task is gone by now, so only the daily limit is left to refuse. Waiting for "0/5"
    // makes sure that the tap does not overtake the push.
    localserver::countersToday(veteran()).alliance_task_times = 5;
    localserver::pushCounters(veteran());
    waitForText("Tasks left today: 0/5");
    tap("task_equipment/m_GetTaskBtn");
    waitForText("You have taken all the tasks you may today.");
    EXPECT_EQ(server.requestCount(Req::alliance_task_receive), 0);
}

TEST_F(TaskJourney, WithNoTaskLeftTodayTheBoardSaysSoEvenToAMemberWhoHoldsOne) {
    // Both reasons to refuse hold at once here, the used-up day and the held task. The test fixes
    // their order: the daily limit is told, and the held task is not mentioned.
    localserver::countersToday(veteran()).alliance_task_times = 5;
    own().taskType = static_cast<uint8_t>(TaskType::item);
    own().taskValue = kAskedGoods;
    logIn();
    openBoard();
    tap("task_equipment/m_GetTaskBtn");
    waitForText("You have taken all the tasks you may today.");
    EXPECT_FALSE(showsText("You have a task already: finish it or give it up first."));
    EXPECT_EQ(server.requestCount(Req::alliance_task_receive), 0);
}

TEST_F(TaskJourney, ARefusedGiveUpKeepsThePersonInTown) {
    // Only the kind of task is seeded. The person is the client's own pick, so the id is read from
    // the client after login and not from the server.
    own().taskType = static_cast<uint8_t>(TaskType::search_person);
    logIn();
    const uint16_t person = alliance().mine()->taskTalkNPCID();
    ASSERT_NE(person, 0) << "the town stands the person of a task held at login";
    EXPECT_TRUE(room().isNpcExist(person));
    openBoard();
    // The refusal covers one request only: the first tap fails and must leave the same person
    // standing, and the second tap on the same button goes through and removes him.
    server.refuseNext(Req::alliance_task_giveUp, cs_error::alliance_battle_funds_not_enough);
    tap("task_search_person/m_GiveUpBtn");
    settle();
    EXPECT_TRUE(room().isNpcExist(person));
    EXPECT_EQ(alliance().mine()->taskTalkNPCID(), person);

    tap("task_search_person/m_GiveUpBtn");
    waitFor("task_search_person/m_GetTaskBtn");
    EXPECT_FALSE(room().isNpcExist(person));
}

TEST_F(TaskJourney, APassedRoundsBoxOpensOnceAndInDebtTheBoardStaysShut) {
    // Round 2 means that round 1 is passed, so box_1 can be claimed while box_2 stays locked.
    served().info.task_round = 2;
    logIn();
    openBoard();
    EXPECT_TRUE(isShown("box_1/m_OpenBox"));
    EXPECT_TRUE(isShown("box_2/m_LockMask"));
    const uint32_t tokens = player().getResourceValue(E_g_res_type::alliance_coin);
    tap("box_1");
    waitFor("UI_Reward_Box");
    tapText("Claim");
    dismissLoot();
    EXPECT_GT(player().getResourceValue(E_g_res_type::alliance_coin), tokens);
    EXPECT_TRUE(isShown("box_1/m_OpenedBox"));
    tap("box_2");
    waitFor("UI_Reward_Box");
    EXPECT_FALSE(isShown("UI_Reward_Box/" + forceGuide::getName_GuideBoxBtnBtn())) << "not earned: nothing to claim";
    pressBack();
    waitUntilGone("UI_Reward_Box");
    closeWindow();

    // The board is closed before the funds drop, because the debt is checked here at the opening
    // of the window.
    setFunds(-10);
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_task);
    waitForText("The alliance is in debt");
    EXPECT_FALSE(isShown("UI_AllianceTask"));
}

TEST_F(TaskJourney, EveryPersonAndEveryQuestionCanComeUpAndThePersonStaysUntilForgotten) {
    own().taskType = static_cast<uint8_t>(TaskType::search_person);
    logIn();
    AllianceMember& mine = *alliance().mine();
    std::set<uint16_t> people;
    // The draws are random, so their number must make a missed row very unlikely. With six equally
    // likely rows, for example, a given row stays out of 60 draws with a chance of (5/6)^60, about
    // 2 in 100,000. Much larger tables would need more draws.
    for (int draw = 0; draw < 60; ++draw) {
        const uint16_t person = mine.CheckAndCreateTaskNPC();
        EXPECT_EQ(mine.CheckAndCreateTaskNPC(), person) << "the same person until he is forgotten";
        people.insert(person);
        // Without this the next pass would get the same person again, and the set would never grow
        // beyond one.
        mine.ClearTaskTalkNpc();
    }
    EXPECT_EQ(people.size(), rowsOf(g_alliance_task_talk_k)) << "the last row too";

    std::set<uint16_t> asked;
    // A question is drawn at each opening, so the window is closed and opened again on every pass.
    for (int draw = 0; draw < 60; ++draw) {
        open("UI_AllianceTask_QA");
        settle();
        asked.insert(shownQuestion().id);
        closeWindow();
    }
    EXPECT_EQ(asked.size(), rowsOf(g_alliance_task_question_k));

    // The kind is changed on the server and must be pushed before the client is asked; 0 is the
    // answer for a task that needs no person.
    own().taskType = static_cast<uint8_t>(TaskType::item);
    localserver::pushMemberUpdate(server.world(), served(), veteran().id());
    settle();
    EXPECT_EQ(mine.CheckAndCreateTaskNPC(), 0) << "a goods task sends to no one";
}

TEST_F(TaskJourney, WhenTheBotsPassTheRoundItsBoxOpensOnTheOpenBoard) {
    logIn();
    openBoard();
    EXPECT_TRUE(isShown("box_1/m_LockMask"));
    // One second more than the 600 of a ten-minute task, so the check does not rest on the exact
    // moment of its end. The board stays open meanwhile, so it has to redraw itself.
    server.world().advance(601);  // the bots' tasks of ten minutes
    settle();
    EXPECT_GT(alliance().part<AllianceTasks>().task_round(), 1);
    EXPECT_NE(textOf("m_AcountDesc"), "Round 1: each task 3 times");
    EXPECT_TRUE(isShown("box_1/m_OpenBox"));
    EXPECT_FALSE(isShown("box_1/m_LockMask"));
}

TEST_F(TaskJourney, TheHandInLeadsToWhereTheGoodsAreFoundButOffersNoWayToUntracedGear) {
    own().taskType = static_cast<uint8_t>(TaskType::item);
    own().taskValue = kAskedGoods;
    logIn();
    open("UI_AllianceTask_HandUp");
    tap("m_SourceBtn");
    waitFor("UI_SourceTrace");
    // The first call closes the source window and the second the hand-in, so the hand-in is opened
    // afresh for the other kind of task.
    closeWindow();
    closeWindow();

    own().taskType = static_cast<uint8_t>(TaskType::equipment);  // the same goods, which no gear window traces
    localserver::pushMemberUpdate(server.world(), served(), veteran().id());
    settle();
    open("UI_AllianceTask_HandUp");
    settle();
    EXPECT_FALSE(isShown("m_SourceBtn"));
}

/// The treasure whose fragment the item is, and the fragment's place among its own.
const g_hero_magic_weapon_piece& fragmentOf(uint16_t item) {
    for (const g_hero_magic_weapon_piece& row : g_hero_magic_weapon_piece_k)
        if (row.piece_item_id == item) return row;
    throw std::runtime_error(fmt::format("item {} is no treasure's fragment", item));
}

// Every piece that a gear task of the sample asks for is shown, to a player who has none, by a window that the
// hand-in's Where to Find leads to: the treasure raid lists the fragment's treasure, and the fragment among its own.
TEST_F(TaskJourney, AGearTasksPieceIsFoundThroughItsWhereToFind) {
    logIn();
    openBoard();
    tap("task_equipment/m_GetTaskBtn");
    waitFor("UI_AllianceTask_HandUp");
    // Starts with the piece that the server really asked for and adds those of the table. Being a
    // set, it walks a piece named twice only once.
    std::set<uint16_t> pieces{static_cast<uint16_t>(own().taskValue)};
    for (const g_alliance_task_hero& row : g_alliance_task_hero_k) pieces.insert(row.item_id);
    for (const uint16_t piece : pieces) {
        SCOPED_TRACE(StringUtil::ToLocal(g_item_k.at(piece).name));
        holdGoods(piece, 0);
        own().taskValue = piece;
        localserver::pushMemberUpdate(server.world(), served(), veteran().id());
        // Closing everything gives each piece the same start; otherwise windows left from the
        // piece before could answer the waits below.
        UIWindowMgr::closeAll();
        settle();
        open("UI_AllianceTask_HandUp");
        settle();
        tap("m_SourceBtn");
        waitFor("UI_SourceTrace");
        settle();
        tapText(StringUtil::ToLocal("ui_trace_source_rob"));
        waitFor("UI_Rob_Treasure");
        settle();
        const g_hero_magic_weapon_piece& fragment = fragmentOf(piece);
        tapText(StringUtil::ToLocal(g_hero_magic_weapon_k.at(fragment.weapon_id).name));
        settle();
        Node& cells = *find("m_Piece_3/m_Pieces");
        // The fragment's index counts from 1 and the children from 0, so index 3 taps
        // children()[2].
        tap(*cells.children()[fragment.index - 1]->findDescendant("m_Item"));
        waitForText(StringUtil::ToLocal(g_item_k.at(piece).name));
        tap("TipsBlockPanel");
    }
}

/// Where each kind of task is done: a search with the person found in the town, goods at the hand-in.
const std::map<TaskType, GoWay> kWays = {
    {TaskType::search_person, toWindow("UI_AllianceTask_QA")},
    {TaskType::equipment, toWindow("UI_AllianceTask_HandUp")},
    {TaskType::item, toWindow("UI_AllianceTask_HandUp")},
};

class AllianceTaskWays : public TaskJourney, public testing::WithParamInterface<TaskType> {};

// A task taken goes there at once, and the Go of the held task goes there again.
TEST_P(AllianceTaskWays, TheGoOfEachKindLeadsWhereTheTaskIsDone) {
    const GoWay& way = wayOf(kWays, GetParam());
    // Builds the board row's node name from the enumerator, so TaskType::item gives "task_item".
    // Renaming either side alone breaks the taps below.
    const std::string row = "task_" + enumName(GetParam());
    logIn();
    openBoard();
    tap(row + "/m_GetTaskBtn");
    followTheGo(*this, way);
    // Clears the window reached by the first trip, so that the second arrival cannot be mistaken
    // for it.
    UIWindowMgr::closeAll();
    settle();
    openBoard();
    tap(row + "/m_GoToBtn");
    followTheGo(*this, way);
}

// Names each case after its enumerator instead of a running number, so a failure tells the kind of
// task at once.
INSTANTIATE_TEST_SUITE_P(Every, AllianceTaskWays, testing::ValuesIn(enumValues<TaskType>()),
                         [](const auto& info) { return enumName(info.param); });

TEST_F(TaskJourney, ALostAnswerLowersTheWaitingScreen) {
    logIn();
    openBoard();
    // The tap is passed as a callback, so that loseTheAnswer() decides when the request goes out.
    loseTheAnswer(Req::alliance_task_receive, [&] { tap("task_item/m_GetTaskBtn"); });
}

}  // namespace
}  // namespace legions
