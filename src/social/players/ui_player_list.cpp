/*
 * Leads from a tap in town or a rank row to the popup on a player. Two hooks filled here are the
 * ways in: a rank row has its record already and opens the popup at once, while a tap opens the
 * list of the characters under it. A list of one skips the choice. Otherwise each cell is drawn
 * from town data, and one later answer from the server adds the power of the players. Choosing a
 * player asks for his full record first; choosing an NPC sends the room to it.
 */
#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/object/node.h"
#include "engine/ui/canvas/image.h"
#include "modes/ranks/rank_hooks.h"
#include "player/functions/func_util.h"
#include "player/identity/profile_operations.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_player_vip.h"
#include "player/widgets/ui_power_show.h"
#include "social/players/player_interactive_data.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/characters/room_du.h"
#include "town/room/room.h"
#include "town/town_hooks.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Carries the characters under a tap to "UI_PlayerList".
struct PlayerListData : OpenData {
    // References, not copies: a character may be gone by the time it is used, so each is tested in
    // the loop of OnOpen.
    std::vector<Ref<RoomDu>> hittedRoomDus;
};

void openInteractive(const cs_player_info& info) {
    Interactivedata data;
    data.player = info;
    UIWindowMgr::open("UI_PlayerInteractive", data);
}
// The initialiser is what matters here: it fills the hook during static initialisation, so the
// rank code can open the popup without calling this function by name.
const auto rankRow = RankHooks::openPlayer.fill(&openInteractive);

/// Opens the popup on a player, once the server has told who he is. A player it does not know is told as refused.
void openPlayer(uint32_t playerId) {
    Profile::GetPlayerInfo(playerId,
                           whileWaiting(onSuccess([](const cs_player_info& info) { openInteractive(info); })));
}

// Characters that no longer exist are dropped first. If three were tapped and one is gone, the
// window gets two; if none is left, it does not open.
void showPlayerList(const std::vector<Ref<RoomDu>>& characters) {
    PlayerListData data;
    for (const Ref<RoomDu>& character : characters)
        if (character) data.hittedRoomDus.push_back(character);
    if (data.hittedRoomDus.empty()) return;
    UIWindowMgr::open("UI_PlayerList", data);
}
const auto townList = TownHooks::showPlayerList.fill(&showPlayerList);

/// One character of the list: a player with his power and VIP, or an NPC with what he offers.
class UI_PlayerList_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("powershow", powershow);
        f.field("vip", vip);
        f.field("npcc", npcc);
        f.field("fenghuang", fenghuang);
        f.field("m_name", m_name);
        f.field("npc", npc);
        f.field("player", player);
        f.method("OnClick", &UI_PlayerList_Cell::OnClick);
    }

    // Draws what the town already knows. The power is not part of that, so a player's power
    // display is left for SetPower, after the server's answer.
    void Init(const RoomDu& character) {
        info = character.duInfo();
        isNpc_ = character.isNpc();
        playerId = character.duId();
        npcc->setActive(isNpc_);
        fenghuang->setActive(isNpc_);
        powershow->node().setActive(!isNpc_);
        player->node().setActive(!isNpc_);
        vip->setActive(!isNpc_ && !Edition::HideVIP);
        m_name->setPlainText(info.name);
        if (isNpc_) {
            npcId_ = character.npcId();
            showNpcPicture(npcId_);
        } else {
            vip->get<UI_PlayerVip>().Initialize(info.vip);
            player->Initialize(playerIdOf(info));
        }
    }

    // The icon is initialised a second time, now from the server's record in place of the one put
    // together from town data.
    void SetPower(const cs_player_id& id) {
        powershow->Initialize("  " + std::to_string(id.power), UI_PowerShow::DescType::Power);
        player->Initialize(id);
    }

    uint32_t playerId = 0;

private:
    // The fields not named here, the power among them, keep their defaults.
    static cs_player_id playerIdOf(const cs_room_du_info& du) {
        return {.id = du.du_id, .name = du.name, .role_id = du.role_id, .level = du.level, .vip = du.vip};
    }

    void showNpcPicture(uint16_t npcId) {
        const g_npc* row = g_npc_k.find(npcId);
        // An NPC without a table row counts as function 0, the same as a row whose function is 0,
        // and both get the town icon.
        const auto function = static_cast<E_g_function>(row ? row->function_type : 0);
        if (function == E_g_function{}) return npc->setSprite(Sprite::named("icon_town"));
        FuncUtil::SetSprite(*npc, function);
    }

    void OnClick() {
        // Closing comes first, as close() names no window: called after something else had opened,
        // it could close that instead of the list.
        UIWindowMgr::close();
        if (isNpc_) {
            // Outside a room there is nowhere to go, and the click does no more than close the
            // list.
            if (const Ref<Room> room = Room::inst()) room->moveToNpc(npcId_, false);
            return;
        }
        openPlayer(playerId);
    }

    Ref<UI_PowerShow> powershow;
    Ref<Node> vip;
    Ref<Node> npcc;
    Ref<Node> fenghuang;
    Ref<UIText> m_name;
    Ref<Image> npc;
    Ref<UI_PlayerIcon> player;
    cs_room_du_info info;
    bool isNpc_ = false;
    // Set for NPCs alone; a player's cell keeps 0 and does not read it.
    uint16_t npcId_ = 0;
};
LEGIONS_COMPONENT(UI_PlayerList_Cell);

/// The characters under one tap in town. A single one goes straight to his popup.
class UI_PlayerList final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerList", PlayerList);
        f.field("Grid", Grid);
        f.field("playercell", playercell);
        f.method("OnOpen", &UI_PlayerList::OnOpen);
        f.method("OnClickClose", &UI_PlayerList::OnClickClose);
    }

private:
    // The list is never empty here when it comes from showPlayerList, which opens no window for an
    // empty one.
    void OnOpen(const PlayerListData& data) {
        if (data.hittedRoomDus.size() == 1) return openTheOne(*data.hittedRoomDus.front());
        const int most = TableUtil::GetGlobalVarInt(E_g_global_var::max_player_list);
        for (const Ref<RoomDu>& character : data.hittedRoomDus) {
            if (!character) continue;
            // The limit counts players, not NPCs. With a limit of 2, a tap on three players and
            // then an NPC lists the first two players and the NPC. std::ssize gives a signed size
            // to compare with the int.
            if (!character->isNpc() && std::ssize(playerlist) >= most) continue;
            auto& cell = addCell(*Grid, *playercell);
            cell.Init(*character);
            if (character->isNpc()) continue;
            // Both vectors grow together and hold players only, so Apply neither asks for an NPC
            // nor matches its cell.
            playerlist.emplace_back(&cell);
            PlayerIds.push_back(character->duId());
        }
        Apply();
    }

    void openTheOne(const RoomDu& character) {
        // The panel is hidden first, so the list does not show even when another window is on top
        // and this one cannot close itself.
        PlayerList->setActive(false);
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
        if (character.isNpc()) {
            if (const Ref<Room> room = Room::inst()) room->moveToNpc(character.npcId(), false);
            return;
        }
        openPlayer(character.duId());
    }

    /// The server leaves out the ids it does not know, so each answer finds its cell by id.
    void Apply() {
        if (PlayerIds.empty()) return;
        // One request covers all the players. The window may be closed before the answer, so the
        // callback keeps a handle that it can test rather than a bare pointer.
        Profile::GetPlayerId(PlayerIds, onSuccess([self = keep(this)](const cs_lookup_player_info_list& found) {
                                 if (!self) return;
                                 for (const cs_player_id& id : found.playerL) {
                                     // If 5, 8 and 9 were asked for and the answer holds 9 and 5,
                                     // those two cells get their power and cell 8 stays as Init
                                     // left it. A cell that is gone counts as id 0, and the test
                                     // of *cell below keeps it from being used even if that
                                     // matches.
                                     const auto cell = std::ranges::find(
                                         self->playerlist, id.id,
                                         [](const Ref<UI_PlayerList_Cell>& one) { return one ? one->playerId : 0; });
                                     if (cell != self->playerlist.end() && *cell) (*cell)->SetPower(id);
                                 }
                             }));
    }

    void OnClickClose() { UIWindowMgr::close(); }

    Ref<Node> PlayerList;
    Ref<Node> Grid;
    Ref<UI_PlayerList_Cell> playercell;
    std::vector<Ref<UI_PlayerList_Cell>> playerlist;
    std::vector<uint32_t> PlayerIds;
};
LEGIONS_COMPONENT(UI_PlayerList);

}  // namespace
}  // namespace legions
