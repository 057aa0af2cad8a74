// Which NPCs stand in town: those of the city, of the guide line, of the alliance's talk task and of the mystic shop.
#include "base/log.h"
#include "core/text/string_util.h"
#include "player/guide_line/guide_line.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/characters/room_du.h"
#include "town/labels/room_hud_2d.h"
#include "town/labels/room_hud_mgr.h"
#include "town/room/room.h"
#include "town/town_hooks.h"

namespace legions {
namespace {

uint16_t npcNamedBy(E_g_global_var variable) {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(variable));
}

// Gives a table row the shape of the server's character record, so that login() takes NPCs and
// players alike. NPC 5 gets the character id 4294967290.
cs_room_du_info createNpcDuInfo(const g_npc& npc) {
    return {.du_id = fromNpcIdToDuId(npc.id),
            .pos_x = npc.pos_x,
            .pos_z = npc.pos_z,
            .name = StringUtil::ToLocal(npc.name),
            .model = npc.model,
            .sections = {0, 0, 0},
            .guide_stage_id = 1};
}

bool isSwitchedOff(uint16_t npcId) {
    return npcId == npcNamedBy(E_g_global_var::exchangeCode_npcId) &&
           TableUtil::GetGlobalVarInt(E_g_global_var::exchangeCode_isShow) != 1;
}

/// On the mystic shop's NPC, which leaves with its shop.
class KillSelfTimer final : public Component {
    void update() override {
        // The character leaves by its character id, not its NPC id, and only while a town is
        // loaded.
        if (TownHooks::mysticShopRemaining() == 0 && Room::inst()) Room::inst()->logout(node().get<RoomDu>().duId());
    }
};

}  // namespace

// Works in two passes. While `context_init_` is set, only ids are gathered in `npcs_`, so an NPC
// that one guide task brings and a later one removes never gets a character. Then the ids that are
// left are logged in.
void Room::createNpcs() {
    const PlayerState& player = PlayerState::current();
    for (const g_city_npc* row : g_city_npc_k.rowsOf(player.cityId)) {
        // The bare index adds an empty entry; an id that is there already stays single.
        if (!isSwitchedOff(row->npc_id)) npcs_[row->npc_id];
    }
    if (const GuideStageState* first = player.feature<GuideLine>().firstGuideStageState())
        addAndRemoveNpcsByGuide(first->firstGuide(), guide_current_);
    context_init_ = false;
    if (const uint16_t talker = TownHooks::allianceTalkNpc()) npcs_[talker];
    if (isDebugBuild()) logInfo("Current NPC count:{}", npcs_.size());

    // The ids are moved out of the member first, so the loop walks its own map and the logins
    // start from an empty one.
    for (const auto& placeholder : std::exchange(npcs_, {})) loginNpc(placeholder.first);
    TryCreateMysticNPC();
    checkNpcArrow();
}

void Room::loginNpc(uint16_t npcId) {
    const g_npc* row = g_npc_k.find(npcId);
    if (!row) return logError("there is no NPC {}", npcId);
    const Ref<RoomDu> npc = login(createNpcDuInfo(*row), true);
    // login() returns empty for a character already in town, which therefore gets no second timer.
    if (npc && npcId == npcNamedBy(E_g_global_var::mystic_shop_npc)) npc->node().add<KillSelfTimer>();
}

void Room::createNpc(uint16_t npcId) {
    if (isNpcExist(npcId)) return logWarning("Target Npc({0}) already exist!", npcId);
    loginNpc(npcId);
}

void Room::destroyNpc(uint16_t npcId) {
    if (!isNpcExist(npcId)) return logWarning("Target Npc({0}) not exist!", npcId);
    logout(fromNpcIdToDuId(npcId));
}

void Room::TryCreateMysticNPC() {
    const uint16_t npcId = npcNamedBy(E_g_global_var::mystic_shop_npc);
    if (TownHooks::mysticShopRemaining() == 0 || isNpcExist(npcId)) return;
    loginNpc(npcId);
    if (isDebugBuild()) logInfo("Create Mystic NPC");
}

/// Both ends count; without a last one it goes to the end of the line.
void Room::addAndRemoveNpcsByGuide(const GuideState* first, const GuideState* last) {
    // The end is tested after the task has been handled, which is what makes the last one count. A
    // null `first` does nothing.
    for (const GuideState* task = first; task; task = task == last ? nullptr : task->next()) {
        const g_guide& row = task->guide();
        for (const uint16_t id :
             {row.npc_id0_to_create_when_start, row.npc_id1_to_create_when_start, row.npc_id2_to_create_when_start}) {
            if (id != 0) checkAndCreateNpc(id);
        }
        // Removal comes after creation within a task, so an id named in both lists ends up gone.
        for (const uint16_t id : {row.npc_id0_to_destroy_when_start, row.npc_id1_to_destroy_when_start,
                                  row.npc_id2_to_destroy_when_start}) {
            if (id != 0) checkAndDestroyNpc(id);
        }
    }
}

void Room::checkAndCreateNpc(uint16_t npcId) {
    if (isNpcExist(npcId)) return logWarning("NPC already exists:{}", npcId);
    if (!context_init_) return loginNpc(npcId);
    // Only a placeholder for now; createNpcs() logs it in once the whole line has been replayed.
    npcs_[npcId];
}

void Room::checkAndDestroyNpc(uint16_t npcId) {
    if (!isNpcExist(npcId)) return logWarning("NPC does not exist:{}", npcId);
    if (!context_init_) return logout(fromNpcIdToDuId(npcId));
    npcs_.erase(npcId);
}

void Room::onGuideUpdated(const GuideState* guide) {
    if (!guide_current_) return logError("Guide is null!!!");
    if (guide == guide_current_) return logError("Same guide:{},{}", guide->stage(), guide->index());
    // Starts behind the old task, whose NPCs are already dealt with. A step from the fourth task
    // to the seventh handles the fifth, sixth and seventh, so skipped tasks still have their
    // effect.
    addAndRemoveNpcsByGuide(guide_current_->next(), guide);
    guide_current_ = guide;
    checkNpcArrow();
}

void Room::checkNpcArrow() {
    // The old arrow goes first, as the new task may have no NPC; then none is shown and the
    // reference is emptied.
    if (HUDShowingArrow_) HUDShowingArrow_->ArrowHide();
    const uint16_t npcId = guide_current_ ? guide_current_->npcId() : 0;
    HUDShowingArrow_ = npcId != 0 ? roomHudMgr->showArrow(fromNpcIdToDuId(npcId)) : nullptr;
}

}  // namespace legions
