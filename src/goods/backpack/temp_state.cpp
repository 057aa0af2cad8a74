/*
 * Mirrors the server's temporary bag on the client. The snapshot fills it through the same add
 * that later pushes use, and removals arrive as pushes too. Fetching one entry or all of them is
 * first checked against the space in the player's bags, and the request itself leaves the list as
 * it is.
 */
#include "goods/backpack/temp_state.h"

#include "heroes/collections/capacities.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<TempState> feature;

constexpr RefusalWords tempBagWords{"ui_failTips_tempBag_"};
/// The bag's own text of a refusal, named whole.
constexpr RefusalWords bagTexts{""};

Verdict fits(bool fits) {
    return fits ? Verdict() : Refusal(bagTexts, std::string("ui_backpack_full"));
}

const FeaturePush<cs_s_push_type::temp_add> handle_temp_add(&TempState::add);

const FeaturePush<cs_s_push_type::temp_delete> handle_temp_delete(&TempState::remove);

}  // namespace

cs_rewards TempItemState::rewards() const {
    // The count is 1 because an entry is a single unit: three equal items are three entries.
    return RwdUtil::RwdInfo2CSRwds(type(), id(), 1);
}

TempItemState::E_CanGet TempItemState::canGet() const {
    return IsFullOfCSRewards(ps_, rewards()) == FullType::None ? E_CanGet::OK : E_CanGet::Full;
}

void TempItemState::get(Answer answered) const {
    requestIf<cs_request_type::temp_get>(fits(canGet() == E_CanGet::OK), {guid()}, std::move(answered), tempBagWords);
}

TempState::TempState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_temp_item& record : snapshot.temp.items) add(record);
}

int TempState::CountMax() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::temp_item_cnt_max);
}

void TempState::add(const cs_temp_item& record) {
    // Taken before the append, since afterwards the list is never empty. The first entry raises
    // both events, a second one only eventAdd.
    const bool wasEmpty = temps_.empty();
    const Entry entry = temps_.emplace_back(std::make_shared<TempItemState>(ps_, record));
    eventAdd.raise(entry);
    if (wasEmpty) OnTempBackpackShow.raise();
}

void TempState::remove(const cs_temp_item& record) {
    const auto found = std::ranges::find(temps_, record.guid, &TempItemState::guid);
    // A guid that is not listed is ignored, and no event is raised.
    if (found == temps_.end()) return;
    // This copy keeps the entry alive past the erase, so listeners receive a valid pointer while
    // the list no longer holds it.
    const Entry entry = *found;
    temps_.erase(found);
    eventDelete.raise(entry);
}

TempState::E_CanGetAll TempState::canGetAll() const {
    // Entries that give Full, OK, Full make the whole OK. An empty bag gives Full, as any_of over
    // nothing is false.
    const bool anyFits =
        std::ranges::any_of(temps_, [](const Entry& entry) { return entry->canGet() == TempItemState::E_CanGet::OK; });
    return anyFits ? E_CanGetAll::OK : E_CanGetAll::Full;
}

void TempState::getAll(Answer answered) const {
    requestIf<cs_request_type::temp_get_all>(fits(canGetAll() == E_CanGetAll::OK), {}, std::move(answered),
                                             tempBagWords);
}

}  // namespace legions
