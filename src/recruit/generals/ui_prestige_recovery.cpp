/*
 * Opens a window on one kind of piece in the player's bag and offers to compound the hero from it,
 * or to show where more can be found. The hook turns a piece id into the bag's item state, which
 * the window keeps and asks again on each click. Whether the pieces fall short decides both the
 * button's label on opening and what a click on it does. A successful compounding closes the
 * window and shows the hero as loot.
 */
#include "heroes/card_hooks.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "player/items/item_state.h"
#include "player/items/item_util.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "recruit/recruit_targets.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Opens "UI_PrestigeRecovery" on a piece of the bag.
struct PrestigeRecoveryData : OpenData {
    ItemPtr ItemState;
};

const auto recovery = CardHooks::openPieceRecovery.fill([](uint16_t pieceId) {
    const auto& items = PlayerState::current().feature<Items>().itemStates();
    // A piece that the bag does not list opens no window, and the lookup with at() below relies on
    // this check.
    if (!items.contains(pieceId)) return;
    auto data = std::make_shared<PrestigeRecoveryData>();
    data->ItemState = items.at(pieceId);
    UIWindowMgr::open("UI_PrestigeRecovery", data);
});

/// Whether the details of what the piece makes can be shown yet.
bool detailsLead(const ItemState& piece) {
    switch (piece.type()) {
        case E_g_item_type::hero_piece: {
            const g_hero* hero = g_hero_k.find(piece.compoundHeroId());
            // Heroes of the skill kind have a window of their own. A piece whose hero has no row
            // gives a null pointer here and is treated like an ordinary hero.
            if (hero && hero->type == E_g_hero_type::skill) return ItemHooks::openPassiveSkill.filled();
            return ItemHooks::openHeroDetails.filled();
        }
        case E_g_item_type::hero_equip_piece: return ItemHooks::openEquipDetails.filled();
        case E_g_item_type::hero_magic_weapon_piece: return ItemHooks::openTreasureDetails.filled();
        default: return false;
    }
}

/// One hero's pieces: recruit the hero from them, or find more.
class UI_PrestigeRecovery final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Hero", hero_);
        f.field("Name", name_);
        f.field("Des", des_);
        f.field("BtnGet", btnGet_);
        f.field("BtnText", btnText_);
        f.field("BtnLookPieceDetails", btnLookPieceDetails_);
        f.field("LookPieceDetailsTips", lookPieceDetailsTips_);
        f.field("ButtonRecycle", buttonRecycle_);
        f.method("OnOpen", &UI_PrestigeRecovery::OnOpen);
        f.method("RecruitBtnClick", &UI_PrestigeRecovery::RecruitBtnClick);
        f.method("RecoveryBtnClick", &UI_PrestigeRecovery::RecoveryBtnClick);
        f.method("OnButtonLookPieceDetails", &UI_PrestigeRecovery::OnButtonLookPieceDetails);
    }

private:
    void OnOpen(const PrestigeRecoveryData& data) {
        piece_ = data.ItemState;
        hero_->Setting().ShowTips = false;
        hero_->InitByItem(*piece_);
        name_->setTranslateText(piece_->item().name);
        des_->setTranslateText(piece_->item().desc);
        btnGet_->setName(forceGuide::getName_PieceCompound_Get());
        // Both conditions must hold: the item is a piece, and the details window for its type has
        // its hook filled.
        showIfItLeads(*btnLookPieceDetails_, ItemUtil::IsItemPiece(piece_->type()) && detailsLead(*piece_));
        lookPieceDetailsTips_->setTranslateText(ItemUtil::pieceDetailsKey(piece_->type()));
        // The button leads to the recycle function, so it is shown just when a route to that
        // function exists.
        buttonRecycle_->setActive(FunctionRoute::exists(E_g_function::recycle));
        btnText_->setTranslateText(short_() ? "ui_com_btn_getwayfunc" : "ui_com_btn_compound");
    }

    // Worked out anew on each call. NotEnoughCount alone counts as short; with any other result of
    // can_compound() the click goes on to the compound request.
    bool short_() const { return piece_->can_compound() == ItemState::E_CanCompoundHero::NotEnoughCount; }

    void RecruitBtnClick() {
        if (short_()) {
            return UIWindowMgr::open("UI_SourceTrace",
                                     std::make_shared<SourceTraceData>(E_g_trace_type::item, piece_->id()));
        }
        // The request is answered later, so the callback keeps hold of the component through
        // keep(this) and uses its piece_ in Recruit.
        piece_->compound_hero(whileWaiting(onSuccess([self = keep(this)] { self->Recruit(); })));
    }

    void Recruit() {
        UIWindowMgr::close();
        // The success callback is handed no rewards, so the list to show is put together here with
        // a single hero entry.
        cs_rewards hero;
        hero.heros.push_back({.id = piece_->id(), .is_lock = true});
        RwdUtil::LootRwds(hero);
    }

    void RecoveryBtnClick() { FuncUtil::MoveToNpcIfFuncBelongNpc(E_g_function::recycle); }

    void OnButtonLookPieceDetails() {
        UIWindowMgr::hideTips();
        ItemUtil::ShowPieceDetails(piece_->id());
    }

    Ref<UIItem> hero_;
    Ref<UIText> name_, des_, btnText_, lookPieceDetailsTips_;
    Ref<Node> btnGet_, btnLookPieceDetails_, buttonRecycle_;
    // Set in OnOpen before anything reads it; the click handlers use it without a null check.
    ItemPtr piece_;
};
LEGIONS_COMPONENT(UI_PrestigeRecovery);

}  // namespace
}  // namespace legions
