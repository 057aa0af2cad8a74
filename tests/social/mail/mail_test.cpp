/*
 * Works the mailbox window by taps and checks both what the screen shows and what the server was
 * asked. Each test logs in and opens the window from the mail button; the seeded account supplies
 * the mails, unless a test alters them on the server before the login. A further mail comes a few
 * seconds after the login, so tests either finish with the rows before it or wait six seconds to
 * have it counted. Mails with attachments must be collected before they can be deleted.
 */
#include "player/items/items.h"
#include "player/player_targets.h"
#include "social/mail/mails.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;

// The item that the welcome mail carries; it is counted before and after a collection.
constexpr uint16_t kSupplyChest = 201;

class MailWindowJourney : public Journey {
protected:
    void openTheMailbox() {
        logIn();
        tap("mailButton");
        waitFor("UI_Social");
        settle();
    }

    /// One tap, without the pause that `dismissLoot` leaves for a hero's page: the Council's mail comes five seconds
    /// after the login, and a deleted row must not be counted against it.
    void dismissTheOnePageOfLoot() {
        tap(forceGuide::getName_Loot_OKBtn());
        waitUntilGone("UI_Loot");
        settle();
    }

    static Mails& mails() { return player().feature<Mails>(); }
    // Counts the rows on screen, which can be fewer than the mails held: an expired mail gets no
    // row.
    int rows() const { return static_cast<int>(findAll("UI_Social/mailItem").size()); }
};

TEST_F(MailWindowJourney, TheNewestMailIsReadCollectedAndDeleted) {
    openTheMailbox();
    // The expired mail is left out; the newest is on top and shown, and is read by showing it.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(textOf("MailPanel/title"), "Welcome, commander");
    // Three mails are unread after the login, the expired one included, so reading the newest
    // leaves two.
    waitUntil([] { return mails().countUnreadMail() == 2; }, "the read mark");
    EXPECT_EQ(server.requestCount(Request::read_mail), 1);
    // While attachments wait, the mail offers to collect and not to delete; after the collection
    // the two buttons change places.
    EXPECT_FALSE(isShown("MailPanel/delBtn"));

    const uint32_t chests = player().feature<Items>().count(kSupplyChest);
    tap("MailPanel/getBtn");
    waitFor("UI_Loot");
    dismissTheOnePageOfLoot();
    EXPECT_EQ(player().feature<Items>().count(kSupplyChest), chests + 1);
    EXPECT_FALSE(isShown("MailPanel/getBtn"));

    tap("MailPanel/delBtn");
    waitForText("Delete this mail?");
    tapText("Yes");
    waitUntil([&] { return rows() == 1; }, "the row to go");
    // The selection moves to the mail that remains, a global one.
    EXPECT_EQ(textOf("MailPanel/title"), "A word to every commander");
    // A global mail is marked through a request of its own, so the personal count above would not
    // show it.
    waitUntil([&] { return server.requestCount(Request::read_global_mail) == 1; }, "the global mail's read mark");
}

TEST_F(MailWindowJourney, ANewMailGoesOnTopWithoutTakingTheSelectionAndCollectAllEmptiesEveryRow) {
    openTheMailbox();
    // Long enough for the mail that comes five seconds after the login: two rows become three.
    wait(6);
    settle();
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(textOf("MailPanel/title"), "Welcome, commander");

    tapText("Collect all");
    waitFor("UI_Loot");
    dismissTheOnePageOfLoot();
    EXPECT_EQ(mails().canGetAllAccessory(), Mails::E_CanGetAllAccessory::NotHaveAccessory);
    // The marker of waiting goods has to vanish from each row, not just from the mail on show.
    for (Node* package : findAll("UI_Social/mailItem/package")) EXPECT_FALSE(package->activeSelf());
    EXPECT_TRUE(isShown("MailPanel/delBtn"));

    // With nothing left, the client answers by itself, so this count must stand still over the
    // second tap.
    const int asked = server.requestCount(Request::get_all_mail);
    tapText("Collect all");
    waitForText("There is nothing to collect.");
    EXPECT_EQ(server.requestCount(Request::get_all_mail), asked);
}

TEST_F(MailWindowJourney, TheDaysNewsCollectedAndDeletedComesNoMoreThatDay) {
    openTheMailbox();
    wait(6);
    settle();
    ASSERT_EQ(rows(), 3);
    // Collecting comes first because a mail with attachments has no delete button, and the loop
    // below would find nothing to tap.
    tapText("Collect all");
    waitFor("UI_Loot");
    dismissTheOnePageOfLoot();
    while (rows() > 0) {
        // Taken before the tap, so that each pass waits for exactly one row to go. The next mail
        // is selected by then and can be deleted in turn.
        const int before = rows();
        tap("MailPanel/delBtn");
        waitForText("Delete this mail?");
        tapText("Yes");
        waitUntil([&] { return rows() == before - 1; }, "the row to go");
    }
    waitForText("No mail.");
    closeWindow();
    // Taken after the collection, so that any chest more at the end would be a second helping of
    // the news.
    const uint32_t chests = player().feature<Items>().count(kSupplyChest);

    // Logged in anew the same day, the box stays empty: the news of the day has come.
    server.disconnect();
    reconnectByTheBox();
    // The same wait that brought the news after the first login; this time it has to bring
    // nothing.
    wait(6);
    settle();
    tap("mailButton");
    waitFor("UI_Social");
    settle();
    EXPECT_TRUE(showsText("No mail."));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(player().feature<Items>().count(kSupplyChest), chests);
}

TEST_F(MailWindowJourney, APlayersNameInAMailIsShownAsItStands) {
    // The newest mail, from a player and naming another: neither name is a key, a marker or markup.
    cs_mail letter = server.player().state.mails.mails.front();
    // A new id keeps the letter apart from the mail it was copied from, and the later time puts it
    // on top, where it is shown at once.
    letter.guid += 100;
    letter.ts += 60;
    letter.addressor = "<b>Bold</b> [C]";
    letter.content = "sysMail_content_hegemonyDieOut";
    // The flag parts a literal from a key: the first value is shown as written, tags included, and
    // the second is looked up and reads "The Usurper".
    letter.values = {{false, "<i>Wei</i> [N]"}, {true, "first_battle_def_player_name"}};
    server.player().state.mails.mails.push_back(letter);
    openTheMailbox();
    EXPECT_EQ(textOf("MailPanel/sender"), "<b>Bold</b> [C]");
    EXPECT_TRUE(showsText("<i>Wei</i> [N] has lost its last city to The Usurper"));
}

TEST_F(MailWindowJourney, AnEmptyMailboxSaysSoAndARefusedCollectIsToldAndLowersTheWaitingScreen) {
    server.player().state.mails.mails.clear();
    openTheMailbox();
    EXPECT_TRUE(showsText("No mail."));
    EXPECT_FALSE(isShown("MailPanel/bodyPanel"));
    closeWindow();

    server.player().state.mails.mails.clear();
    wait(6);
    // Set before the tap, because it applies to the next request of this kind.
    server.refuseNext(Request::get_all_mail_accessory, cs_error::mail_timeout);
    tap("mailButton");
    waitFor("UI_Social");
    settle();
    tap("MailPanel/getBtn");
    waitForText("This mail has expired.");
    // A refusal has to lower the waiting screen just as a success does; the goods were not given,
    // so the button stays.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    EXPECT_FALSE(isShown("UI_Loot"));
    EXPECT_TRUE(isShown("MailPanel/getBtn"));
}

TEST_F(MailWindowJourney, TheMailButtonsDotLastsWhileAMailIsUnreadOrHoldsAttachments) {
    cs_player_state& account = server.player().state;
    // Only the expired mail is kept. It has no attachments, so being unread is the one thing that
    // can light the dot.
    std::erase_if(account.mails.mails, [](const cs_mail& mail) { return mail.title != "sysMail_title_expired"; });
    // Thirty days, or 2,592,000 seconds, bring the expired mail back to life so that it gets a row
    // and can be read.
    account.mails.mails.front().end_timer.dur = 30 * 86400;
    logIn();
    const auto dotShown = [this] { return isShown("mailButton/HintIcon"); };
    waitUntil(dotShown, "the dot");

    tap("mailButton");
    waitFor("UI_Social");
    waitUntil([] { return mails().countUnreadMail() == 0; }, "the read mark");
    closeWindow();
    waitUntil([&] { return !dotShown(); }, "the dot to go");

    // The window is closed here, so the new mail stays unread and lights the dot again.
    wait(6);
    waitUntil(dotShown, "the dot of the new mail");
}

}  // namespace
}  // namespace legions
