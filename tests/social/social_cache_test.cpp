/*
 * Tests the chat cache kept on the device: how its files are framed and read, and what a player
 * finds again after a new login. Each contact has a history file of messages, and one further file
 * holds the recent contacts, all in a folder named by the player's id. The file format is tested
 * on byte strings alone; the journeys let the server's bots whisper, have the cache written, and
 * then look at the files or reconnect. Writing happens in the background, so a test must wait or
 * force it before it touches a file.
 */
#include "social/contacts/social_cache.h"

#include <cstdlib>

#include "base/system/files.h"
#include "core/config/client_settings.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/social/relations.h"
#include "localserver/world/bots.h"
#include "protocol/codec/streams.h"
#include "social/contacts/social_state.h"
#include "support/base/folders.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions {
namespace {

namespace fs = std::filesystem;
using Request = cs_request_type;

// Gives a message as it lies in the file: a length of two bytes, low byte first, and then the
// encoded message. The message must be short enough for that length, as the result is taken
// without a check.
std::string recordOf(const cs_chat_cast_msg& msg) {
    const Bytes record = *cacheRecord(codec::encode(msg));
    return {record.begin(), record.end()};
}

cs_chat_cast_msg whisperOf(std::string text) {
    return {.msg = {.content = std::move(text), .param = 1}, .sender = {.id = 2, .name = "Pine"}, .timestamp = 5};
}

TEST(SocialCacheFileTest, ADamagedRecordIsLeftOutAndTheRestOfTheFileStillRead) {
    const std::string first = recordOf(whisperOf("first"));
    const std::string second = recordOf(whisperOf("second"));
    // Its length says five and five bytes follow, so the frame is sound though the message inside
    // is not. The size is given because the text contains a zero byte, at which a plain literal
    // would end.
    const std::string shortRecord{"\x05\x00\x01\x02\x03\x04\x05", 7};
    // A record that cannot be decoded counts as damaged, but its length still leads to the next
    // one, so "second" is read and the whole file counts as framed. A stray byte, or a length of
    // 255 with one byte behind it, leads nowhere: reading ends there, with one damage counted.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> read;
        int damaged;
        // Where the last complete frame ends, and so where a file can be cut and appended to
        // again.
        std::size_t whole;
    } cases[] = {
        {"whole", first + second, {"first", "second"}, 0, first.size() + second.size()},
        {"a record too short for its message",
         first + shortRecord + second,
         {"first", "second"},
         1,
         first.size() + shortRecord.size() + second.size()},
        {"a stray byte at the end", first + second + "\x07", {"first", "second"}, 1, first.size() + second.size()},
        {"a length past the end", first + std::string("\xff\x00\x01", 3), {"first"}, 1, first.size()},
        {"empty", "", {}, 0, 0},
    };
    for (const auto& each : cases) {
        int damaged = 0;
        std::vector<std::string> read;
        for (const cs_chat_cast_msg& msg : readCacheRecords<cs_chat_cast_msg>(each.bytes, damaged))
            read.push_back(msg.msg.content);
        EXPECT_EQ(read, each.read) << each.name;
        EXPECT_EQ(damaged, each.damaged) << each.name;
        EXPECT_EQ(wholeRecordsLength(each.bytes), each.whole) << each.name;
    }
    // Two bytes count up to 65535, so 70000 bytes make no record at all, while 300 make one of
    // 302.
    EXPECT_FALSE(cacheRecord(Bytes(70000)).has_value());
    EXPECT_EQ(cacheRecord(Bytes(300))->size(), 302u);
}

// Starts each test from an account without chats or contacts, so that what the cache holds comes
// from the test itself.
class SocialCacheJourney : public Journey {
protected:
    SocialCacheJourney() {
        // A server where nobody has spoken yet, and a veteran who knows nobody.
        localserver::forgetWhatWasSaid(server.player());
        localserver::forgetContacts(server.player());
    }

    static SocialState& social() { return player().feature<SocialState>(); }
    static SocialCacheManager& cache() { return *social().CacheManager; }
    localserver::Player& stroller(int rank = 0) { return *server.world().bots()[rank]; }
    fs::path folder() { return SocialCacheManager::folderOf(server.player().id()); }
    // One file for each contact, so clearing one talk leaves the others alone.
    fs::path historyOf(uint32_t id) { return folder() / "MsgHistory" / (std::to_string(id) + ".cache"); }

    // Subscribes to the events for the tests, since this fixture is no Owner itself.
    Owner owner_;
};

TEST_F(SocialCacheJourney, WhispersAndTheRecentTalksOutliveARestartButRelationsComeFromTheServer) {
    logIn();
    localserver::Player& crane = stroller();
    localserver::whisper(crane, server.player(), "Remember me");
    settle();
    bool done = false;
    // Gives the contact a relation while the cache is writing, so that the saved state and the
    // server's can differ later.
    social().ShieldRole(crane.id(), [&](const Verdict&) { done = true; });
    waitUntil([&] { return done; });
    // The writer takes what is new once a second, on a worker.
    wait(1.5f);
    ASSERT_TRUE(fs::exists(historyOf(crane.id())));
    ASSERT_TRUE(fs::exists(folder() / "recents.cache"));

    // Lifted elsewhere: the device must not bring the shield back.
    std::erase_if(server.player().state.relations, [](const cs_related_player&) { return true; });
    reconnect();
    // The contact comes back from the device, but his relations are those the server sends, which
    // are none by now.
    ASSERT_TRUE(social().RecentRoles.Contains(crane.id()));
    EXPECT_FALSE(social().HasRelation(crane.id(), cs_relation::shielded));
    const auto* talk = cache().GetCacheMsgs(crane.id());
    ASSERT_NE(talk, nullptr);
    ASSERT_EQ(talk->size(), 1u);
    EXPECT_EQ(talk->front()->Content(), "Remember me");
    // A message read from the device has been seen before and must not light up as new.
    EXPECT_FALSE(talk->front()->IsNewMsg);
}

/// The game killed in the middle of an append leaves a cut record at the end of the history; what comes after it must
/// not be lost behind it.
TEST_F(SocialCacheJourney, AHistoryCutMidRecordIsSetBackAndWhatComesAfterIsKept) {
    logIn();
    localserver::Player& crane = stroller();
    localserver::whisper(crane, server.player(), "first");
    localserver::whisper(crane, server.player(), "second");
    settle();
    // Writes at once instead of at the next second, so that the size measured below is that of a
    // complete file.
    cache().CacheToLocalImmediate();
    const fs::path history = historyOf(crane.id());
    const std::uintmax_t whole = fs::file_size(history);
    std::string third = recordOf({.msg = {.content = "third, cut", .param = server.player().id()},
                                  .sender = crane.state.player_info,
                                  .timestamp = 9});
    // Half the record keeps the length in front, which now promises more bytes than follow.
    third.resize(third.size() / 2);
    writeFile(history, *readFile(history) + third);

    reconnect();
    EXPECT_EQ(fs::file_size(history), whole) << "set back before anything is appended";
    // Appended straight behind the cut record, this message would be swallowed as its missing
    // bytes. That is why the file has to be set back first.
    localserver::whisper(crane, server.player(), "fourth");
    settle();
    cache().CacheToLocalImmediate();
    reconnect();
    std::vector<std::string> kept;
    for (const auto& msg : *cache().GetCacheMsgs(crane.id())) kept.push_back(msg->Content());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "fourth"}));
    int damaged = 0;
    // The file is read directly as well, as the client's list alone would not show damage that it
    // had skipped.
    EXPECT_EQ(readCacheRecords<cs_chat_cast_msg>(*readFile(history), damaged).size(), 3u);
    EXPECT_EQ(damaged, 0);
}

TEST_F(SocialCacheJourney, ARecentContactOfDamagedLooksIsLeftOutAndTheOthersKept) {
    const cs_player_id good = stroller().state.player_info;
    // Each copy gets an id of its own and one spoiled field, so a contact that slips through tells
    // which check failed.
    cs_player_id noLevel = good, noName = good, noRole = good;
    noLevel.id = 7'000'001;
    noLevel.level = 0;
    noName.id = 7'000'002;
    noName.name.clear();
    noRole.id = 7'000'003;
    noRole.role_id = 250;
    std::string file;
    for (const cs_player_id& contact : {good, noLevel, noName, noRole}) {
        const Bytes bytes = *cacheRecord(codec::encode(cs_related_player{.player_info = contact}));
        file += std::string(bytes.begin(), bytes.end());
    }
    // Put in place before the login, which is when the client reads it.
    writeFile(folder() / "recents.cache", file);
    logIn();
    EXPECT_TRUE(social().RecentRoles.Contains(good.id));
    for (const uint32_t damaged : {7'000'001u, 7'000'002u, 7'000'003u}) {
        EXPECT_FALSE(social().RecentRoles.Contains(damaged)) << damaged;
    }
}

TEST_F(SocialCacheJourney, AHistoryKeepsItsLastMessagesAndClearingItDeletesItsFile) {
    startManager();
    // A limit of three against the five whispers below makes the trimming visible.
    g_global_var_k.put({.id = idOf(E_g_global_var::social_whisper_MaxCacheCount_perRole), .val_int = 3});
    logIn();
    localserver::Player& pine = stroller(1);
    for (int index = 0; index < 5; ++index)
        localserver::whisper(pine, server.player(), "line " + std::to_string(index));
    settle();
    const auto* talk = cache().GetCacheMsgs(pine.id());
    ASSERT_EQ(talk->size(), 3u);
    EXPECT_EQ(talk->front()->Content(), "line 2");
    cache().CacheToLocalImmediate();
    int damaged = 0;
    // The limit trims the talk in memory; at this point the file still holds all five messages.
    EXPECT_EQ(readCacheRecords<cs_chat_cast_msg>(*readFile(historyOf(pine.id())), damaged).size(), 5u);

    int cleared = 0;
    cache().OnWhisperCacheCleared.subscribe(&owner_, [&](const SocialRole&) { ++cleared; });
    cache().ClearWhisperCache(*social().roleOf(pine.id()));
    EXPECT_FALSE(fs::exists(historyOf(pine.id())));
    EXPECT_EQ(cache().GetCacheMsgs(pine.id()), nullptr);
    // The history is gone by now, so this call finds nothing to clear and raises no event: the
    // count stays at one.
    cache().ClearWhisperCache(*social().roleOf(pine.id()));
    EXPECT_EQ(cleared, 1);
}

TEST_F(SocialCacheJourney, AnEmptiedRecentListDeletesItsFileAndAnOldLoginsWriterIsDoneBeforeTheNext) {
    logIn();
    for (int rank = 0; rank < 3; ++rank) localserver::whisper(stroller(rank), server.player(), "hi");
    settle();
    wait(1.5f);
    int damaged = 0;
    EXPECT_EQ(readCacheRecords<cs_related_player>(*readFile(folder() / "recents.cache"), damaged).size(), 3u);

    // No wait follows, so these removals may still be unwritten when the client reconnects. The
    // count of one then shows that the old cache finished its file before the new one read it.
    for (int rank = 0; rank < 2; ++rank)
        social().RemoveRoleFromRecent(social().roleOf(stroller(rank).id()), true, true);
    // A relogin replaces the cache at once: the old one writes what it still held before the new one reads.
    reconnect();
    EXPECT_EQ(social().RecentRoles.Count(), 1);
    social().RemoveRoleFromRecent(social().roleOf(stroller(2).id()), true, true);
    wait(1.5f);
    // An empty list is kept as no file, not as an empty one.
    EXPECT_FALSE(fs::exists(folder() / "recents.cache"));
}

TEST_F(SocialCacheJourney, ClearingTheRecentTalksClearsEachHistoryButKeepsTheFollowed) {
    logIn();
    for (int rank = 0; rank < 3; ++rank) localserver::whisper(stroller(rank), server.player(), "hi");
    bool done = false;
    social().FollowRole(stroller(0).id(), [&](const Verdict&) { done = true; });
    waitUntil([&] { return done; });
    // Makes sure that the files exist, so that their absence at the end can only come from the
    // removal.
    cache().CacheToLocalImmediate();
    int removed = 0;
    social().OnRecentRoleRemove.subscribe(&owner_, [&](const SocialState::RolePtr&) { ++removed; });
    social().RemoveAllRecent();
    // The followed player leaves the recent list like the others and is reported too; what he
    // keeps is his role, because the follow still needs it.
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(social().RecentRoles.Count(), 0);
    EXPECT_NE(social().roleOf(stroller(0).id()), nullptr);
    EXPECT_EQ(social().roleOf(stroller(1).id()), nullptr);
    for (int rank = 0; rank < 3; ++rank) EXPECT_FALSE(fs::exists(historyOf(stroller(rank).id())));
    EXPECT_FALSE(fs::exists(folder() / "recents.cache"));
}

/// A client whose data folder is left unchosen, started from a folder of its own, as a test program or a script runs
/// it from the checkout.
class UnchosenDataFolder : public SocialCacheJourney {
protected:
    // The starting folder is saved before it is changed. The two temporary folders are declared
    // first and so already exist when the body uses them.
    UnchosenDataFolder() : startedIn_(fs::current_path()) {
        // Copied into a string, as the pointer from getenv may no longer be good once setenv has
        // run.
        if (const char* data = std::getenv("XDG_DATA_HOME")) usualBefore_ = data;
        setenv("XDG_DATA_HOME", usual.path().c_str(), 1);
        fs::current_path(started.path());
        ClientSettings::current().dataFolder.clear();
    }

    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time that folder is removed. A variable that was not set is unset again, which is not
    // the same as setting it to nothing.
    ~UnchosenDataFolder() override {
        fs::current_path(startedIn_);
        usualBefore_ ? setenv("XDG_DATA_HOME", usualBefore_->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    }

    TemporaryFolder started;
    TemporaryFolder usual;

private:
    fs::path startedIn_;
    std::optional<std::string> usualBefore_;
};

TEST_F(UnchosenDataFolder, TheChatCacheGoesToTheUsualDataFolderNeverToWhereTheClientStarted) {
    logIn();
    localserver::Player& crane = stroller();
    localserver::whisper(crane, server.player(), "Where do I go?");
    settle();
    wait(1.5f);
    // With no folder chosen, the cache belongs under XDG_DATA_HOME, in a folder named for the
    // game.
    const fs::path history = usual.path() / "legions/SocialCache" / std::to_string(server.player().id()) /
                             "MsgHistory" / (std::to_string(crane.id()) + ".cache");
    EXPECT_TRUE(fs::exists(history)) << history;
    // The iterator is read only if the check fails, and then there is an entry for it to name.
    EXPECT_TRUE(fs::is_empty(started.path())) << fs::directory_iterator(started.path())->path();
}

}  // namespace
}  // namespace legions
