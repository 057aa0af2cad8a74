// The mailbox: a personal, a global and an expired mail for every new player, and the day's news a little after the
// first login of each day, which the server remembers apart from the box. Attachments are given when collected; a mail
// with attachments left is not deleted by its player. The box is bounded: a mail is dropped a day after its end, and a
// mail that comes to a full box drops the oldest, an ended one first, then one with nothing left to collect.
#include "localserver/features/social/mail.h"

#include <algorithm>
#include <utility>

#include "localserver/feature.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint32_t kWeek = 7 * 86400;
constexpr uint32_t kLateMailDelay = 5;
constexpr uint16_t kSupplyChest = 201;
constexpr uint32_t kKeptAfterItsEnd = 86400;

/// What each mail still holds, to be given when it is collected.
struct Attachments {
    std::map<uint64_t, std::vector<Goods>> goods;
};

bool isGlobal(const cs_mail& mail) {
    return mail.global_mail_guid != 0;
}

uint64_t keyOf(const cs_mail& mail) {
    return isGlobal(mail) ? mail.global_mail_guid : mail.guid;
}

cs_mail& findMail(Player& player, uint64_t id, bool global) {
    auto& mails = player.state.mails.mails;
    const auto found =
        std::ranges::find_if(mails, [&](const cs_mail& mail) { return isGlobal(mail) == global && keyOf(mail) == id; });
    require(found != mails.end(), cs_error::COMMON_TIPS_invalid_request);
    return *found;
}

void pushUpdate(Player& player, const cs_mail& mail) {
    if (isGlobal(mail)) return player.push<Push::global_mail_update>(mail);
    player.push<Push::update_mail>(mail);
}

bool expired(const Player& player, const cs_mail& mail) {
    return player.now() >= mail.end_timer.ts + mail.end_timer.dur;
}

bool holdsGoods(Player& player, const cs_mail& mail) {
    const auto& held = player.data<Attachments>().goods;
    const auto found = held.find(keyOf(mail));
    return found != held.end() && !found->second.empty();
}

/// Takes the mail out of the box, with what it still holds, and tells the client.
void drop(Player& player, std::vector<cs_mail>::iterator mail) {
    const uint64_t key = keyOf(*mail);
    const bool global = isGlobal(*mail);
    player.data<Attachments>().goods.erase(key);
    player.state.mails.mails.erase(mail);
    if (global) return player.push<Push::global_mail_delete>({key});
    player.push<Push::delete_mail>({key});
}

/// Drops every mail that ended over a day ago: the client lists no mail past its end, and the day lets one that ends
/// while the box is open keep its row until the next login.
void dropTheLongEnded(Player& player) {
    auto& mails = player.state.mails.mails;
    for (auto mail = mails.begin(); mail != mails.end();) {
        const uint64_t ends = uint64_t{mail->end_timer.ts} + mail->end_timer.dur;
        if (player.now() < ends + kKeptAfterItsEnd) {
            ++mail;
            continue;
        }
        const auto at = mail - mails.begin();
        drop(player, mail);
        mail = mails.begin() + at;
    }
}

/// How much the player loses with the mail, least first: an ended one, whose goods can no longer be collected and
/// which the client no longer lists; one that holds nothing; one with goods to collect.
int worthOf(Player& player, const cs_mail& mail) {
    if (expired(player, mail)) return 0;
    return holdsGoods(player, mail) ? 2 : 1;
}

/// Leaves a place for one more mail: the oldest of those that are worth least goes.
void makeRoom(Player& player) {
    auto& mails = player.state.mails.mails;
    while (mails.size() >= kMailboxSize) {
        const auto first = std::ranges::min_element(
            mails, {}, [&](const cs_mail& mail) { return std::pair{worthOf(player, mail), mail.ts}; });
        drop(player, first);
    }
}

/// Adds a mail to the box, with a push while the player is online.
void deliver(Player& player, cs_mail mail, std::vector<Goods> goods) {
    dropTheLongEnded(player);
    makeRoom(player);
    mail.accessory = listed(goods);
    player.data<Attachments>().goods[keyOf(mail)] = std::move(goods);
    player.state.mails.mails.push_back(mail);
    if (isGlobal(mail)) return player.push<Push::new_global_mail>(mail);
    player.push<Push::new_mail>(mail);
}

cs_mail letter(Player& player, const std::string& key, uint32_t sentAgo, uint32_t lasts) {
    return {.guid = player.newGuid(),
            .addressor = "sysMail_addressor_system",
            .type = 1,
            .title = "sysMail_title_" + key,
            .content = "sysMail_content_" + key,
            .ts = player.now() - sentAgo,
            .is_loc = true,
            .end_timer = {.ts = player.now() - sentAgo, .dur = lasts}};
}

void seedMails(Player& player) {
    deliver(player, letter(player, "welcome", 3600, kWeek),
            {Goods::resource(E_g_res_type::diamond, 100), Goods::item(kSupplyChest, 1)});
    cs_mail notice = letter(player, "maintenance", 7200, kWeek);
    notice.global_mail_guid = player.newGuid();
    deliver(player, notice, {Goods::resource(E_g_res_type::money, 5000)});
    deliver(player, letter(player, "expired", kWeek + 3600, kWeek), {});
}

/// The day whose counters were current when the player was last sent the news. It is kept apart from the box, which
/// the player empties as he likes: a news collected and deleted has still come.
struct News {
    uint32_t sentOnDay = 0;
};

/// Sends today's news unless it has come today: once a day, however often the player logs in.
void sendTodaysNews(Player& player) {
    const uint32_t today = countersToday(player).timer.ts;
    if (std::exchange(player.data<News>().sentOnDay, today) == today) return;
    sendSystemMail(player, "news", {Goods::item(kSupplyChest, 2)});
}

void read(Player& player, uint64_t id, bool global) {
    cs_mail& mail = findMail(player, id, global);
    if (mail.read) return;
    mail.read = true;
    pushUpdate(player, mail);
}

/// Gives what the mail holds and marks it read, with its push; an empty one gives nothing.
cs_rewards collect(Player& player, cs_mail& mail) {
    auto& held = player.data<Attachments>().goods;
    const auto goods = held.extract(keyOf(mail));
    mail.read = true;
    mail.get_accessorys = true;
    mail.accessory = {};
    pushUpdate(player, mail);
    return goods.empty() ? cs_rewards{} : grant(player, goods.mapped());
}

cs_rewards collectOne(Player& player, uint64_t id, bool global) {
    cs_mail& mail = findMail(player, id, global);
    require(!expired(player, mail), cs_error::mail_timeout);
    require(player.data<Attachments>().goods.contains(keyOf(mail)), cs_error::COMMON_TIPS_invalid_request);
    return collect(player, mail);
}

cs_rewards collectAll(Player& player) {
    std::vector<Goods> given;
    for (cs_mail& mail : player.state.mails.mails) {
        const auto found = player.data<Attachments>().goods.find(keyOf(mail));
        if (found == player.data<Attachments>().goods.end() || found->second.empty() || expired(player, mail)) continue;
        given.insert(given.end(), found->second.begin(), found->second.end());
        player.data<Attachments>().goods.erase(found);
        mail.read = true;
        mail.get_accessorys = true;
        mail.accessory = {};
        pushUpdate(player, mail);
    }
    require(!given.empty(), cs_error::COMMON_TIPS_invalid_request);
    return grant(player, given);
}

void remove(Player& player, uint64_t id, bool global) {
    const cs_mail& mail = findMail(player, id, global);
    const auto held = player.data<Attachments>().goods.find(id);
    require(held == player.data<Attachments>().goods.end() || held->second.empty(),
            cs_error::COMMON_TIPS_invalid_request);
    std::erase_if(player.state.mails.mails, [&](const cs_mail& one) { return &one == &mail; });
    if (global) return player.push<Push::global_mail_delete>({id});
    player.push<Push::delete_mail>({id});
}

}  // namespace

void sendSystemMail(Player& player, const std::string& key, std::vector<Goods> goods,
                    std::vector<cs_mail_value> values) {
    cs_mail mail = letter(player, key, 0, kWeek);
    mail.values = std::move(values);
    deliver(player, std::move(mail), std::move(goods));
}

namespace {

const Feature mail("mail", [](Feature& feature) {
    feature.seed(seedMails);
    feature.beforeLogin(dropTheLongEnded);
    feature.afterLogin([](Player& player) { player.after(kLateMailDelay, sendTodaysNews); });
    feature.serve<Request::read_mail>([](Player& player, const cs_ulong& id) { read(player, id.ul, false); });
    feature.serve<Request::read_global_mail>([](Player& player, const cs_ulong& id) { read(player, id.ul, true); });
    feature.serve<Request::get_all_mail_accessory>(
        [](Player& player, const cs_ulong& id) { return collectOne(player, id.ul, false); });
    feature.serve<Request::get_global_accessories>(
        [](Player& player, const cs_ulong& id) { return collectOne(player, id.ul, true); });
    feature.serve<Request::get_all_mail>(collectAll);
    feature.serve<Request::delete_mail>([](Player& player, const cs_ulong& id) { remove(player, id.ul, false); });
    feature.serve<Request::delete_global_mail>([](Player& player, const cs_ulong& id) { remove(player, id.ul, true); });
});

}  // namespace
}  // namespace legions::localserver
