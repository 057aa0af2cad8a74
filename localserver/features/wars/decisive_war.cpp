// The decisive war of the whole world: its campaigns, each with two camps that contend over three battle fields.
// Every player is told the campaigns at login and asks for one's camps and fields when he opens it; whoever has looked
// hears the fields' figures and the war's messages from then on, until he logs out.

#include "localserver/features/wars/decisive_war.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "base/math/rounding.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/season_pass.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;
using Error = cs_error;

/// The camp ranks' rows to a page.
constexpr size_t kRankPage = 20;
/// The lines of a field, and the lead that takes one.
constexpr int kLines = 3;
constexpr int64_t kLineLead = 20000;

// A negative table value becomes 0 here; cast directly, it would wrap to a huge count or duration.
uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

// The camps go in as the row orders them, and there are exactly two. takeLines depends on both: it
// skips a field without two camps and reads a positive lead as the first camp's.
cs_jueZhan_battlefield newField(const g_jueZhan& row, uint8_t fieldId) {
    cs_jueZhan_battlefield field{.id = fieldId, .state = cs_jueZhan_state::open};
    for (const uint8_t campId : {row.camp1_id, row.camp2_id}) field.camps_info.push_back({.camp_id = campId});
    return field;
}

cs_jueZhan campaignOf(const g_jueZhan& row) {
    cs_jueZhan campaign{.id = row.id};
    for (const uint8_t campId : {row.camp1_id, row.camp2_id}) campaign.camps.push_back({.id = campId});
    for (const uint8_t fieldId : {row.battlefield1_id, row.battlefield2_id, row.battlefield3_id}) {
        campaign.battlefields.push_back(newField(row, fieldId));
    }
    return campaign;
}

// Hands out the world's own campaign, not a copy, so a change made through the reference is what
// every later request sees. An unknown id fails the request.
cs_jueZhan& campaignOf(World& world, uint8_t id) {
    DecisiveWar& war = decisiveWarOf(world);
    const auto found = war.campaigns.find(id);
    require(found != war.campaigns.end());
    return found->second;
}

cs_jueZhan info(Player& player, const cs_uint8& id) {
    // The lookup comes before the player is noted as present, so asking for an unknown campaign
    // signs nobody up for the pushes. The answer is a copy, and it is given whether or not the war
    // is open.
    const cs_jueZhan campaign = campaignOf(player.world(), id.value);
    if (player.online()) decisiveWarOf(player.world()).present.insert(player.id());
    return campaign;
}

void join(Player& player, const cs_uint16_double& choice) {
    require(isWarOpen(player.world()));
    cs_jueZhan_player_info& part = partOf(player);
    // Camp 0 means that none has been chosen. The choice is made once; a second join fails here
    // and cannot raise join_num again.
    require(part.camp_id == 0);
    cs_jueZhan& campaign = campaignOf(player.world(), requireFits<uint8_t>(choice.value1));
    const auto camp = std::ranges::find(campaign.camps, choice.value2, &cs_jueZhan_camp::id);
    require(camp != campaign.camps.end());
    // Counted only after the war, the player's part, the campaign and the camp have all been
    // checked, so a refused join leaves no trace in the figures.
    ++camp->join_num;
    part.jueZhan_id = campaign.id;
    part.camp_id = camp->id;
    tellPart(player);
    tellMessage(player.world(), {.juezhanId = campaign.id,
                                 .type = static_cast<uint8_t>(E_g_jueZhan_msg::jueZhan_msg_join_camp),
                                 .player_id = player.state.player_info,
                                 .camp_id = camp->id,
                                 .ts = player.now()});
}

void battlefieldInfo(Player& player, const cs_uint8& fieldId) {
    const cs_jueZhan_player_info& part = partOf(player);
    // A campaign is enough here; the player needs neither a camp nor an open war to look at a
    // field. The field is sought in his own campaign, and the answer goes out as a push.
    require(part.jueZhan_id != 0);
    player.push<Push::jueZhan_battlefield_update>(
        {.jueZhanId = part.jueZhan_id, .battlefield = fieldOf(player.world(), part.jueZhan_id, fieldId.value)});
}

/// A provoker counts on the field he fights on.
void provoke(Player& player, bool provoked) {
    cs_jueZhan_player_info& part = requireCamp(player);
    // Asking for the state he already has fails, so repeated requests cannot move the field's
    // count twice.
    require(part.is_provoked != provoked);
    part.is_provoked = provoked;
    // Off the field only the flag changes; participate adds him to the count of the field he
    // enters later.
    if (part.battlefield_id != 0) {
        cs_jueZhan_battlefield& field = fieldOf(player.world(), part.jueZhan_id, part.battlefield_id);
        uint32_t& count = campOnField(field, part.camp_id).provoked_num;
        // The count is unsigned, so it stops at 0 instead of wrapping round.
        count = provoked ? count + 1 : (count == 0 ? 0 : count - 1);
        tellField(player.world(), part.jueZhan_id, field);
    }
    tellPart(player);
}

}  // namespace

// Draws an opponent among the bots that belong to another camp and have at least one hero in their
// offensive line-up. When there is none, the answer is an npc battle from the global table and
// carries no army.
cs_jueZhan_rival_info rivalFor(Player& player) {
    World& world = player.world();
    const uint8_t camp = partOf(player).camp_id;
    std::vector<Player*> rivals;
    for (Player* other : world.bots()) {
        const uint8_t otherCamp = other->state.jueZhan_info.camp_id;
        const cs_ba lineUp = offensiveLineUp(*other);
        const bool fields = std::ranges::any_of(lineUp.heros, [](uint64_t guid) { return guid != 0; });
        if (otherCamp != 0 && otherCamp != camp && fields) rivals.push_back(other);
    }
    Random& random = decisiveWarOf(world).random;
    if (rivals.empty()) {
        return {.type = cs_juezhan_rival_type::npc,
                .battle_id = static_cast<uint16_t>(globalOf(Var::jueZhan_battle_id))};
    }
    // The draw relies on the upper bound of range being exclusive: with three rivals it must yield
    // 0, 1 or 2.
    const Player& rival = *rivals[static_cast<size_t>(random.range(0, static_cast<int>(rivals.size())))];
    // The table value is a percentage. At 30 the rolls 0 to 29 give a mirror and 30 to 99 a
    // player; at 0 it is never a mirror, at 100 always. Only the type differs, as both carry the
    // same army and power.
    const bool mirror = random.range(0, 100) < static_cast<int>(globalOf(Var::jueZhan_match_mirror_probability));
    cs_battle_player_info army = armyOf(rival, offensiveLineUp(rival));
    army.player_id = rival.id();
    return {.type = mirror ? cs_juezhan_rival_type::mirror : cs_juezhan_rival_type::player,
            .player_info = std::move(army),
            .power = rival.state.player_info.power};
}

namespace {

// Puts the player on a field: checks, energy, his part, the field's counts, the pushes, and last
// the rival, which is stored with his fighting data and also returned.
cs_jueZhan_rival_info participate(Player& player, const cs_uint8_double& choice) {
    cs_jueZhan_player_info& part = requireCamp(player);
    require(!isFighting(player), Error::COMMON_TIPS_invalid_request);
    // The penalty set by retreat ends at the very moment ts + dur: one that starts at 1000 and
    // lasts 300 still refuses at 1299 and admits at 1300. A zeroed timer refuses nobody.
    require(player.now() >= part.punishment_timer.ts + part.punishment_timer.dur);
    // Rewards that wait must be claimed first, since the new part below replaces the list that
    // holds them.
    require(!part.is_rwds);
    const bool fully = choice.value2 != 0;
    cs_jueZhan_battlefield& field = fieldOf(player.world(), part.jueZhan_id, choice.value1);
    require(field.state != cs_jueZhan_state::close);
    // The energy goes only after the running battle, the penalty, the waiting rewards and the
    // field's state have been checked, so a refusal on those grounds costs nothing. The amount is
    // negated because it is spent.
    changeEnergy(player, E_g_energy_type::jueZhan,
                 -TableUtil::GetGlobalVarInt(fully ? Var::jueZhan_fully_battle_need_energy
                                                   : Var::jueZhan_participate_need_energy));
    part.battlefield_id = field.id;
    part.is_fully = fully;
    // Together with battlefield_id this timer is what isFighting reads, so both have to be set for
    // the player to count as fighting.
    part.battle_timer = player.timer(globalOf(Var::jueZhan_participate_max_dur));
    cs_jueZhan_battlefield_camp& camp = campOnField(field, part.camp_id);
    ++camp.join_num;
    // The flag may have been raised while he stood on no field, when provoke had no count to
    // change; it is made up for here.
    if (part.is_provoked) ++camp.provoked_num;
    tellField(player.world(), part.jueZhan_id, field);
    tellPart(player);
    DecisiveWarPart& fighting = fightingOf(player);
    // The whole record is replaced, so nothing of the previous part survives except the
    // generation, which goes up by one. A number remembered from an earlier part therefore no
    // longer matches the current one.
    fighting = {.generation = fighting.generation + 1, .rival = rivalFor(player)};
    return fighting.rival;
}

/// Leaving a field before the part is over keeps the player out of every field for a while.
void retreat(Player& player) {
    cs_jueZhan_player_info& part = requireCamp(player);
    require(part.battlefield_id != 0);
    cs_jueZhan_battlefield& field = fieldOf(player.world(), part.jueZhan_id, part.battlefield_id);
    cs_jueZhan_battlefield_camp& camp = campOnField(field, part.camp_id);
    // Undoes what participate and provoke added for him. Both counts are unsigned and are held at
    // 0.
    if (camp.join_num != 0) --camp.join_num;
    if (part.is_provoked && camp.provoked_num != 0) --camp.provoked_num;
    // The flag itself stays set, so he enters his next field as a provoker again unless he cancels
    // it.
    const Var punishment = part.is_provoked ? Var::juezhan_provoked_punishment : Var::juezhan_not_provoked_punishment;
    part.punishment_timer = player.timer(globalOf(punishment));
    // Cleared only now, because the field and the camp's figures above are found through this id.
    part.battlefield_id = 0;
    part.battle_timer = {};
    DecisiveWarPart& fighting = fightingOf(player);
    fighting = {.generation = fighting.generation + 1};
    tellField(player.world(), part.jueZhan_id, field);
    tellPart(player);
}

// Only reads the list, so it can be asked any number of times before the rewards are claimed.
cs_jueZhan_rwds rewardShow(Player& player) {
    return {fightingOf(player).rewards};
}

/// The medals of a part are its won battles' scores, more for a camp that has lost lines on the field; claiming them
/// ends the part.
void rewardGet(Player& player) {
    // Takes the part without requireCamp, so rewards can still be claimed after the war has
    // closed.
    cs_jueZhan_player_info& part = partOf(player);
    require(part.is_rwds);
    DecisiveWarPart& fighting = fightingOf(player);
    float sum = 0;
    for (const cs_jueZhan_reward& reward : fighting.rewards) {
        if (reward.result != cs_jueZhan_battle_type::fail) sum += reward.score;
    }
    // The factor is looked up at claiming time, so a line lost after the battles still counts. It
    // needs battlefield_id and has to come before that is cleared.
    const float lineTimes =
        lineTimesOf(campOnField(fieldOf(player.world(), part.jueZhan_id, part.battlefield_id), part.camp_id));
    // Rounded once over the whole sum, not battle by battle. Won battles of 10 and 20 and a lost
    // one of 40 give a sum of 30; with a factor of 1.5 that makes 45 medals.
    const int medals = roundToInt(sum * lineTimes);
    // Empties the reward list, so the sum has to be finished by now. With is_rwds lowered as well,
    // a second claim fails at the check above.
    fighting = {.generation = fighting.generation + 1};
    part.is_rwds = false;
    part.battlefield_id = 0;
    part.battle_timer = {};
    if (medals > 0) grant(player, {Goods::resource(E_g_res_type::jueZhan_coin, static_cast<uint32_t>(medals))});
    tellPart(player);
}

/// The fighter's place among his camp on the field's ranking of the day.
uint32_t placeToday(World& world, const std::map<uint32_t, DecisiveWarScore>& scores, const Player& fighter) {
    // The fighter must already have an entry, as at() throws without one; scoreBattle writes it
    // before it asks for the place.
    const uint32_t own = scores.at(fighter.id()).score;
    uint32_t place = 1;
    for (const auto& [id, score] : scores) {
        const Player* other = world.findPlayerById(id);
        const bool mate = other && other->state.jueZhan_info.camp_id == fighter.state.jueZhan_info.camp_id;
        // Only a strictly higher score pushes him down, so equal scores share a place: 50, 50 and
        // 30 stand at 1, 1 and 3.
        if (mate && id != fighter.id() && score.score > own) ++place;
    }
    return place;
}

// A player who can no longer be found keeps his row, with nothing but the id to name him.
cs_jueZhan_player_rank rankOf(World& world, uint32_t playerId, const DecisiveWarScore& score, size_t place) {
    const Player* player = world.findPlayerById(playerId);
    return {.player_id = player ? player->state.player_info : cs_player_id{.id = playerId},
            .score = score.score,
            .rank = cappedTo<uint8_t>(place),
            .win_times = score.winTimes,
            .total_times = score.totalTimes};
}

/// The best of each camp on the field, day by day.
cs_jueZhan_battlefield_rank battlefieldRanks(Player& player, const cs_uint16_double& which) {
    World& world = player.world();
    const cs_jueZhan& campaign = campaignOf(world, requireFits<uint8_t>(which.value1));
    const auto fieldId = requireFits<uint8_t>(which.value2);
    const cs_jueZhan_battlefield& field = fieldOf(world, campaign.id, fieldId);
    cs_jueZhan_battlefield_rank answer{.id = fieldId};
    // At least one row is shown per camp, even when the table says 0.
    const auto shown = std::max<size_t>(1, globalOf(Var::jueZhan_daily_audit_rank_num));
    // Every day of the war so far has its ranks, also one on which nobody fought there.
    DecisiveWar& war = decisiveWarOf(world);
    // Day 0 is treated as day 1, just as scoreBattle files its scores, so the two have to change
    // together.
    for (uint8_t day = 1; day <= std::max<uint8_t>(war.mgr.cur_day, 1); ++day) {
        // Indexing creates an empty map for a day without fights. The field id was checked by
        // fieldOf above, so a made-up id adds nothing to the store.
        const std::map<uint32_t, DecisiveWarScore>& scores = war.scores[fieldId][day];
        cs_jueZhan_daily_rank daily{.day = day, .last_ref_ts = world.now()};
        for (const cs_jueZhan_camp& camp : campaign.camps) {
            std::vector<std::pair<uint32_t, DecisiveWarScore>> best;
            for (const auto& [id, score] : scores) {
                const Player* fighter = world.findPlayerById(id);
                // The fighter is placed by the camp he has now; the score entries themselves
                // record no camp.
                if (fighter && fighter->state.jueZhan_info.camp_id == camp.id) best.emplace_back(id, score);
            }
            // The sort is stable, so equal scores keep the map's order, the lower player id first.
            stableSort(best, [](const auto& one, const auto& other) { return one.second.score > other.second.score; });
            if (best.size() > shown) best.resize(shown);
            cs_jueZhan_camp_rank ranks{.camp_id = camp.id};
            const auto figures = std::ranges::find(field.camps_info, camp.id, &cs_jueZhan_battlefield_camp::camp_id);
            // This is the field's present figure and not a daily one, so every day in the answer
            // repeats it.
            if (figures != field.camps_info.end()) ranks.fail_times = figures->fail_times;
            // Places simply count up from 1, so equal scores get different places here, unlike in
            // placeToday.
            for (const auto& [id, score] : best)
                ranks.ranks.push_back(rankOf(world, id, score, ranks.ranks.size() + 1));
            daily.camps_rank.push_back(std::move(ranks));
        }
        answer.ranks.push_back(std::move(daily));
    }
    return answer;
}

/// A camp's members by their whole score, a page at a time; the client counts its pages from 1.
cs_jueZhan_rank campRanks(Player& player, const cs_jueZhan_rank_request& which) {
    World& world = player.world();
    std::vector<Player*> members;
    for (Player* other : world.players()) {
        const cs_jueZhan_player_info& part = other->state.jueZhan_info;
        if (part.jueZhan_id == which.jueZhan_id && part.camp_id == which.camp_id) members.push_back(other);
    }
    stableSort(members, [](const Player* one, const Player* other) {
        return one->state.jueZhan_info.score > other->state.jueZhan_info.score;
    });
    // Members beyond this many are on no page and do not get a rank of their own either.
    const size_t kept = std::min<size_t>(members.size(), globalOf(Var::jueZhan_total_rank_num));
    const size_t pageSize = kRankPage;
    cs_jueZhan_rank answer;
    for (size_t place = 0; place < kept; ++place) {
        // Set before the page is tested, so the player learns his rank whichever page he asks for.
        // It stays unset if he is in another camp or past the kept places.
        if (members[place] == &player) answer.mine_rank = cappedTo<uint8_t>(place + 1);
        // Places count from 0: 0 to 19 are page 1 and 20 opens page 2. Page 0 matches nothing and
        // comes back empty.
        if (place / pageSize + 1 != which.page) continue;
        const cs_jueZhan_player_info& part = members[place]->state.jueZhan_info;
        answer.ranks.push_back({.player_id = members[place]->state.player_info,
                                .score = part.score,
                                .rank = cappedTo<uint8_t>(place + 1)});
    }
    // With 45 kept, page 1 ends at 20 and page 2 at 40, so both have a next page; page 3 ends at
    // 60 and has none.
    answer.exists_next = which.page != 0 && which.page * pageSize < kept;
    return answer;
}

const Feature decisiveWar("decisive war", [](Feature& feature) {
    feature.seed([](Player& player) {
        const cs_jueZhan_mgr& wars = decisiveWarOf(player.world()).mgr;
        player.state.jueZhan_list = wars;
        // Without a war in the tables the player stands in none.
        player.state.jueZhan_info.jueZhan_id = wars.id_list.empty() ? 0 : wars.id_list.front();
    });
    // The player holds a copy of the war's state and campaign ids, which is renewed here so that
    // he does not log in with an outdated one.
    feature.beforeLogin([](Player& player) { player.state.jueZhan_list = decisiveWarOf(player.world()).mgr; });
    feature.afterLogout([](Player& player) { decisiveWarOf(player.world()).present.erase(player.id()); });
    feature.serve<Request::jueZhan_info>(info, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_join>(join, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_battlefield_info>(battlefieldInfo, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_provoke>([](Player& player) { provoke(player, true); }, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_cancel_provoke>([](Player& player) { provoke(player, false); },
                                                   E_g_function::jueZhan);
    feature.serve<Request::jueZhan_participate>(participate, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_retreat>(retreat, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_battle_reward_show>(rewardShow, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_battle_reward_get>(rewardGet, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_battlefield_ranks>(battlefieldRanks, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_ranks>(campRanks);
});

}  // namespace

// Fills the campaigns from the table on first use and starts the war closed. Later calls find them
// and leave the state alone, so an opened war stays open. With an empty table the state is set to
// closed on every call.
DecisiveWar& decisiveWarOf(World& world) {
    DecisiveWar& war = world.data<DecisiveWar>();
    if (war.campaigns.empty()) {
        war.mgr.state = cs_jueZhan_state::close;
        for (const g_jueZhan& row : g_jueZhan_k) {
            war.campaigns.emplace(row.id, campaignOf(row));
            war.mgr.id_list.push_back(row.id);
        }
    }
    return war;
}

bool isWarOpen(World& world) {
    return decisiveWarOf(world).mgr.state == cs_jueZhan_state::open;
}

// The reference points into the world's campaign, so changes to the field are shared. An unknown
// campaign or field fails the request.
cs_jueZhan_battlefield& fieldOf(World& world, uint8_t jueZhanId, uint8_t fieldId) {
    cs_jueZhan& campaign = campaignOf(world, jueZhanId);
    const auto found = std::ranges::find(campaign.battlefields, fieldId, &cs_jueZhan_battlefield::id);
    require(found != campaign.battlefields.end());
    return *found;
}

cs_jueZhan_battlefield_camp& campOnField(cs_jueZhan_battlefield& field, uint8_t campId) {
    const auto found = std::ranges::find(field.camps_info, campId, &cs_jueZhan_battlefield_camp::camp_id);
    require(found != field.camps_info.end());
    return *found;
}

// Ids without a player or with one who is offline are passed over. The callback runs while the set
// is being walked, so it must not add to or remove from present.
void pushToPresent(World& world, const std::function<void(Player&)>& push) {
    for (const uint32_t id : decisiveWarOf(world).present) {
        Player* player = world.findPlayerById(id);
        if (player && player->online()) push(*player);
    }
}

// Goes to everyone present, whichever campaign he belongs to; the campaign's id is sent along to
// tell the fields apart.
void tellField(World& world, uint8_t jueZhanId, const cs_jueZhan_battlefield& field) {
    pushToPresent(world, [&](Player& player) {
        player.push<Push::jueZhan_battlefield_update>({.jueZhanId = jueZhanId, .battlefield = field});
    });
}

void tellMessage(World& world, const cs_jueZhan_msg& message) {
    pushToPresent(world, [&](Player& player) { player.push<Push::jueZhan_msg>(message); });
}

namespace {

/// A field has three lines. The camp whose lead on it has grown by `kLineLead` since the last line fell takes the
/// next; the field closes when all three have fallen.
void takeLines(DecisiveWar& war, cs_jueZhan_battlefield& field) {
    if (field.camps_info.size() != 2 || field.state == cs_jueZhan_state::close) return;
    cs_jueZhan_battlefield_camp& first = field.camps_info[0];
    cs_jueZhan_battlefield_camp& second = field.camps_info[1];
    // The difference in score at which the last line fell, 0 at first. It is kept by field id
    // alone, so the campaigns must not share field ids.
    int64_t& base = war.lineBase[field.id];
    // Widened to signed 64 bits, since the scores are unsigned and the lead has to go negative
    // when the second camp is ahead.
    const int64_t lead = int64_t{first.score} - int64_t{second.score} - base;
    // Scores of 25000 and 4000 from base 0 lead by 21000, so the first camp takes a line and the
    // base becomes 21000. Its next line falls at a difference of 41000, the second camp's at 1000.
    // One call takes one line at most, and a surplus is not carried over.
    if (lead >= kLineLead || lead <= -kLineLead) {
        cs_jueZhan_battlefield_camp& winner = lead > 0 ? first : second;
        cs_jueZhan_battlefield_camp& loser = lead > 0 ? second : first;
        ++winner.win_times;
        ++loser.fail_times;
        // Holds the camp that lost the line, not the one that took it.
        field.last_camp_id = loser.camp_id;
        base += lead;
    }
    // Lines of both camps count together, so 2 to 1 closes the field just as 3 to 0 does.
    if (first.win_times + second.win_times >= kLines) field.state = cs_jueZhan_state::close;
}

}  // namespace

// Books one battle in four places: the camp on the field, the player's total, his score for the
// field and his score for the day. A lost battle's score counts too. The field is pushed, but the
// player's part is not; that takes a call to tellPart.
void scoreBattle(Player& fighter, uint8_t fieldId, bool won, uint32_t score) {
    World& world = fighter.world();
    DecisiveWar& war = decisiveWarOf(world);
    cs_jueZhan_player_info& part = fighter.state.jueZhan_info;
    cs_jueZhan_battlefield& field = fieldOf(world, part.jueZhan_id, fieldId);
    cs_jueZhan_battlefield_camp& camp = campOnField(field, part.camp_id);
    camp.score = cappedSum(camp.score, score);
    // Runs after the camp's score has grown and before tellField, so the push already shows a
    // fallen line or a closed field.
    takeLines(war, field);
    part.score = cappedSum(part.score, score);
    const auto held = std::ranges::find(part.score_list, fieldId, &cs_jueZhan_battlefield_score::id);
    if (held == part.score_list.end()) {
        part.score_list.push_back({.id = fieldId, .score = score});
    } else {
        held->score = cappedSum(held->score, score);
    }
    DecisiveWarScore& day = war.scores[fieldId][std::max<uint8_t>(war.mgr.cur_day, 1)][fighter.id()];
    day.score = cappedSum(day.score, score);
    day.winTimes += won ? 1 : 0;
    ++day.totalTimes;
    tellField(world, part.jueZhan_id, field);
    // Has to follow the day's entry above, because placeToday reads the fighter's new score from
    // it.
    const uint32_t place = placeToday(world, war.scores[fieldId][std::max<uint8_t>(war.mgr.cur_day, 1)], fighter);
    // A smaller place is better, so place 3 meets an aim of 10 but not one of 1.
    reachAmassAims(fighter, E_g_amass_aim_type::jueZhan_dailyRank, 1,
                   [place](const g_amass_aim& aim) { return place <= aim.need_value0; });
}

cs_jueZhan_player_info& partOf(Player& player) {
    return player.state.jueZhan_info;
}

DecisiveWarPart& fightingOf(Player& player) {
    return player.data<DecisiveWarPart>();
}

void tellPart(Player& player) {
    player.push<Push::jueZhan_player_update>(partOf(player));
}

// The field id alone is not enough, as it outlasts the timer until the player claims his rewards
// or retreats. At exactly ts + dur the fight is over.
bool isFighting(const Player& player) {
    const cs_jueZhan_player_info& part = player.state.jueZhan_info;
    return part.battlefield_id != 0 && player.now() < part.battle_timer.ts + part.battle_timer.dur;
}

// The gate for actions that need an open war and a chosen camp. partOf checks neither and serves
// requests that must also work without them.
cs_jueZhan_player_info& requireCamp(Player& player) {
    require(isWarOpen(player.world()), Error::COMMON_TIPS_invalid_request);
    cs_jueZhan_player_info& part = partOf(player);
    require(part.jueZhan_id != 0 && part.camp_id != 0);
    return part;
}

// The factor depends on the lines this camp has lost: none gives 1, one the first table value, and
// two or more the second, so a third loss adds nothing further.
float lineTimesOf(const cs_jueZhan_battlefield_camp& camp) {
    if (camp.fail_times == 0) return 1.0f;
    return TableUtil::GetGlobalVarFloat(camp.fail_times == 1 ? Var::jueZhan_lose_once_rwd_multiple
                                                             : Var::jueZhan_lose_twice_rwd_multiple);
}

}  // namespace legions::localserver
