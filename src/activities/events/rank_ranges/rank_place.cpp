/*
 * Fills the parts that ranking pages have in common: a place shown as medal or number, the pair of
 * tabs, a player's row and the way to his profile. A row is bound once through describe, with
 * names its template chooses, and then filled by show, which also remembers the player's id.
 * lookAtHim relies on that id when the button is pressed.
 */
#include "activities/events/rank_ranges/rank_place.h"

#include "engine/graphics/sprite.h"
#include "engine/object/node.h"
#include "engine/templates/fields.h"
#include "engine/ui/canvas/image.h"
#include "player/identity/profile_operations.h"
#include "player/profile/player_role_data.h"
#include "player/state/player_state.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

void showRankPlace(Image& medal, UIText& number, uint16_t rank, const std::vector<std::string>& medals) {
    // Rank 0 and ranks without a medal name fall back to the number: with two medals, rank 3 shows
    // as "3". The size test also keeps the index rank - 1 inside the list.
    const bool top = rank >= 1 && rank < 4 && rank <= medals.size();
    medal.node().setActive(top);
    number.node().setActive(!top);
    if (top)
        medal.setSprite(Sprite::named(medals[rank - 1]));
    else
        number.setText(rank);
}

void showRankingTabs(UIToggleContainer& tabs, Ref<Node> rankPanel, Ref<Node> rewardPanel) {
    tabs.showTabs({{"ui_exchange_activity_rank", rankPanel, {}}, {"ui_exchange_activity_reward", rewardPanel, {}}});
    // The indexes follow the order of the tabs just passed to showTabs, so the two lists must
    // change together.
    for (const auto& [index, name] : {std::pair{0, "tab_ranking"}, {1, "tab_rewards"}})
        if (UIToggle* tab = tabs.GetOne(index)) tab->node().setName(name);
}

void lookAtPlayer(uint32_t playerId) {
    Profile::getPlayerShow(playerId, whileWaiting(onSuccess([](const cs_player_show& shown) {
                               auto data = std::make_shared<PlayerRoleData>();
                               data->otherPlayerInfo = shown;
                               UIWindowMgr::open("UI_PlayerRole", data);
                           })));
}

void RankedPlayerRow::describe(Fields& f, const Names& names) {
    f.field(names.medal, medal);
    f.field(names.number, number);
    f.field(names.medals, medals);
    f.field(names.vip, vip);
    f.field(names.vipLevel, vipLevel);
    f.field(names.name, name);
    f.field(names.level, level);
    f.field(names.look, look);
}

void RankedPlayerRow::show(Node& row, const cs_player_id& player, uint16_t rank, Vip vipShown) {
    playerId = player.id;
    row.setName("rank_" + std::to_string(rank));
    showRankPlace(*medal, *number, rank, medals);
    // With Vip::WithALevel a player of level 0 has no badge, with Vip::Always he shows a 0. The
    // two general switches hide it in both cases.
    const bool vipHidden =
        Edition::HideVIP || UITools::IsSpecialVIP || (vipShown == Vip::WithALevel && player.vip == 0);
    vip->setActive(!vipHidden);
    vipLevel->setText(player.vip);
    name->setPlainText(player.name);
    level->format("ui_exchange_activity_level", player.level);
    look->setActive(player.id != PlayerState::current().playerId());
}

void RankedPlayerRow::lookAtHim() const {
    // Repeats the test that hides the button in show, so a call from elsewhere does not open the
    // player's own profile either.
    if (playerId != PlayerState::current().playerId()) lookAtPlayer(playerId);
}

}  // namespace legions
