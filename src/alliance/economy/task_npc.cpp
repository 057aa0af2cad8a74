// The person of the player's search-person task in the town: the town asks for him as it places its NPCs, the task
// windows send the avatar to him and away, and the end of the alliance takes him away.
#include "alliance/economy/task_npc.h"

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "base/log.h"
#include "town/room/room.h"
#include "town/town_hooks.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const auto townAsks = TownHooks::allianceTalkNpc.fill([]() -> uint16_t {
    const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
    return alliance && alliance->mine() ? alliance->mine()->CheckAndCreateTaskNPC() : 0;
});

/// A part of each alliance, so that the person leaves the town with the alliance.
class TaskNpcOfAlliance final {
public:
    TaskNpcOfAlliance(AllianceState& alliance, const cs_alliance&) {
        alliance.player().feature<AllianceHome>().eventAllianceEnding.subscribe(
            &alliance, [](const std::shared_ptr<AllianceState>& ending) {
                if (ending->mine()) TaskNpc::dismiss(*ending->mine());
            });
    }
};
const AlliancePart<TaskNpcOfAlliance> part;

}  // namespace

void TaskNpc::goTo(AllianceMember& mine) {
    const uint16_t npcId = mine.CheckAndCreateTaskNPC();
    if (npcId == 0) return logWarning("OnGetQATask npcID:0");
    const Ref<Room> room = Room::inst();
    if (!room) return UIDlgMgr::showMessage("ui_alliancetask_findInTown");
    if (!room->isNpcExist(npcId)) room->createNpc(npcId);
    room->moveToNpc(npcId);
    UIWindowMgr::closeAll();
}

void TaskNpc::dismiss(AllianceMember& mine) {
    const uint16_t npcId = mine.taskTalkNPCID();
    if (const Ref<Room> room = Room::inst(); room && npcId != 0 && room->isNpcExist(npcId)) room->destroyNpc(npcId);
    mine.ClearTaskTalkNpc();
}

}  // namespace legions
