// Wishing: the alliance's open wishes, the player's own first, each filled from another member's bag; and the bag of
// held pieces, by kind, to wish for. A granted own wish is taken down once.
#include <array>
#include <set>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_wishes.h"
#include "alliance/economy/economy_hints.h"
#include "alliance/economy/economy_routes.h"
#include "base/containers/sort.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/collections/hero_roster.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {
namespace {

const AllianceRoute route(E_g_function::alliance_wishing, "UI_AllianceWishing");

using Wish = AllianceWishes::Wish;

std::shared_ptr<AllianceState> alliance() {
    return allianceOf(PlayerState::current());
}

AllianceWishes* wishes() {
    const auto own = alliance();
    return own ? &own->part<AllianceWishes>() : nullptr;
}

uint32_t fundsOf(uint16_t item) {
    const g_item* row = g_item_k.find(item);
    if (!row) logError("UI_AllianceWishing_Cell Not Find Item Id :{}", item);
    return row ? AllianceWishing::funds(row->rarity) : 0;
}

class UI_AllianceWishing_Cell final : public UtilBehaviour {
public:
    /// Asks the window to take down a granted own wish, which it does once.
    std::function<void(const Wish&)> granted;

    void describe(Fields& f) override {
        f.field("m_PlayerIcon", icon_);
        f.field("m_PlayerNameText", name_);
        f.field("m_DescText", time_);
        f.field("m_Item", item_);
        f.field("m_haveDescText", held_);
        f.field("m_RewInfo", rewards_);
        f.field("m_alliance_wish_rwd_numText1", coins_);
        f.field("m_alliance_wish_rwd_numText2", funds_);
        f.field("m_Button", button_);
        f.field("m_ButtonDescText", label_);
        f.field("m_Enable", m_Enable);
        f.field("m_UnEnable", m_UnEnable);
        f.field("strengthen_button_y", strengthen_button_y);
        f.method("OnButtonClick", &UI_AllianceWishing_Cell::OnButtonClick);
    }

    void show(Wish wish) {
        wish_ = std::move(wish);
        node().setName("wish_" + std::to_string(wish_->guid()));
        item_->InitByItem(wish_->itemId());
        rewards_->setActive(!wish_->isMine());
        coins_->setText(std::to_string(wish_->alliance_wish_rwd_num()));
        funds_->setText(std::to_string(fundsOf(wish_->itemId())));
        wish_->eventUpdate.subscribe(this, [this](const AllianceWishing&) { refresh(); });
        refresh();
    }

    /// The wisher as he is now, renamed since the wish was made, say, and what is left of the wish.
    void refresh() {
        icon_->setSprite(Sprite::named(wish_->playerId().icon()));
        name_->setPlainText(wish_->playerId().name());
        const uint32_t held = ps().feature<Items>().count(wish_->itemId());
        held_->setText(
            StringUtil::ToLocal("ui_alliance_wishing_cell_have_num", held > 0 ? "#30DF6BFF" : "#E11200FF", held));
        if (wish_->isMine()) {
            label_->setText("ui_alliance_wishing_cell_cancel");
            button_->get<Image>().setSprite(strengthen_button_y);
            node().moveToFirst();
            if (wish_->donateTimes() >= AllianceWishing::maxDonateTimes && granted) granted(wish_);
            return;
        }
        label_->setText("ui_alliance_wishing_cell_donate");
        button_->get<Image>().setSprite(canDonate() ? m_Enable : m_UnEnable);
    }

private:
    bool canDonate() const { return wishes() && wishes()->CanDonateWishing(wish_->guid()); }

    void update() override {
        if (wish_)
            time_->setText(StringUtil::ToLocal("ui_alliance_wishing_cell_donate_times",
                                               StringUtil::TimeDurHourStr(wish_->timer().remain())));
    }

    void OnButtonClick() { wish_->isMine() ? OnButtonCancel() : OnButtonDonateWishing(); }

    void OnButtonCancel() {
        wish_->Cancel(whileWaiting(onSuccess([] {})));
    }

    void OnButtonDonateWishing() {
        cs_rewards pay;
        pay.resources = {{static_cast<uint8_t>(E_g_res_type::alliance_coin), wish_->alliance_wish_rwd_num()},
                         {static_cast<uint8_t>(E_g_res_type::alliance_funds), fundsOf(wish_->itemId())}};
        wishes()->DonateWishing(wish_->guid(), whileWaiting(onSuccess([pay] { RwdUtil::LootRwds(pay, true, false); })));
    }

    Ref<Image> icon_;
    Ref<UIText> name_, time_, held_, coins_, funds_, label_;
    Ref<UIItem> item_;
    Ref<Node> rewards_, button_;
    /// The button's pictures: a gift that may be made, one that may not, and the withdrawal of his own wish.
    std::shared_ptr<Sprite> m_Enable, m_UnEnable, strengthen_button_y;
    Wish wish_;
};
LEGIONS_COMPONENT(UI_AllianceWishing_Cell);

/// A piece that the player may wish for: one he holds, or a hero piece of a hero he has but holds no piece of.
struct BagPiece {
    uint16_t id = 0;
    uint8_t rarity = 0;
    uint32_t held = 0;
    uint32_t need = 0;
};

/// The kinds of piece the bag offers, in the order of its tabs, with the keys of their captions.
struct BagKind {
    E_g_item_type type;
    const char* caption;
};
constexpr std::array<BagKind, 3> bagKinds{{
    {E_g_item_type::hero_piece, "ui_alliance_wishing_tab_hero"},
    {E_g_item_type::hero_equip_piece, "ui_alliance_wishing_tab_equip"},
    {E_g_item_type::hero_magic_weapon_piece, "ui_alliance_wishing_tab_treasure"},
}};

/// For every hero of the player's of a rarity above blue whose piece he holds none of, that piece.
void addMissingHeroPieces(PlayerState& player, std::set<uint16_t>& listed, std::vector<BagPiece>& pieces) {
    const Items::ById& items = player.feature<Items>().itemStates();
    for (const HeroPtr& hero : player.feature<HeroRoster>().heroStates().Values()) {
        if (!hero->isNormal() || hero->rarity() <= static_cast<uint8_t>(E_g_hero_rarity::blue)) continue;
        const uint16_t id = hero->hero_id();
        const auto item = items.find(id);
        if (item == items.end()) {
            logError("itemId {0} not exist!!!!", id);
            continue;
        }
        if (item->second->count() > 0 || !listed.insert(id).second) continue;
        pieces.push_back({id, hero->rarity(), 0, hero->aptitudeStat().hero_piece_cnt});
    }
}

/// The held pieces of one kind (for hero pieces also those of his rare heroes that he lacks), the rarest first.
std::vector<BagPiece> bagPieces(PlayerState& player, E_g_item_type kind) {
    std::vector<BagPiece> pieces;
    std::set<uint16_t> listed;
    for (const auto& [id, piece] : player.feature<Items>().itemStates()) {
        if (!piece || piece->type() != kind || piece->count() == 0 || !listed.insert(id).second) continue;
        pieces.push_back({id, piece->item().rarity, piece->count(), piece->compoundNeedCnt()});
    }
    if (kind == E_g_item_type::hero_piece) addMissingHeroPieces(player, listed, pieces);
    stableSort(pieces, [](const BagPiece& a, const BagPiece& b) { return a.rarity > b.rarity; });
    return pieces;
}

class UI_AllianceWishing_Patch_Cell final : public UtilBehaviour {
public:
    std::function<void()> wished;

    void describe(Fields& f) override {
        f.field("m_UI_Item", item_);
        f.field("m_ItemName", name_);
        f.field("m_ItemCount", count_);
        f.method("OnWish", &UI_AllianceWishing_Patch_Cell::OnWish);
    }

    void show(const BagPiece& piece) {
        id_ = piece.id;
        node().setName("piece_" + std::to_string(id_));
        item_->InitByItem(id_);
        name_->setText(StringUtil::ToLocal(g_item_k.at(id_).name));
        // Only a hero piece counts toward something; other pieces show what he holds.
        count_->setText(piece.need == 0 ? std::to_string(piece.held)
                                        : std::to_string(piece.held) + "/" + std::to_string(piece.need));
    }

private:
    void OnWish() {
        if (!wishes()) return;
        wishes()->Wishing(id_, whileWaiting(onSuccess([self = keep(this)] {
                              if (self && self->wished) self->wished();
                          })));
    }

    Ref<UIItem> item_;
    Ref<UIText> name_, count_;
    uint16_t id_ = 0;
};
LEGIONS_COMPONENT(UI_AllianceWishing_Patch_Cell);

/// The bag panel of the wishing window: the held pieces of one kind at a time, chosen by the kind's tab.
class UI_AllianceWishingBag final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Cell", cell_);
        f.field("m_Kinds", kinds_);
        f.field("m_Empty", empty_);
        f.field("m_Title", title_);
        f.field("m_ScrollBar", scrollBar_);
        f.method("OnButtonSelectHero", &UI_AllianceWishingBag::OnButtonSelectHero);
        f.method("OnButtonSelectEquip", &UI_AllianceWishingBag::OnButtonSelectEquip);
        f.method("OnButtonSelectWeapon", &UI_AllianceWishingBag::OnButtonSelectWeapon);
        f.method("Close", &UI_AllianceWishingBag::Close);
    }

    /// Shows the bag on the kind chosen last; `closed` runs when it closes, after a wish or by the back button.
    void OnOpen(std::function<void()> closed) {
        closed_ = std::move(closed);
        node().setActive(true);
        // The window's heading tells which of its two pages shows: the wish being made, or the wishes.
        title_->setText("ui_alliance_wishing_wishing_btn");
        std::vector<UIToggleContainer::Tab> tabs;
        int checked = 0;
        for (const BagKind& kind : bagKinds) {
            if (kind.type == select_) checked = static_cast<int>(tabs.size());
            tabs.push_back({kind.caption, nullptr, whileAlive(this, [this, type = kind.type] { OnSelect(type); })});
        }
        kinds_->showTabs(tabs, checked);
    }

private:
    void OnButtonSelectHero() { OnSelect(E_g_item_type::hero_piece); }
    void OnButtonSelectEquip() { OnSelect(E_g_item_type::hero_equip_piece); }
    void OnButtonSelectWeapon() { OnSelect(E_g_item_type::hero_magic_weapon_piece); }

    /// Lists the pieces of one kind. Only hero pieces can be wished for, so a tap on another kind's piece is refused
    /// without a request.
    void OnSelect(E_g_item_type kind) {
        select_ = kind;
        const auto cells = fillCells(*grid_, *cell_, bagPieces(ps(), kind),
                                     [this](UI_AllianceWishing_Patch_Cell& cell, const BagPiece& piece) {
                                         cell.show(piece);
                                         cell.wished = [this] { Close(); };
                                     });
        empty_->setActive(cells.empty());
        scrollBar_->setActive(cells.size() > kPiecesInSight);
    }

    /// Two rows of six pieces fill the panel; more are scrolled to, which the bar tells.
    static constexpr size_t kPiecesInSight = 12;

    void Close() {
        node().setActive(false);
        title_->setText("g_alliance_name_wishing");
        if (closed_) closed_();
    }

    Ref<Node> grid_, empty_, scrollBar_;
    Ref<UI_AllianceWishing_Patch_Cell> cell_;
    Ref<UIToggleContainer> kinds_;
    Ref<UIText> title_;
    std::function<void()> closed_;
    /// The kind the bag shows; kept from one opening of the bag to the next.
    E_g_item_type select_ = E_g_item_type::hero_piece;
};
LEGIONS_COMPONENT(UI_AllianceWishingBag);

class UI_AllianceWishing final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("m_Cell", cell_);
        f.field("m_DonateTimesText", left_);
        f.field("m_TimerText", timer_);
        f.field("m_OpenPatchWindowBtn", wishButton_);
        f.field("WishHSHandler", wishDot_);
        f.field("m_WishingGo", list_);
        f.field("m_AllianceWishingBag", bag_);
        f.field("m_WishingOkSprite", m_WishingOkSprite);
        f.field("m_WishingErrorSprite", m_WishingErrorSprite);
        f.field("m_ScrollBar", scrollBar_);
        f.method("OpenPatchWindow", &UI_AllianceWishing::OpenPatchWindow);
    }

private:
    void onStart() override {
        AllianceWishes* own = wishes();
        if (!own) return;
        for (const Wish& wish : own->wishingList()) AddOneCell(wish);
        own->eventWishingAdd.subscribe(this, [this](const Wish& wish) { AddOneCell(wish); });
        own->eventWishingDelete.subscribe(this, [this](const Wish& wish) { DelOneCell(wish); });
        if (const auto activity = ActivityHint::current())
            wishDot_->get<UIHintHandler>().ListenHint(activity->wishingHint);
    }

    void AddOneCell(const Wish& wish) {
        if (wish->timer().isTimeout() || cells_.contains(wish->guid())) return;
        UI_AllianceWishing_Cell& cell = legions::addCell(*grid_, *cell_);
        cell.granted = [this](const Wish& done) { takeDown(done); };
        cell.show(wish);
        cells_[wish->guid()] = &cell;
    }

    void DelOneCell(const Wish& wish) {
        const auto found = cells_.find(wish->guid());
        if (found == cells_.end()) {
            // A wish that ran out before the window opened had no cell.
            if (!wish->timer().isTimeout())
                logWarning("AllianceWishing guid not find:{}  PlayerId:{}  ItemId:{}", wish->guid(),
                           wish->playerId().id(), wish->itemId());
            return;
        }
        if (found->second) found->second->node().destroy();
        cells_.erase(found);
    }

    /// A granted wish of his own is cancelled once, not at every refresh until it goes.
    void takeDown(const Wish& wish) {
        if (!takenDown_.insert(wish->guid()).second) return;
        wish->Cancel([](const Verdict&) {});
    }

    void update() override {
        AllianceWishes* own = wishes();
        if (!own) return;
        scrollBar_->setActive(cells_.size() > kWishesInSight);
        const int most = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_donate_wishing_times);
        const int used = ps().feature<AllianceMemberData>().daily().wish_donate_times();
        left_->setText(StringUtil::ToLocal("ui_alliance_wishing_donate_times", used < most ? "#30DF6BFF" : "#cc3335",
                                           std::max(most - used, 0), most));
        const bool mayWish = own->CanWishing(0);
        wishButton_->get<Image>().setSprite(mayWish ? m_WishingOkSprite : m_WishingErrorSprite);
        const ServerTimer& wait = ps().feature<AllianceMemberData>().wishingTimer();
        timer_->setText(mayWish || wait.isTimeout()
                            ? ""
                            : StringUtil::ToLocal("ui_alliance_wishing_donate_timer", wait.remainStr()));
    }

    void OpenPatchWindow() {
        AllianceWishes* own = wishes();
        if (!own || !own->CanWishing(0)) return UIDlgMgr::showMessage("ui_alliance_wishing_error");
        list_->setActive(false);
        bag_->OnOpen(whileAlive(this, [this] { ClosePatch(); }));
    }

    void ClosePatch() {
        list_->setActive(true);
        for (const auto& [guid, cell] : cells_)
            if (cell) cell->refresh();
    }

    /// Three wishes fill the list; more are scrolled to, which the bar tells.
    static constexpr size_t kWishesInSight = 3;

    Ref<Node> grid_, wishButton_, wishDot_, list_, scrollBar_;
    Ref<UI_AllianceWishingBag> bag_;
    std::shared_ptr<Sprite> m_WishingOkSprite, m_WishingErrorSprite;
    Ref<UI_AllianceWishing_Cell> cell_;
    Ref<UIText> left_, timer_;
    std::map<uint32_t, Ref<UI_AllianceWishing_Cell>> cells_;
    std::set<uint32_t> takenDown_;
};
LEGIONS_COMPONENT(UI_AllianceWishing);

}  // namespace
}  // namespace legions
