// The treasure rob's home: the treasures to work on, the chosen one's pieces with a rob button on each missing one,
// its compound, the protection left and the ways to the reports and the protections.
#include "base/log.h"
#include "core/text/string_util.h"
#include "core/time/server_timer.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "heroes/gear/hero_gear.h"
#include "modes/modes_targets.h"
#include "modes/rob/rob_hints.h"
#include "modes/rob/rob_state.h"
#include "modes/rob/windows/rob_list_dots.h"
#include "modes/rob/windows/rob_open_data.h"
#include "modes/trace/trace_sources.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Runs the treasure rob's window, from the list of treasures down to robbing a piece or
// compounding the whole. refreshList makes the list cells and picks one; a tap or a refresh then
// goes through select to RefreshUI, which redraws the details, the pieces and the compound button.
// A missing piece's button asks for players to rob and opens the rivals window with the answer. A
// compound puts up the lock, waits for its answer, refreshes the list and plays the effect before
// the rewards show. The drawing steps read treasureId_ and curShowPieces_, so a treasure must be
// selected first.
const FunctionRoute route(E_g_function::rob, "UI_Rob_Treasure");
const TraceRoute trace(E_g_trace_target::rob, [] { UIWindowMgr::open("UI_Rob_Treasure"); });

// The preference under this key holds the time of the newest report when the reports were last
// opened from here; OnButtonReport writes it and update compares against it.
constexpr const char* kReportSeen = "RobRecord";

RobState& robState() {
    return PlayerState::current().feature<RobState>();
}

uint32_t countOf(uint16_t item) {
    return PlayerState::current().feature<Items>().count(item);
}

/// One treasure of the list: its picture, how many of its pieces are held, and its red dot.
class UI_Rob_TreasureList_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Item", item_);
        f.field("m_OwnCnt", ownCnt_);
        f.field("m_NeedCnt", needCnt_);
        f.field("m_ItemName", itemName_);
        f.field("m_HintIcon", hintIcon_);
        f.field("m_Selected", selected_);
        f.method("OnClick", &UI_Rob_TreasureList_One::OnClick);
    }

    // The held figure counts different pieces, not copies: three copies of one piece out of four,
    // and none of the others, reads 1 of 4.
    void init(uint16_t treasureId, std::function<void(uint16_t)> clicked) {
        treasureId_ = treasureId;
        clicked_ = std::move(clicked);
        const std::vector<const g_item*>& pieces = robState().g_treasurePiece().at(treasureId);
        const auto held = std::ranges::count_if(pieces, [](const g_item* piece) { return countOf(piece->id) != 0; });
        item_->InitByReward(E_g_reward_type::hero_magic_weapon, treasureId);
        ownCnt_->setPlainText(std::to_string(held));
        needCnt_->setPlainText(std::to_string(pieces.size()));
        itemName_->setText(g_hero_magic_weapon_k.at(treasureId).name);
        // A treasure without a hint leaves the handler as it was, so the result is tested before
        // use.
        if (const auto hint = RobHint::ofTreasure(treasureId)) hintIcon_->ListenHint(hint);
    }

    void select(bool selected) { selected_->setActive(selected); }
    /// The dot is the hint's last child.
    bool dotLit() const {
        // A handler with no children yet counts as unlit, and the test also keeps back() off an
        // empty list.
        const auto children = hintIcon_->node().children();
        return !children.empty() && children.back()->activeSelf();
    }
    uint16_t treasureId() const { return treasureId_; }

private:
    void OnClick() {
        // The callback is empty until init has run, and calling an empty std::function would
        // throw.
        if (clicked_) clicked_(treasureId_);
    }

    Ref<UIItem> item_;
    Ref<UIText> ownCnt_, needCnt_, itemName_;
    Ref<UIHintHandler> hintIcon_;
    Ref<Node> selected_;
    uint16_t treasureId_ = 0;
    std::function<void(uint16_t)> clicked_;
};
LEGIONS_COMPONENT(UI_Rob_TreasureList_One);

/// One piece of the shown treasure: its picture, the count held, and a rob button while none is held.
class UI_Rob_Treasure_Pieces_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Count", count_);
        f.field("m_Button", button_);
        f.field("m_Item", item_);
        f.field("m_Get", get_);
        f.method("OnButtonClick", &UI_Rob_Treasure_Pieces_One::OnButtonClick);
    }

    // Runs again on the same cell whenever another treasure takes this layout, so everything tied
    // to the piece is set anew. The row is kept by pointer and must outlive the cell. pieceIndex
    // counts from 1.
    void init(uint16_t treasureId, uint8_t pieceIndex, const g_item& piece) {
        pieceSta_ = {.magicWeaponId = treasureId, .pieceIndex = pieceIndex};
        itemSta_ = &piece;
        // The handler ignores the item it is given and redraws from itemSta_, so whichever event
        // arrives, the cell draws the piece it now stands for.
        PlayerState::current().feature<Items>().at(piece.id)->eventUpdate.replace(this,
                                                                                  [this](ItemState&) { refresh(); });
        // The event tells of later changes alone, so the present count is drawn here.
        refresh();
    }

    // Reads through itemSta_, which is null until init; show calls init on a cell before asking.
    bool isMissing() const { return countOf(itemSta_->id) == 0; }
    /// The picture with its missing-piece mark.
    Node& picture() const { return *item_->node().parent(); }

private:
    // Every part follows from the one count: at 0 the get mark shows and the button works, at 1 or
    // more both are off.
    void refresh() {
        const uint32_t count = countOf(itemSta_->id);
        count_->setPlainText(std::to_string(count));
        item_->InitByItem(itemSta_->id);
        get_->setActive(count == 0);
        // A piece held is not robbed: its button stays, drawn off and deaf to taps.
        button_->SetEnabled(count == 0);
    }

    void OnButtonClick() {
        RobState& state = robState();
        // The piece is copied into the callback and the cell itself is not captured. The answer
        // therefore goes with the piece that was asked for, even if the cell has been given
        // another one while waiting.
        const auto listed = [piece = pieceSta_](const Verdict& verdict, const cs_rob_targetsList& list) {
            // A refusal ends here, so the rivals window opens for an accepted request and nothing
            // else.
            if (RobState::tellRefusal(verdict)) return;
            auto data = std::make_shared<RobRivalsData>();
            data->list = list;
            data->piece_sta = piece;
            UIWindowMgr::open("UI_Rob_Rivals", data);
        };
        state.requestPlayersList(pieceSta_.magicWeaponId, pieceSta_.pieceIndex, whileWaiting(listed));
    }

    Ref<UIText> count_;
    Ref<UIComButton> button_;
    Ref<Node> get_;
    Ref<UIItem> item_;
    cs_rob_piece pieceSta_;
    const g_item* itemSta_ = nullptr;
};
LEGIONS_COMPONENT(UI_Rob_Treasure_Pieces_One);

/// One layout of a treasure's pieces, made for one number of pieces: the treasure in the middle, its pieces around.
class UI_Rob_Treasure_Pieces final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Pieces", pieces_);
        f.field("m_Treasure", treasure_);
    }

    // The number of cells bound to m_Pieces; showPieces picks the layout by comparing it with the
    // treasure's piece count.
    size_t capacity() const { return pieces_.size(); }

    /// The pictures shrink away, to be faded back in by `showPictures`.
    void hidePictures() {
        // Each picture shrinks for 0.05 seconds, then gets its full size back in the same step
        // that makes it transparent, so showPictures has nothing but the alpha to restore. A fade
        // begun before the shrinking ends would be set back to 0, which is why compoundEffect
        // waits between the two calls.
        for (const auto& cell : pieces_) {
            Node& picture = cell->picture();
            tweenScale(picture, {0, 0, 0}, 0.05f).onComplete([&picture] {
                picture.setLocalScale({1, 1, 1});
                AlphaGroup::of(picture).setAlpha(0);
            });
        }
    }

    void showPictures() {
        for (const auto& cell : pieces_) tweenAlpha(AlphaGroup::of(cell->picture()), 1, 0.25f);
    }

    /// Fills the cells in order; the first missing piece is the one the tutorial points at.
    void show(uint16_t treasureId, const std::vector<const g_item*>& pieces) {
        // A mismatch is logged and the drawing goes on; the loop's double bound stops at the
        // shorter of the two lists.
        if (pieces.size() != pieces_.size())
            logError("treasure {} has {} pieces for a layout of {}", treasureId, pieces.size(), pieces_.size());
        bool marked = false;
        for (size_t index = 0; index < pieces_.size() && index < pieces.size(); ++index) {
            UI_Rob_Treasure_Pieces_One& cell = *pieces_[index];
            // The loop counts from 0 and the piece index from 1, so the first cell asks for piece
            // 1.
            cell.init(treasureId, static_cast<uint8_t>(index + 1), *pieces[index]);
            const bool first = !marked && cell.isMissing();
            // Every cell is named on every pass, or the guide's name would stay on a cell from the
            // treasure shown before. With pieces held, missing, missing, the second cell gets the
            // guide's name and the others get "pi"; with all held, no cell gets it.
            cell.node().setName(first ? forceGuide::getName_RobPiece() : "pi");
            marked = marked || first;
        }
        treasure_->InitByReward(E_g_reward_type::hero_magic_weapon, treasureId);
    }

private:
    std::vector<Ref<UI_Rob_Treasure_Pieces_One>> pieces_;
    Ref<UIItem> treasure_;
};
LEGIONS_COMPONENT(UI_Rob_Treasure_Pieces);

/// The protection left, and the report button with its dot.
class UI_Rob_Treasure_OtherInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Btn_ReportRedDot", reportRedDot_);
        f.field("m_RemainProtectTime", remainProtectTime_);
        f.field("m_RemainProtectObj", remainProtectObj_);
        f.method("OnButtonReport", &UI_Rob_Treasure_OtherInfo::OnButtonReport);
        f.method("OnButtonBuyProtect", &UI_Rob_Treasure_OtherInfo::OnButtonBuyProtect);
    }

private:
    void onCreate() override {
        // The event brings a changed end time in at once, while update keeps the countdown running
        // between such changes.
        robState().event_update_protect.subscribe(this, [this] { refresh(); });
    }

    void onEnable() override { refresh(); }

    void update() override {
        refresh();
        const cs_rob_report* newest = robState().newestReport();
        // The stored int is cast back to the unsigned type it came from, so both sides compare as
        // the same kind of number. A report with the very time stored counts as seen, and with no
        // report at all the dot is off.
        reportRedDot_->setActive(newest && newest->ts > static_cast<uint32_t>(Preferences::getInt(kReportSeen)));
    }

    void refresh() {
        const uint32_t end = robState().ts_antiEnd();
        const uint32_t now = PlayerState::current().curServerTS();
        // The values are unsigned, so they are compared before the subtraction: an end of 1000 at
        // 940 leaves 60, while an end of 100 at 130 would wrap round to over four billion instead
        // of giving 0.
        const uint32_t left = end > now ? end - now : 0;
        remainProtectObj_->setActive(left != 0);
        // With no time left the text keeps its old value, which is not seen because its object has
        // just been hidden.
        if (left != 0) remainProtectTime_->setPlainText(StringUtil::TimeDurationStr(left));
    }

    // With no report there is no time to store, but the window opens all the same.
    void OnButtonReport() {
        // The newest report, whichever way the list is sorted, marks what has been seen.
        if (const cs_rob_report* newest = robState().newestReport())
            Preferences::setInt(kReportSeen, static_cast<int>(newest->ts));
        UIWindowMgr::open("UI_Rob_Reports");
    }

    void OnButtonBuyProtect() { UIWindowMgr::open("UI_Rob_BuyProtect"); }

    Ref<Node> reportRedDot_, remainProtectObj_;
    Ref<UIText> remainProtectTime_;
};
LEGIONS_COMPONENT(UI_Rob_Treasure_OtherInfo);

// The window itself. The lock_ node doubles as a flag: while it is active a compound awaits its
// answer, and lateUpdate leaves the list alone.
class UI_Rob_Treasure final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("m_Grid_Treasure", gridTreasure_);
        f.field("m_ListView", listView_);
        f.field("m_TopReddot", topReddot_);
        f.field("m_BottomReddot", bottomReddot_);
        f.field("m_TreasureCell", treasureCell_);
        f.field("m_TreasureName", treasureName_);
        f.field("m_TreasureItem", treasureItem_);
        f.field("m_TreasureType", treasureType_);
        f.field("m_props", props_);
        f.field("m_props_up", propsUp_);
        f.field("m_Desc", desc_);
        // The same index in layouts_ and effects_ must stand for the same number of pieces, since
        // compoundEffect finds the effect by the position of the shown layout.
        f.field("m_Piece_3", layouts_[0]);
        f.field("m_Piece_4", layouts_[1]);
        f.field("m_Piece_5", layouts_[2]);
        f.field("m_Effect_3", effects_[0]);
        f.field("m_Effect_4", effects_[1]);
        f.field("m_Effect_5", effects_[2]);
        f.field("m_Lock", lock_);
        f.field("m_Btn_UsePiece", btnUsePiece_);
        f.field("m_CompoundHint", compoundHint_);
        f.field("m_Btn_CompondMore", btnCompondMore_);
        f.field("m_Btn_CompondNum", btnCompondNum_);
        f.field("m_Empty", empty_);
        f.field("m_TreasureInfo", treasureInfo_);
        f.method("OnButtonUsePiece", &UI_Rob_Treasure::OnButtonUseOne);
        f.method("OnButtonUseMore", &UI_Rob_Treasure::OnButtonUseMore);
    }

private:
    void onCreate() override {
        resources_->Add(E_g_energy_type::pvp, true);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        Items& items = PlayerState::current().feature<Items>();
        // The handlers set a flag and do no drawing, because one compound can touch several items
        // and each would otherwise rebuild the whole list.
        items.eventAddItem.subscribe(this, [this](ItemPtr) { itemsChanged_ = true; });
        items.eventRemoveItem.subscribe(this, [this](ItemPtr) { itemsChanged_ = true; });
        listView_->onValueChanged.subscribe(this, [this](Vec2) { checkReddot(); });
        refreshList();
    }

    // A dot can light after the list is made, so the markers are looked at every frame as well as on a scroll.
    // Item changes are gathered into one refresh, held back while a compound is under way.
    void lateUpdate() override {
        // While the lock is up the flag stays set, so a change that arrives then is not lost but
        // taken up on a later frame.
        if (itemsChanged_ && !lock_->activeSelf()) refreshList();
        checkReddot();
    }

    /// Tells of a lit dot on a treasure scrolled out of view, above or below.
    void checkReddot() {
        std::vector<bool> lit;
        // The order of cells_ is the order on screen, which lets a position in lit stand for a
        // place in the scrolled list.
        for (const auto& cell : cells_) lit.push_back(cell->dotLit());
        const float offset = listView_->content().anchoredPosition().y;
        // The cast drops a cell that is partly in view: a viewport 400 high with a pitch of 90
        // gives 4.
        const int inView = static_cast<int>(listView_->viewport().height() / kCellPitch);
        const RobDotsOutOfView dots = robDotsOutOfView(lit, offset, kCellPitch, inView);
        topReddot_->setActive(dots.above);
        bottomReddot_->setActive(dots.below);
    }

    /// The selection keeps its place when the list grows, and moves to the last treasure when it falls off the end.
    void refreshList() {
        // Cleared before the rebuild, so a change raised from here on asks for another refresh.
        itemsChanged_ = false;
        const std::vector<uint16_t> shown = robState().list_show();
        // The place is kept, not the treasure. On the first fill, or after an empty list, it
        // starts at 0. With 5 treasures falling to 4, a place of 4 becomes min(4, 3) = 3, and a
        // place of 1 stays. The empty test comes before size() - 1, which would wrap. Together
        // these keep curIndex_ inside the list for the at() below.
        if (hisListCount_ == 0 || shown.size() < hisListCount_) {
            curIndex_ = hisListCount_ == 0 ? 0 : std::min(curIndex_, shown.empty() ? 0 : shown.size() - 1);
        }
        hisListCount_ = shown.size();
        // The old cells are replaced as a whole, so the selected mark has to be set again by the
        // select at the end.
        cells_ = fillCells(*gridTreasure_, *treasureCell_, shown, [this](UI_Rob_TreasureList_One& cell, uint16_t id) {
            cell.init(id, [self = keep(this)](uint16_t clicked) { self->select(clicked); });
        });
        // The tutorial finds the first cell by this name; an empty list has no front to name.
        if (!cells_.empty()) cells_.front()->node().setName(forceGuide::getName_RobList());
        // With nothing listed there is no treasure to tell of, pick or compound.
        empty_->setActive(shown.empty());
        treasureInfo_->setActive(!shown.empty());
        btnUsePiece_->node().setActive(!shown.empty());
        // Leaves before at(), which would throw on an empty list. The button for many is hidden
        // here because showCompound, which otherwise decides it, is not reached.
        if (shown.empty()) return btnCompondMore_->setActive(false);
        select(shown.at(curIndex_));
    }

    // Visits all the cells so that the mark is taken off the previous one as well as put on the
    // new one. curIndex_ follows the tap, and the next refresh returns to that place.
    void select(uint16_t treasureId) {
        for (size_t index = 0; index < cells_.size(); ++index) {
            const bool selected = cells_[index]->treasureId() == treasureId;
            cells_[index]->select(selected);
            if (selected) curIndex_ = index;
        }
        RefreshUI(treasureId);
    }

    void RefreshUI(uint16_t treasureId) {
        // Set first, because pieces, showPieces and showCompound take the treasure from this field
        // and not from an argument.
        treasureId_ = treasureId;
        const g_hero_magic_weapon& treasure = g_hero_magic_weapon_k.at(treasureId);
        treasureName_->setText(treasure.name);
        treasureItem_->InitByReward(E_g_reward_type::hero_magic_weapon, treasureId);
        treasureType_->setText(g_hero_magic_weapon_type_k.at(treasure.type).type_name);
        showProps(treasure);
        desc_->setText(treasure.desc);
        showPieces();
        showCompound();
    }

    void showProps(const g_hero_magic_weapon& treasure) {
        showProps(props_, treasure);
        // A treasure of experience is never upgraded; any other shows what its first stage adds.
        const g_hero_magic_weapon_upgrade* upgrade =
            E_g_hero_magic_weapon_type(treasure.type) == E_g_hero_magic_weapon_type::exp
                ? nullptr
                : g_hero_magic_weapon_upgrade_k.find(treasure.id, 0);
        // The row can be null, either for a treasure of experience or when the lookup finds none.
        // The cells are then switched off, or they would go on showing the previous treasure's
        // values.
        if (upgrade) return showProps(propsUp_, *upgrade);
        for (const Ref<UI_BattleAttrCell>& cell : propsUp_) cell->setActive(false);
    }

    /// Fills the cells from a row's three attribute pairs, a cell for each pair whose type is set.
    template <typename Row>
    static void showProps(const std::vector<Ref<UI_BattleAttrCell>>& cells, const Row& row) {
        // Works for a treasure row and an upgrade row alike, as both carry fields of these names.
        const std::array<std::pair<uint8_t, float>, 3> props{
            {{row.prop0_type, row.prop0_value}, {row.prop1_type, row.prop1_value}, {row.prop2_type, row.prop2_value}}};
        for (size_t index = 0; index < cells.size(); ++index) {
            // A pair without a type leaves its own cell hidden and does not move the later ones
            // up: types 5, 0, 7 show the first and third cells. Cells past the third pair are
            // hidden too.
            const bool shown = index < props.size() && props[index].first != 0;
            cells[index]->setActive(shown);
            if (shown) {
                cells[index]->Initialize(E_g_battle_prop(props[index].first), props[index].second,
                                         E_g_hero_atk_type::atk);
            }
        }
    }

    /// Shows the layout made for the treasure's number of pieces; a treasure of another number shows none.
    void showPieces() {
        const std::vector<const g_item*>& list = pieces();
        // Cleared before the search, so that a treasure no layout fits leaves null and not the
        // previous layout; compoundEffect then skips its animation.
        curShowPieces_ = nullptr;
        for (const Ref<UI_Rob_Treasure_Pieces>& layout : layouts_) {
            const bool fits = layout->capacity() == list.size();
            layout->node().setActive(fits);
            if (fits) curShowPieces_ = layout.get();
        }
        if (curShowPieces_) curShowPieces_->show(treasureId_, list);
        pieceCount_ = list.size();
    }

    // Looks up by treasureId_, so it holds good once RefreshUI has set a treasure.
    const std::vector<const g_item*>& pieces() const { return robState().g_treasurePiece().at(treasureId_); }

    void showCompound() {
        // One of each piece is enough for a single compound, whatever the number of copies.
        const bool all = std::ranges::all_of(pieces(), [](const g_item* piece) { return countOf(piece->id) != 0; });
        btnUsePiece_->ChangeState(all);
        if (const auto hint = RobHint::ofTreasure(treasureId_)) compoundHint_->ListenHint(hint->robCompound);
        // No value hides the button for many; a value is written on the button and also kept for
        // the tap.
        const std::optional<uint32_t> many = PlayerState::current().feature<HeroGear>().CanCompoundMany(pieces());
        canCompondNum_ = many.value_or(0);
        btnCompondMore_->setActive(many.has_value());
        if (many) btnCompondNum_->format("ui_com_btn_gostcompound", *many);
    }

    void OnButtonUseOne() { OnButtonUsePiece(1); }
    // Sends the number that the last showCompound put on the button, so the request matches what
    // the player read.
    void OnButtonUseMore() { OnButtonUsePiece(canCompondNum_); }

    void OnButtonUsePiece(uint32_t count) {
        const HeroGear& gear = PlayerState::current().feature<HeroGear>();
        // The check is for a single compound even when many are asked for. A shortage is told
        // here; any other result goes on to the request and its verdict.
        if (gear.canCompoundMagicWeapon(treasureId_, 1) == HeroGear::E_CanCompoundMagicWeapon::NotEnoughItem)
            return UIDlgMgr::showMessage("ui_rob_message_not_enough_count");
        // Both go off before the request is sent, so a second tap on this button cannot send
        // another while the first is unanswered.
        btnUsePiece_->SetEnabled(false);
        lock_->setActive(true);
        const auto compounded = [self = keep(this)](const Verdict& verdict, const cs_rewards& rewards) {
            // Taken down before the verdict is looked at, as a refusal must free the window too.
            self->lock_->setActive(false);
            if (!allowed(verdict)) return self->btnUsePiece_->SetEnabled(true);
            UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_PowerUp_2ndclass");
            // Comes before the effect, because compoundEffect plays on curShowPieces_, which this
            // refresh sets again through select.
            self->refreshList();
            self->start(self->compoundEffect(rewards));
        };
        gear.magicWeaponCompound(treasureId_, count, whileWaiting(compounded));
    }

    /// The pieces vanish into the treasure's light; the compound button waits for the end, then the rewards show.
    Routine compoundEffect(cs_rewards rewards) {
        Animator* effect = nullptr;
        // Finds the effect at the shown layout's index. With no layout shown nothing matches,
        // effect stays null and the routine goes straight to the rewards.
        for (size_t index = 0; index < layouts_.size(); ++index)
            if (layouts_[index].get() == curShowPieces_) effect = effects_[index].get();
        // Held in a local because the player may select another treasure during the wait and
        // change curShowPieces_; the layout whose pictures were hidden must be the one to get them
        // back.
        UI_Rob_Treasure_Pieces* layout = curShowPieces_;
        btnUsePiece_->SetEnabled(false);
        if (effect && layout) {
            effect->setEnabled(true);
            layout->hidePictures();
            effect->node().setActive(true);
            // The rest of the window keeps running during this wait, so fields read after it may
            // have changed.
            co_await seconds(effect->length());
            effect->setEnabled(false);
            effect->node().setActive(false);
            layout->showPictures();
        }
        btnUsePiece_->SetEnabled(true);
        // Works out the button's state again for the treasure selected now, since SetEnabled alone
        // says nothing of whether its pieces are all held.
        showCompound();
        // The routine took the rewards by value, as the reference given to the answer's callback
        // need not last through the wait.
        RwdUtil::LootRwds(rewards);
    }

    Ref<UI_PlayerState> resources_;
    /// A treasure of the list and the gap after it.
    static constexpr float kCellPitch = 90;

    Ref<ScrollView> listView_;
    Ref<Node> topReddot_, bottomReddot_;
    Ref<Node> gridTreasure_, lock_, btnCompondMore_, empty_, treasureInfo_;
    Ref<UI_Rob_TreasureList_One> treasureCell_;
    std::array<Ref<UI_Rob_Treasure_Pieces>, 3> layouts_;
    std::array<Ref<Animator>, 3> effects_;
    // Points into layouts_ without owning; null when no layout fits the treasure.
    UI_Rob_Treasure_Pieces* curShowPieces_ = nullptr;
    size_t pieceCount_ = 0;
    Ref<UIText> treasureName_, treasureType_, desc_, btnCompondNum_;
    Ref<UIItem> treasureItem_;
    std::vector<Ref<UI_BattleAttrCell>> props_, propsUp_;
    Ref<UIComButton> btnUsePiece_;
    Ref<UIHintHandler> compoundHint_;
    std::vector<Ref<UI_Rob_TreasureList_One>> cells_;
    size_t curIndex_ = 0;
    // The list's length at the last refresh. 0 means nothing was listed, which sends the next
    // selection to the first treasure.
    size_t hisListCount_ = 0;
    uint16_t treasureId_ = 0;
    uint32_t canCompondNum_ = 0;
    bool itemsChanged_ = false;
};
LEGIONS_COMPONENT(UI_Rob_Treasure);

}  // namespace
}  // namespace legions
