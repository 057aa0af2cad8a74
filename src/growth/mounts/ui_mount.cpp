// The mounts and the riding level: one mount at a time with its model, its pieces and its bonus, and the three ways to
// raise the riding level that strengthens every hero.
#include <array>

#include "base/containers/sort.h"
#include "base/math/capped_sum.h"
#include "base/text/number_format.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui_tweens.h"
#include "growth/mounts/ui_mount_add_exp.h"
#include "heroes/attrs/ui_battle_attr.h"
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/mounts/mounts.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/state/daily_counters.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "protocol/messages/equipment_growth.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/previews/creature_previews.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::mount, "UI_mount");

using Consume = E_g_riding_levelup_consume_type;
using Mount = std::shared_ptr<MountState>;

// Both attribute lists get their rows from this array, in this order. A property added here also
// needs a case in ridingValue, or it shows 0.
constexpr std::array kProps{E_g_battle_prop::hp_max, E_g_battle_prop::atk, E_g_battle_prop::dfn,
                            E_g_battle_prop::s_dfn};
constexpr Vec3 kPieceCellAt{7.7f, 3.63f, 0};

/// The property that a riding level gives; level 0 gives nothing.
float ridingValue(uint8_t level, E_g_battle_prop property) {
    // Level 0 is not looked up at all, and a level without a row gives 0 in the same way, so
    // callers need no check of their own.
    const g_riding_levelup* row = level == 0 ? nullptr : g_riding_levelup_k.find(level);
    if (!row) return 0;
    switch (property) {
        case E_g_battle_prop::hp_max: return static_cast<float>(row->hp_value);
        case E_g_battle_prop::atk: return static_cast<float>(row->atk_value);
        case E_g_battle_prop::dfn: return static_cast<float>(row->dfn_value);
        case E_g_battle_prop::s_dfn: return static_cast<float>(row->s_dfn_value);
        default: return 0;
    }
}

bool isMaxLevel(uint8_t level) {
    // The table itself sets the top level: if its last row is 60, level 60 is the maximum because
    // there is no row 61.
    return !g_riding_levelup_k.contains(level + 1);
}

uint32_t held(uint16_t item) {
    return PlayerState::current().feature<Items>().count(item);
}

/// Mounts that the table shows and those the player owns, in the order of `sort`.
std::vector<Mount> listedMounts(const Mounts& mounts) {
    std::vector<Mount> listed;
    for (const auto& [id, mount] : mounts.mountStates()) {
        if (mount->Stat().show != 0 || mount->Had()) listed.push_back(mount);
    }
    // The sort is stable, so mounts with an equal sort value keep the order in which mountStates()
    // yields them.
    stableSort(listed, [](const Mount& a, const Mount& b) { return a.get()->Stat().sort < b.get()->Stat().sort; });
    return listed;
}

/// One that can be made now first, else the one ridden, else the last owned.
size_t firstShown(const std::vector<Mount>& listed) {
    // Three passes give the order of priority. With a ridden mount first and an unowned one third
    // that has 30 of 30 pieces, the first pass returns index 2 and the ridden mount is not
    // considered.
    for (size_t i = 0; i < listed.size(); ++i) {
        const g_mount& row = listed[i]->Stat();
        if (!listed[i]->Had() && held(row.piece_item_id) >= row.piece_item_cnt) return i;
    }
    for (size_t i = 0; i < listed.size(); ++i) {
        if (listed[i]->IsRide()) return i;
    }
    // The counter runs one ahead of the index, since an unsigned index could not go below 0 to end
    // the loop.
    for (size_t i = listed.size(); i > 0; --i) {
        if (listed[i - 1]->Had()) return i - 1;
    }
    // An empty list also gives 0, which is then no valid index; users of the index check the list
    // first.
    return 0;
}

std::string colouredName(const MountState& mount) {
    return StringUtil::ToColor(StringUtil::ToLocal(mount.Stat().name), int{mount.Stat().rarity});
}

// One list of mounts and one index decide what is shown, and LookMount redraws it all from the
// current state. Actions check locally, send a request and redraw when the answer comes. Riding
// lessons take their own path: Apply checks, Excessive asks, cbRes sends and learned shows the
// gain.
class UI_Mount final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerIcon", PlayerIcon);
        f.field("PlayerName", PlayerName);
        f.field("normal", normal);
        f.field("Tick", Tick);
        f.field("Ride", Ride);
        f.field("rideDesc", rideDesc);
        f.field("MountRideDesc", MountRideDesc);
        f.field("Ok", Ok);
        f.field("Up", Up);
        f.field("Next", Next);
        f.field("MountName", MountName);
        f.field("MountName1", MountName1);
        f.field("MountBuff", MountBuff);
        f.field("MountPropAdd", MountPropAdd);
        f.field("BreakGO", BreakGO);
        f.field("BreakCount", BreakCount);
        f.field("mountRenderTexture", mountRenderTexture);
        f.field("getBtn", getBtn);
        f.field("ItemTf", ItemTf);
        f.field("ItemCell", ItemCell);
        f.field("go", go);
        f.field("goDesc", goDesc);
        f.field("tab", tab);
        f.field("Riding_ItemNumber", Riding_ItemNumber);
        f.field("monenyLimit", monenyLimit);
        f.field("Money", Money);
        f.field("Diamond", Diamond);
        f.field("CurAttr", CurAttr);
        f.field("NextAttr", NextAttr);
        f.field("Limit", Limit);
        f.field("Fly", Fly);
        f.field("expScroll", expScroll);
        f.field("butTf", butTf);
        f.field("addExp", addExp);
        f.method("OnOpen", &UI_Mount::OnOpen);
        f.method("UpMount", &UI_Mount::UpMount);
        f.method("NextMount", &UI_Mount::NextMount);
        f.method("Tride", &UI_Mount::Tride);
        f.method("Hide", &UI_Mount::Hide);
        f.method("DebrirsBtn", &UI_Mount::DebrirsBtn);
        f.method("MoneyBtn", &UI_Mount::MoneyBtn);
        f.method("DiamondBtn", &UI_Mount::DiamondBtn);
    }

    /// Redraws the mount shown.
    void updateMount() { LookMount(); }

private:
    static Mounts& mounts() { return PlayerState::current().feature<Mounts>(); }
    // Throws on an empty list, so callers first check MountStates, or itemCell, which is set only
    // once a mount has been drawn.
    const Mount& shown() const { return MountStates.at(_curMountIndex); }

    void OnOpen() {
        // Pushes update the riding state in place.
        _RidingState = mounts().ridingState();
        PlayerIcon->initializeSelf();
        PlayerName->setPlainText(PlayerState::current().playerInfo().name());
        initDebrisExp();
        // The rows are created once with a value of 0; UpdateInfo later just updates them, so it
        // must run after this loop.
        for (const E_g_battle_prop property : kProps) {
            CurAttr->CreateAttr(property, 0, {});
            NextAttr->CreateAttr(property, 0, {});
        }
        UpdateInfo(false);
        // The list and index must exist before LookMount reads them.
        InitMount();
        LookMount();
        HideMount();
        UpdateTimes();
        go->onClick.subscribe(this, [this] { OnPiece(); });
        // The prices are kept for the question and the diamond offer, which come later, on a tap.
        moneyCount = g_riding_levelup_consume_type_k.at(Consume::money).need_value;
        diamondCount = g_riding_levelup_consume_type_k.at(Consume::diamond).need_value;
        Money->InitByRes(E_g_res_type::money, moneyCount);
        Diamond->InitByRes(E_g_res_type::diamond, diamondCount);
    }

    void update() override {
        // Pieces can arrive while the window is open, so the count is read again every frame.
        // Before the first mount is drawn there is no cell and nothing to update.
        if (itemCell) UpdataDebris();
    }

    void onDestroy() override {
        // The tween moves a node of this window and is stopped first. The image then lets go of
        // the preview's texture before the preview is destroyed, so it does not keep a texture
        // that is gone.
        mySequence.kill();
        if (mountRenderTexture) mountRenderTexture->setTexture(nullptr);
        MountModelRenderTexture::destroy();
    }

    // Adds up what all riding items held are worth. Three items of 100 and two of 500 give a
    // DebrisExp of 1300 and a count of 5.
    void initDebrisExp() {
        DebrisExp = 0;
        uint32_t count = 0;
        for (const g_riding_levelup_consume_item& row : g_riding_levelup_consume_item_k) {
            const uint32_t n = held(row.item_id);
            // The product is taken in 64 bits: 100000 items of 50000 each make 5000000000, more
            // than 32 bits hold. The capped sum then stops at its limit instead of wrapping round.
            DebrisExp = cappedSum(DebrisExp, uint64_t{n} * row.afford_exp);
            count += n;
        }
        Riding_ItemNumber->format("ui_riding_itemnumber", count);
    }

    void UpdateInfo(bool afterLevelUp) {
        _curLevel = _RidingState->level();
        // The bar needs the level drawn last as well as the new one, so _hisLevel may be
        // overwritten only after this call. A rise from 4 to 5 passes 5 and 4.
        addExp->init(afterLevelUp, _curLevel, _hisLevel, _RidingState);
        _hisLevel = _curLevel;
        const bool atMax = isMaxLevel(_curLevel);
        for (const E_g_battle_prop property : kProps) {
            CurAttr->UpdateAttr(property, ridingValue(_curLevel, property));
            // At the top level there is no next row, so the second list repeats the current values
            // rather than falling to 0.
            NextAttr->UpdateAttr(property, ridingValue(atMax ? _curLevel : _curLevel + 1, property));
        }
        Limit->setActive(!atMax);
    }

    void InitMount() {
        MountStates = listedMounts(mounts());
        _curMountIndex = firstShown(MountStates);
    }

    void LookMount() {
        // With nothing to list, the widgets for the mount stay as the layout has them.
        if (MountStates.empty()) return;
        // The arrows show only where there is a neighbour. Of three mounts, the first hides Up,
        // the last hides Next and the middle one shows both.
        Up->setActive(_curMountIndex != 0);
        Next->setActive(_curMountIndex + 1 < MountStates.size());
        const MountState& mount = *shown();
        had = mount.Had();
        showPreview(mount);
        MountName->setText(colouredName(mount) +
                           (had ? "<color=#00CC64ff>(" + StringUtil::ToLocal("ui_mounthave") + ")</color>"
                                : "<color=#e93330ff>(" + StringUtil::ToLocal("ui_mountnothave") + ")</color>"));
        MountName1->setText(colouredName(mount));
        const uint8_t needed = mount.Stat().need_riding_level;
        // Compares the riding level alone; whether the mount is owned plays no part in this hint
        // or in the sprite of the ride button.
        const bool tooLow = _RidingState->level() < needed;
        Ok->setActive(!tooLow);
        MountRideDesc->node().setActive(tooLow);
        if (tooLow)
            MountRideDesc->setText("<color=#e93330ff>" + StringUtil::ToLocal("ui_mountribeDesc", int{needed}) +
                                   "</color>");
        // The sprites are picked by position: 4 and 5 for the ride button, 6 and 7 for the piece
        // button. The layout must therefore supply at least eight, or at() throws.
        Ride->setSprite(normal.at(tooLow ? 5 : 4));
        getBtn->setSprite(normal.at(had ? 7 : 6));
        BreakGO->setActive(mount.Stage() > 0);
        BreakCount->setText(int{mount.Stage()});
        Debris(mount);
        const bool ridden = mount.IsRide();
        // The button is off only for the mount already ridden. For an unowned mount or too low a
        // level it stays on, and Tride tells the reason.
        Ride->node().get<Button>().setInteractable(!ridden);
        rideDesc->setTranslateText(ridden ? "ui_okmountride" : "ui_mountride");
        showBonus(mount);
    }

    void showPreview(const MountState& mount) {
        MountModelRenderTexture& preview = MountModelRenderTexture::inst();
        // The template index comes from the row of the current stage, so the model can change when
        // the mount is upgraded.
        preview.showMount(mount.Stat().du_mount_id, mount.UpgradeStat().template_name_index);
        mountRenderTexture->setTexture(preview.rt());
        mountRenderTexture->setActive(true);
    }

    void showBonus(const MountState& mount) {
        const g_battle_prop& property = g_battle_prop_k.at(mount.PropType());
        MountBuff->setTranslateText(property.local_text);
        // Percentages are stored as fractions: 0.05 is shown as +5%, while a flat 120 is shown as
        // +120.
        const bool percent = property.is_percent != 0;
        MountPropAdd->setText("+" + formatFloat(percent ? mount.PropValue() * 100 : mount.PropValue()) +
                              (percent ? "%" : ""));
    }

    void Debris(const MountState& mount) {
        // Set before UpdataDebris runs, which reads the count from it without a check.
        itemState = PlayerState::current().feature<Items>().at(mount.Stat().piece_item_id);
        // The cell is copied from its template once and then reused for every mount. Without the
        // check each redraw would add another cell.
        if (!itemCell) {
            Node& cell = ItemCell->node().copy(&*ItemTf);
            cell.setActive(true);
            cell.setLocalPosition(kPieceCellAt);
            itemCell = cell.get<UIItem>();
        }
        UpdataDebris();
    }

    // Compares the pieces held with the need of the next step, which is making an unowned mount or
    // raising an owned one. The result stays in isor for the marker and for the tap.
    void UpdataDebris() {
        const MountState& mount = *shown();
        const uint32_t count = itemState->count();
        if (!mount.Had()) {
            const uint32_t need = mount.Stat().piece_item_cnt;
            itemCell->InitByItem(itemState->id(), count, need);
            isor = count >= need;
            goDesc->setTranslateText(isor ? "ui_mountcompound" : "ui_mountgo");
        } else {
            const uint32_t need = mount.UpgradeStat().need_piece_cnt;
            itemCell->InitByItem(itemState->id(), count, need);
            // Enough pieces do not suffice at the last stage. A mount at stage 3 also needs a row
            // for stage 4, so at the top isor is false however many pieces are held.
            isor = count >= need && g_mount_upgrade_k.contains(mount.Stat().id, mount.Stage() + 1);
            goDesc->setTranslateText(mount.CanUpgrade() == MountState::E_CanUpgrade::FullLevel ? "ui_mountDescFullLevel"
                                                                                               : "ui_mountbreak");
        }
        tab->setActive(isor);
    }

    void OnPiece() {
        if (MountStates.empty()) return;
        const Mount mount = shown();
        // An owned mount goes its own way first, because isor has a different meaning for it and
        // upgrade() does its own check.
        if (mount->Had()) return upgrade(mount);
        // isor is as fresh as the last frame, since update() recomputes it.
        if (isor) return compound();
        openTrace(*mount);
    }

    static void openTrace(const MountState& mount) {
        UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::item, mount.Stat().piece_item_id));
    }

    /// Lacking pieces, the player is also shown where they come from.
    void upgrade(const Mount& mount) {
        // Only OK leaves the switch and reaches the request; the other results return with a
        // message.
        switch (mount->CanUpgrade()) {
            case MountState::E_CanUpgrade::OK: break;
            case MountState::E_CanUpgrade::NotEnoughPiece:
                UIDlgMgr::showMessage("ui_mountNotEnoughPiece");
                return openTrace(*mount);
            case MountState::E_CanUpgrade::FullLevel: return UIDlgMgr::showMessage("ui_mountFullLevel");
        }
        // The power is cached before the request goes out, since after the answer the old value
        // could no longer be read. Show follows once the upgrade is accepted.
        PowerCacher::Cache();
        auto record = std::make_shared<UI_StrongFeedback::MountLvUp>();
        // The upgrade changes the mount in place, so the state before it must be copied for the
        // feedback window to compare.
        record->hisData = mount->Copy();
        // The mount is captured because the player may browse on during the wait, and shown()
        // could then be another one.
        mount->Upgrade(whileWaiting([self = keep(this), record, mount](const Verdict& verdict) {
            if (!allowed(verdict)) {
                // The answer can refuse for lack of pieces even though the local check passed. The
                // refusal carries the name of the enum value, so it is compared as text and leads
                // to the same source window.
                if (verdict.refusal().code() == enumName(MountState::E_CanUpgrade::NotEnoughPiece)) openTrace(*mount);
                return;
            }
            PowerCacher::Show();
            self->LookMount();
            record->curData = mount;
            UIWindowMgr::open("UI_StrongFeedback", *record);
        }));
    }

    void compound() {
        itemState->mountCompound(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            RwdUtil::LootRwds(rewards);
            // The list is not rebuilt, so the mount just made stays in view. The riding items are
            // counted again because the rewards may have changed them.
            self->initDebrisExp();
            self->LookMount();
        })));
    }

    void Tride() {
        if (MountStates.empty()) return;
        // As in upgrade(), only OK goes on to the request.
        switch (shown()->canRide()) {
            case MountState::E_CanRide::OK: break;
            case MountState::E_CanRide::NotHave: return UIDlgMgr::showMessage("ui_nothave");
            case MountState::E_CanRide::NotEnoughRidingLevel: return UIDlgMgr::showMessage("ui_notridelimit");
        }
        PowerCacher::Cache();
        shown()->ride(whileWaiting(onSuccess([self = keep(this)] {
            PowerCacher::Show();
            self->LookMount();
        })));
    }

    void Hide() {
        // The tick is not flipped on the tap. It is set from the player's state once the request
        // has succeeded, so a refusal leaves it as it was.
        Mounts::mountHide(whileWaiting(onSuccess([self = keep(this)] { self->HideMount(); })));
    }

    void HideMount() { Tick->setActive(mounts().isMountHide()); }

    void UpdateTimes() {
        const int most = RidingState::levelupTimesMaxDaily();
        // The count used may exceed the maximum, and the difference is then cut to 0. With a
        // maximum of 5, 3 lessons used leave 2, while 6 used leave 0, not -1.
        const int left = std::max(0, most - PlayerState::current().daily().ridingLevelupTimes());
        const std::string count = left == 0 ? "<color=#cc3335>" + std::to_string(left) + "</color>"
                                            : "<color=#226601>" + std::to_string(left) + "</color>";
        monenyLimit->format("ui_todaycan", count, most);
    }

    void UpMount() { browse(-1); }
    void NextMount() { browse(1); }

    void browse(int step) {
        // Signed arithmetic, because a step of -1 from index 0 has to give -1 and not a huge
        // unsigned number. A step past either end is ignored and does not wrap round.
        const auto to = static_cast<ptrdiff_t>(_curMountIndex) + step;
        if (to < 0 || to >= static_cast<ptrdiff_t>(MountStates.size())) return;
        _curMountIndex = static_cast<size_t>(to);
        LookMount();
    }

    void DebrirsBtn() { Apply(Consume::item); }
    void MoneyBtn() { Apply(Consume::money); }
    void DiamondBtn() { Apply(Consume::diamond); }

    void Apply(Consume type) {
        // Kept in a field because the question and the request are reached through callbacks that
        // carry no type.
        resType = type;
        // The question before the lesson needs the check first; a lack of diamonds may be paid in real ones.
        const RidingState::E_CanLevelup check = _RidingState->canLevelup(type, false);
        // Taken before the switch because the two currencies differ: too little money ends with a
        // hint, while too few diamonds lead to an offer that goes on to Excessive.
        if (check == RidingState::E_CanLevelup::NotEnoughRes) {
            if (type == Consume::money) return UITools::NotEnoughTipsRes(E_g_res_type::money);
            return UITools::TryCostByDiamondReal([self = keep(this)] { self->Excessive(); },
                                                 DlgTypeWithIgnore::mount_diamondReal, E_g_res_type::diamond,
                                                 diamondCount);
        }
        switch (check) {
            case RidingState::E_CanLevelup::OK: return Excessive();
            case RidingState::E_CanLevelup::NotEnoughItem: return UIDlgMgr::showMessage("ui_NotEnoughPiece");
            case RidingState::E_CanLevelup::AlreadyMax: return UIDlgMgr::showMessage("ui_AlreadyMax");
            case RidingState::E_CanLevelup::NotEnoughPlayerLevel:
                return UIDlgMgr::showMessage("ui_NotEnoughPlayerLevel");
            case RidingState::E_CanLevelup::NotEnoughTimes: return UIDlgMgr::showMessage("ui_NotEnoughTimes");
            case RidingState::E_CanLevelup::NotEnoughRes: return;  // told above
        }
    }

    /// Asks before the lesson, unless the player has said not to.
    void Excessive() {
        const auto go = [self = keep(this)] { self->cbRes(); };
        // Items return before exp is set. Their gain is DebrisExp, the worth of all those held,
        // and not a fixed amount per lesson.
        if (resType == Consume::item)
            return UIDlgMgr::messageBoxWithIgnore(go, DlgTypeWithIgnore::mount_debris_lift, "ui_debrislift");
        // Remembered for learned(), which needs it to show the gain when the answer arrives.
        exp = g_riding_levelup_consume_type_k.at(resType).afford_exp;
        const bool gold = resType == Consume::money;
        // The price and the coin's icon tag form one string, because the question takes the cost
        // as a single argument.
        const std::string cost = std::to_string(gold ? moneyCount : diamondCount) +
                                 RichTextUtil::GenerateCoinIconTag(gold ? E_g_res_type::money : E_g_res_type::diamond);
        UIDlgMgr::messageBoxWithIgnore(
            go, gold ? DlgTypeWithIgnore::mount_money_lift : DlgTypeWithIgnore::mount_diamond_lift, "ui_reslift", true,
            true,
            {cost, exp, StringUtil::ToLocal(gold ? "ui_low" : "ui_medium"),
             gold ? std::string() : StringUtil::ToLocal("ui_instead")});
    }

    void cbRes() {
        PowerCacher::Cache();
        // The type and the worth of the items are fixed here, before the wait. Another tap could
        // change resType, and DebrisExp is recomputed once the items are spent.
        const Consume type = resType;
        const uint32_t itemsExp = DebrisExp;
        _RidingState->levelup(
            type, whileWaiting(onSuccess([self = keep(this), type, itemsExp](const cs_riding_levelup_resp& answer) {
                self->learned(type, itemsExp, answer.is_critical != 0);
            })));
    }

    void learned(Consume type, uint32_t itemsExp, bool critical) {
        // A critical lesson counts tenfold for money and diamonds, so 50 becomes 500. For items
        // the factor is not applied.
        cbExp = type == Consume::item ? itemsExp : exp * (critical ? 10 : 1);
        // Flying prints cbExp, so the gain must be worked out first.
        Flying(butTf.at(type == Consume::item ? 0 : type == Consume::money ? 2 : 1));
        // Set before UpdateInfo, which starts the bar through addExp->init and so has to find the
        // flag already in place.
        addExp->Crit = critical;
        UpdateInfo(true);
        LookMount();
        UpdateTimes();
        // The items spent are gone by now, so the worth and the count shown must be taken again.
        initDebrisExp();
        PowerCacher::Show();
    }

    /// The experience gained flies from the button into the bar.
    void Flying(const Ref<Node>& from) {
        // The template is moved to the button first, so that the copy made from it starts at that
        // place. The copy is what flies, and the template stays for the next lesson.
        Fly->node().setPosition(from->position());
        Node& text = Fly->node().copy(Fly->node().parent());
        text.setActive(true);
        text.get<UIText>().format("ui_rideexp", cbExp);
        Label& label = text.get<Label>();
        label.setAlpha(0);
        // Read after the copy is placed, because the rise of 50 is measured from there.
        const Vec3 start = text.localPosition();
        const Ref<Node> flown = text;
        // The text fades in while it rises, rests for 0.4 seconds, then moves to the bar and fades
        // out. The fade of 2 seconds outlasts the move of 0.4, and the copy is destroyed when the
        // whole sequence ends. The target is a local position, so the bar and the copy need a
        // common frame.
        mySequence = Sequence(text)
                         .append(tweenLocalPosition(text, start + Vec3(0, 50, 0), 0.4f))
                         .join(tweenAlpha(label, 1, 0.5f))
                         .appendInterval(0.4f)
                         .append(tweenLocalPosition(text, expScroll->localPosition(), 0.4f))
                         .join(tweenAlpha(label, 0, 2))
                         .onComplete([flown] { Colse(flown); });
    }

    static void Colse(const Ref<Node>& flown) {
        // The node may have been destroyed before the sequence completes, so the reference is
        // checked.
        if (flown) flown->destroy();
    }

    Ref<UI_PlayerIcon> PlayerIcon;
    Ref<UIText> PlayerName, rideDesc, MountRideDesc, MountName, MountName1, MountBuff, MountPropAdd, BreakCount, goDesc,
        Riding_ItemNumber, monenyLimit, Fly;
    std::vector<std::shared_ptr<Sprite>> normal;
    Ref<Node> Tick, Ok, Up, Next, BreakGO, ItemTf, tab, Limit, expScroll;
    Ref<Image> Ride, getBtn;
    Ref<TextureImage> mountRenderTexture;
    Ref<UIItem> ItemCell;
    Ref<Button> go;
    Ref<UI_ComRes> Money, Diamond;
    Ref<UI_BattleAttr> CurAttr, NextAttr;
    // The positions are fixed by learned(): 0 for items, 1 for diamonds, 2 for money.
    std::vector<Ref<Node>> butTf;
    Ref<UI_MountAddExp> addExp;

    // Shared with the player's state, so a new level is seen here without fetching it again.
    std::shared_ptr<RidingState> _RidingState;
    Tween mySequence;
    Consume resType = Consume::item;
    uint32_t moneyCount = 0;
    uint32_t diamondCount = 0;
    // The working copy of ItemCell. Being set also tells update() that there is a mount to
    // refresh.
    Ref<UIItem> itemCell;
    ItemPtr itemState;
    std::vector<Mount> MountStates;
    size_t _curMountIndex = 0;
    uint32_t DebrisExp = 0;
    uint8_t _curLevel = 0;
    // The level drawn last, from which the bar starts after a lesson.
    uint8_t _hisLevel = 0;
    bool had = false;
    bool isor = false;
    // What one lesson for money or diamonds gives before a critical; cbExp below is the gain
    // finally shown.
    uint32_t exp = 0;
    uint32_t cbExp = 1;
};
LEGIONS_COMPONENT(UI_Mount);

}  // namespace
}  // namespace legions
