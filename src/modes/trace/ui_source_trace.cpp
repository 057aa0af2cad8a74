/*
 * Shows the window that lists the sources of a thing and leads to the one tapped. OnOpen heads the
 * window with the reward's cell or a line of text, fetches the entries from findSources and hands
 * each to a UI_SourceCell. The cell works out in Initialize whether its source is open, locked or
 * only informs, and keeps the outcome in usable_, which OnClick consults later. The hooks filled
 * at the end let the item, experience and resource displays open the window.
 */
#include "battle/runtime/battle_mgr.h"
#include "core/text/display_names.h"
#include "engine/ui/canvas/image.h"
#include "modes/story/story_battle_state.h"
#include "modes/trace/trace_sources.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/player_hooks.h"
#include "ui/text/sprite_gray.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using StringUtil::ToLocal;
using Trace = E_g_trace_type;

// Collects the reasons a normal battle is locked: the guide that must be done first and the player
// level. Both can apply, and then they are joined by a break. Battles of other types get the
// general text, as does a normal one for which neither reason is found.
std::string whyLocked(const StoryBattleState& battle) {
    if (battle.Type() != E_g_story_battle_type::normal) return ToLocal("ui_failTips_sourceTrace_notOpen");
    std::string text;
    for (const g_guide& guide : g_guide_k) {
        // A guide belongs to the battle when its two values equal the battle's stage and index;
        // the first such guide is the one named.
        if (guide.value0 != battle.stage_id() || guide.value1 != battle.index()) continue;
        text = ToLocal("ui_failTips_function_needGuide", StringUtil::ParseCN_Num(guide.stage),
                       ToLocal(StringUtil::GetGuideName(guide)), "#999966");
        break;
    }
    const int level = battle.stage().need_player_level;
    if (PlayerState::current().level() < level)
        text += (text.empty() ? "" : "[N]") + ToLocal("ui_failTips_function_needLevel", level, "#ff3333");
    return text.empty() ? ToLocal("ui_failTips_sourceTrace_notOpen") : text;
}

class UI_SourceCell final : public Component {
public:
    void Initialize(const TraceData& source) {
        data_ = source;
        const E_g_function function{source.Target->function};
        // A row that only informs is treated as having no battle and is never closed, even when
        // its function is still locked. It shows its own description and offers no button.
        const bool informs = source.Target->onlyTips == 1;
        const bool closed = !informs && !FuncUtil::GetFuncUnlocked(function);
        const StoryBattleState* battle = informs ? nullptr : source.battle.get();
        FuncUtil::SetSprite(*functionIcon_, function);
        SetDesc1(battle);
        unlockTips_->setActive(closed);
        if (closed) unlockTips_->setText(FuncUtil::GetFunctionUnlockTips(function));
        // The second description and the unlock tip exclude each other: while the function is
        // closed, its tip is shown and the battle's line stays hidden.
        desc2_->setActive(battle && !closed);
        // For a locked battle the line gives the reason in place of the battle's name.
        if (battle) desc2_->setText(battle->isLock() ? whyLocked(*battle) : ToLocal(battle->battleInfo().name));
        // Either lock is enough: the function's, or that of the battle inside an open function.
        SetLockState(closed || (battle && battle->isLock()), informs);
    }

    void describe(Fields& f) override {
        f.field("FunctionIcon", functionIcon_);
        f.field("Desc1", desc1_);
        f.field("Desc2", desc2_);
        f.field("UnlockTips", unlockTips_);
        f.field("BtnGo", btnGo_);
        f.field("LockPanel", lockPanel_);
        f.field("lockedColor", lockedColor_);
        f.method("OnClick", &UI_SourceCell::OnClick);
    }

private:
    void SetDesc1(const StoryBattleState* battle) {
        // Without a battle the text comes from the trace row; with one it is built from stage,
        // index and the translated name of the battle's type.
        if (!battle) return desc1_->setText(data_.Trace->desc);
        desc1_->format("ui_trace_storyBattle_desc1", int{battle->stage_id()}, int{battle->index()},
                       ToLocal("ui_story_battle_" + enumName(battle->Type())));
    }

    // Three looks come out of the two flags: an open source has the button, a locked one has the
    // lock panel, a grey icon and the locked colour, and an informing one has neither button nor
    // lock.
    void SetLockState(bool locked, bool informs) {
        usable_ = !locked && !informs;
        btnGo_->setActive(usable_);
        lockPanel_->setActive(locked);
        SpriteGray::SetGray(*functionIcon_, locked);
        if (locked) desc1_->setColor(lockedColor_);
    }

    void OnClick() {
        if (!usable_) return;
        // During a battle the player only gets the message; the trace window stays open and
        // nothing is entered.
        if (BattleMgr::inst()) return UIDlgMgr::showMessage("ui_failTips_cannotusewhenbattle");
        // The copy, with its share in the battle, outlives the close below, so openSource does not
        // depend on this cell still being there.
        const TraceData source = data_;
        // close() names no window, so it comes before the source's own window is opened.
        UIWindowMgr::close();
        openSource(source);
    }

    Ref<Image> functionIcon_;
    Ref<UIText> desc1_, desc2_, unlockTips_;
    Ref<Node> btnGo_, lockPanel_;
    Color lockedColor_;
    TraceData data_{};
    bool usable_ = false;
};
LEGIONS_COMPONENT(UI_SourceCell);

/// The kind of reward whose cell heads the window; none when a text does.
std::optional<E_g_reward_type> rewardTypeOf(const SourceTraceData& thing) {
    // Argument 0 asks for anything of the type, so there is no single reward to show and the
    // heading falls back to text.
    if (thing.argument == 0) return std::nullopt;
    switch (thing.TraceType) {
        case Trace::item:
        case Trace::hero_piece: return E_g_reward_type::item;
        case Trace::resource: return E_g_reward_type::resource;
        case Trace::hero_treasure: return E_g_reward_type::hero_magic_weapon;
        case Trace::hero_equip_special: return E_g_reward_type::hero_equip;
        case Trace::hero_special: return E_g_reward_type::hero;
        // hero_equip_canEquip_green ends here although it has an argument: that argument is the
        // hero who would wear the equipment, not a reward.
        default: return std::nullopt;
    }
}

// Called only when rewardTypeOf gives nothing, so the types it shares with that method get here
// with argument 0. Item, resource and hero_special have no text of their own and leave the heading
// empty.
std::string topTipsOf(const SourceTraceData& thing) {
    // Both keys are translated before they are put into the sentence, which says what the means is
    // good for.
    const auto promote = [](const char* means, const char* goal) {
        return ToLocal("ui_trace_topTips_promote", ToLocal(means), ToLocal(goal));
    };
    switch (thing.TraceType) {
        case Trace::item_type:
            return ToLocal("ui_trace_topTips_get",
                           ToLocal("ui_itemType_" + g_item_type_k.at(thing.argument).code_name));
        case Trace::hero_equip_special:
        case Trace::hero_equip_canEquip_green: return promote("ui_com_hero_equip", "ui_trace_topTips_heroPower");
        case Trace::hero_treasure: return promote("ui_com_hero_treasure", "ui_trace_topTips_heroPower");
        case Trace::exp_hero: return promote("ui_trace_topTips_heroCard", "ui_trace_topTips_heroLevel");
        case Trace::hero: return ToLocal("ui_trace_topTips_normal", ToLocal("ui_trace_topTips_heroCard"));
        case Trace::hero_piece: return ToLocal("ui_trace_topTips_heropiece");
        case Trace::player_exp: return promote("ui_trace_topTips_playerExp", "ui_trace_topTips_playerLevel");
        default: return {};
    }
}

class UI_SourceTrace final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemDetails", itemDetails_);
        f.field("TopTips", topTips_);
        f.field("LessThanEqualToThreePanel", fewPanel_);
        f.field("MoreThanThreePanel", manyPanel_);
        f.field("MoreThanThreeGrid", manyGrid_);
        f.field("NoSource", noSource_);
        f.field("SourceCell", sourceCell_);
        f.method("OnOpen", &UI_SourceTrace::OnOpen);
    }

private:
    void OnOpen(const SourceTraceData& thing) {
        InitTopTips(thing);
        const std::vector<TraceData> sources = findSources(thing);
        const bool scrolls = sources.size() > 2;
        fewPanel_->setActive(!scrolls);
        manyPanel_->setActive(scrolls);
        fillCells(scrolls ? *manyGrid_ : *fewPanel_, *sourceCell_, sources, &UI_SourceCell::Initialize);
        // With no sources the list stays empty, and this node tells the player so.
        noSource_->setActive(sources.empty());
    }

    void InitTopTips(const SourceTraceData& thing) {
        const std::optional<E_g_reward_type> type = rewardTypeOf(thing);
        // Exactly one of the two headings is active, whatever the last opening showed.
        itemDetails_->setActive(type.has_value());
        topTips_->setActive(!type);
        type ? itemDetails_->InitByReward(*type, thing.argument) : topTips_->setText(topTipsOf(thing));
    }

    Ref<UIItem> itemDetails_;
    Ref<UIText> topTips_;
    Ref<Node> fewPanel_, manyPanel_, manyGrid_, noSource_;
    Ref<UI_SourceCell> sourceCell_;
};
LEGIONS_COMPONENT(UI_SourceTrace);

// An absent argument becomes 0, which findSources matches only with rows that hold for the whole
// type.
void trace(Trace type, std::optional<uint16_t> argument) {
    UIWindowMgr::open("UI_SourceTrace", SourceTraceData(type, argument.value_or(0)));
}

// These constants are not read again; building them fills the hooks while the program's statics
// are set up. Experience carries no argument, and a resource passes its type as the argument.
const auto anyThing = ItemHooks::openSourceTrace.fill(trace);
const auto playerExp = FuncUtil::tracePlayerExp.fill([] { trace(Trace::player_exp, {}); });
const auto resource = playerHooks::traceResource.fill([](E_g_res_type type) { trace(Trace::resource, idOf(type)); });

}  // namespace
}  // namespace legions
