// The monster challenge's page of the events: the run's monster as a model that a drag turns, what its battles can
// give, the run's time left, and the way to the monster's keeper in town.
#include <cmath>

#include "activities/events/monster_challenge/activity_battle_state.h"
#include "activities/hub/hub_page.h"
#include "core/text/string_util.h"
#include "engine/graphics/render_texture.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "town/room/room.h"
#include "ui/previews/creature_previews.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::battle, "UI_MonsterChallenge_Activite");

ActivityBattleState& challenge() {
    return PlayerState::current().feature<ActivityBattleState>();
}

/// A drag sideways turns the monster about its upright axis, a degree for each unit moved.
class UI_MonsterChallenge_Drag final : public Component, public DragHandler {
public:
    // Each drag event adds its own small turn to the rotation the model already has, so a long
    // drag is the sum of its events and no start position is kept. Without a model in the preview
    // the drag does nothing.
    void onDrag(const PointerEvent& event) override {
        const Ref<Node>& monster = MonsterModelRenderTexture::inst().currentMonsterTransform;
        if (!monster) return;
        // The size and the direction are split: a move of 5 units to positive x gives -5 degrees,
        // a move of -5 gives 5, and no sideways move gives 0. Movement along y is ignored.
        const float degrees = std::abs(event.delta.x);
        const float aboutUp = event.delta.x > 0 ? -degrees : degrees;
        // The order of the product matters, as rotations do not commute: the new turn stands on
        // the left, so it is applied after the rotation the model already has.
        monster->setLocalRotation(fromEuler({0, aboutUp, 0}) * monster->localRotation());
    }
};
LEGIONS_COMPONENT(UI_MonsterChallenge_Drag);

class UI_MonsterChallenge_Activite final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Name", name_);
        f.field("Des", des_);
        f.field("Timer", timer_);
        f.field("RewardList", rewardList_);
        f.field("ItemCell", itemCell_);
        f.field("MonsterModel", monsterModel_);
        f.method("GoToNpc", &UI_MonsterChallenge_Activite::GoToNpc);
    }

private:
    void onCreate() override { Init(); }

    // Runs once, from onCreate. It appends reward cells without emptying the list, so a second
    // call would show each reward twice. Without a current set the page keeps its template's texts
    // and shows no model.
    void Init() {
        const g_activity_battle_set* set = challenge().currentSet();
        if (!set) return;
        // A missing monster row costs only the two texts; the rewards and the model below still
        // appear.
        if (const g_displayunit_monster* monster = g_displayunit_monster_k.find(set->npc_id)) {
            // The row holds the words themselves rather than keys of texts.
            name_->setPlainText(monster->monster_name);
            des_->setPlainText(monster->monster_des);
        }
        for (const ListingRwd& reward : RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(set->reward_id), true, true)) {
            UIItem& cell = copyOf(*itemCell_, rewardList_.get());
            cell.setActive(true);
            cell.InitByReward(reward.RwdType, reward.TemplateId);
        }
        MonsterModelRenderTexture& preview = MonsterModelRenderTexture::inst();
        // The preview takes the set's own id, while the texts above are looked up by npc_id and
        // GoToNpc uses npc_id_incity. The three must not be swapped.
        preview.showMonster(set->id);
        monsterModel_->setTexture(preview.rt());
        monsterModel_->setActive(true);
    }

    void update() override {
        const auto run = ps().feature<Activities>().find(E_g_activity_type::battle);
        // With no run or no end timer the text stays as it was last set.
        if (run && run->EndTimer()) timer_->setText(run->EndTimer()->remainDayStr());
    }

    void onDestroy() override {
        // The image lets go of the preview's texture before the shared preview that supplied it is
        // destroyed.
        if (monsterModel_) monsterModel_->setTexture(nullptr);
        MonsterModelRenderTexture::destroy();
    }

    void GoToNpc() {
        if (!challenge().isRunning()) return;
        const g_activity_battle_set* set = challenge().currentSet();
        const Ref<Room> room = Room::inst();
        if (!set || !room) return;
        const uint16_t npc = set->npc_id_incity;
        // The room is asked first, so a keeper who already stands there is not created a second
        // time. This has to come before the move, which needs him as its goal.
        if (npc != 0 && !room->isNpcExist(npc)) room->createNpc(npc);
        room->moveToNpc(npc, false);
        // Comes last, so that the early returns above leave the windows open when there is nowhere
        // to go.
        UIWindowMgr::closeAll();
    }

    Ref<UIText> name_, des_, timer_;
    Ref<Node> rewardList_;
    Ref<UIItem> itemCell_;
    Ref<TextureImage> monsterModel_;
};
LEGIONS_COMPONENT(UI_MonsterChallenge_Activite);

}  // namespace
}  // namespace legions
