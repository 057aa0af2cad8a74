// The choice of a side for the season: a map of the three sides' lands, the chosen one's portrait, members and power,
// and for a first choice the bonus of the side that needs members most. Joining leads to the map of the war.

#include "core/game_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_windows.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "resources/caches/sprite_database.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/event_behaviour.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

HegemonyState& hegemony() {
    return HegemonyState::current();
}

class UI_Hegemony_SelectFaction;

/// One side's land on the map: its picture in its colour, its emblem and name, and marks for the recommended side, a
/// side wiped out and the side that wiped out the player's own. Only the land's opaque part takes taps.
class UI_Hegemony_SelectFaction_MapCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("FactionId", factionId_);
        f.field("FactionIcon", factionIcon_);
        f.field("DBFactionIcon", dbFactionIcon_);
        f.field("FactionName", name_);
        f.field("RecommendIcon", recommendIcon_);
        f.field("DeathIcon", deathIcon_);
        f.field("EnemyIcon", enemyIcon_);
        f.field("Outline", outline_);
        f.field("Dark", dark_);
        f.field("Light", light_);
        f.method("OnClick", &UI_Hegemony_SelectFaction_MapCell::OnClick);
    }

    // Runs once for each cell when the window opens, with factionId_ already set from the
    // described fields. When no side has that id, state_ stays null: the land still gets its
    // picture, but no name, emblem, marks or taps.
    void init(std::function<void(uint8_t)> selected) {
        selected_ = std::move(selected);
        state_ = hegemony().Factions().GetValueOrDefault(factionId_);
        if (state_) {
            name_->setText(state_->Stat().name);
            factionIcon_->setSprite(dbFactionIcon_->find(state_->Stat().icon));
        }
        // The pictures follow the cell's position among its siblings, not its faction id. A cell
        // with sibling index 2 loads SelectFactionMap/2 and SelectFactionMap/outline_2, so
        // reordering the cells in the container changes their pictures.
        const std::string place = std::to_string(node().siblingIndex());
        BlockImgLoader().SetPath("UI/Hegemony/SelectFactionMap/" + place);
        OutlineLoader().SetPath("UI/Hegemony/SelectFactionMap/outline_" + place);
        hegemony().EventFactionUpdate.replace(this, [this] { refreshMarks(); });
        // The marks are set once by hand, since the handler above runs only at the next update.
        refreshMarks();
        SetSelect(false);
    }

    uint8_t factionId() const { return factionId_; }

    // Land and outline share one colour, light when chosen and dark otherwise. The emblem keeps
    // its own colours under white and is dimmed to about 0.59 of them (150 / 255) when its side is
    // not chosen.
    void SetSelect(bool selected) {
        const Color color = selected ? light_ : dark_;
        paint(BlockImgLoader(), color);
        outline_->setActive(selected);
        factionIcon_->setColor(selected ? Color::white() : Color{150.0f / 255, 150.0f / 255, 150.0f / 255, 1});
        paint(OutlineLoader(), color);
    }

private:
    TextureLoader& BlockImgLoader() const { return node().get<TextureLoader>(); }
    TextureLoader& OutlineLoader() const { return outline_->get<TextureLoader>(); }

    /// The picture takes the colour now, or when it has come.
    static void paint(TextureLoader& loader, Color color) {
        loader.setColorTo(color);
        // A picture still loading is left alone here and gets its colour from the loader. One that
        // has already come must be coloured directly, or a tap would not change it.
        if (loader.IsLoadDone()) loader.GraphicComp().setColor(color);
    }

    // Shows at most one mark, and the order of the checks decides which. If the player's side 1
    // was wiped out by side 3, cell 1 shows the death mark, cell 3 the enemy mark and cell 2
    // nothing. While his own side lives, or before he has one, only the recommended side is
    // marked.
    void refreshMarks() {
        // All three go off first because each path below sets just one of them, and a mark from an
        // earlier update would otherwise stay.
        recommendIcon_->setActive(false);
        deathIcon_->setActive(false);
        enemyIcon_->setActive(false);
        if (!state_) return;
        if (state_->IsDeath()) return deathIcon_->setActive(true);
        const std::shared_ptr<HegemonyFaction> own = hegemony().JoinFactionState();
        if (!own || !own->IsDeath()) return recommendIcon_->setActive(factionId_ == hegemony().RecommendFactionId());
        enemyIcon_->setActive(own->EnemyFactionId() == factionId_);
    }

    // A side wiped out cannot be chosen by a tap, so StartSelect gets a dead side only if it falls
    // between updates.
    void OnClick() {
        if (state_ && !state_->IsDeath() && selected_) selected_(factionId_);
    }

    uint8_t factionId_ = 0;
    std::shared_ptr<HegemonyFaction> state_;
    std::function<void(uint8_t)> selected_;
    Ref<Image> factionIcon_;
    std::shared_ptr<SpriteDatabase> dbFactionIcon_;
    Ref<UIText> name_;
    Ref<Node> recommendIcon_, deathIcon_, enemyIcon_, outline_;
    Color dark_, light_;
};
LEGIONS_COMPONENT(UI_Hegemony_SelectFaction_MapCell);

// The window is in one of two states: no choice, with the hint shown, or a side chosen, with the
// panel shown. StartSelect enters the second and StopSelect the first, and they keep selecting_
// true exactly while selected_ is set. Updates of the sides run SetInfo, which may itself change
// the choice.
class UI_Hegemony_SelectFaction final : public EventBehaviour {
public:
    void describe(Fields& f) override {
        f.field("BlocksContainer", blocks_);
        f.field("SelectPanel", selectPanel_);
        f.field("Hint", hint_);
        f.field("Portrait", portrait_);
        f.field("FactionName", name_);
        f.field("Desc", desc_);
        f.field("JoinedPlayersCountText", playerCount_);
        f.field("TotalPowerText", totalPower_);
        f.field("RewardPne", rewardPanel_);
        f.field("RwdContainer", rewards_);
        f.field("RwdItem", rewardItem_);
        f.method("OnOpen", &UI_Hegemony_SelectFaction::OnOpen);
        f.method("OnButtonJoin", &UI_Hegemony_SelectFaction::OnButtonJoin);
        f.method("OnButtonRule", &UI_Hegemony_SelectFaction::OnButtonRule);
        f.method("OnButtonRewardRule", &UI_Hegemony_SelectFaction::OnButtonRewardRule);
    }

private:
    // Exit is also skipped when no player state is left, because the war's state is then not to be
    // asked for.
    void onDestroy() override {
        // Closed without joining: the player has left the war's map.
        if (!joined_ && GameMgr::findPlayerState()) hegemony().Exit({});
    }

    void OnOpen() {
        for (const Ref<Node>& child : blocks_->children()) {
            // Children of the container without a cell component are passed over, so decoration
            // may stand among the lands.
            if (const Ref<UI_Hegemony_SelectFaction_MapCell> cell = child->find<UI_Hegemony_SelectFaction_MapCell>()) {
                cell->init([self = keep(this)](uint8_t id) { self->StartSelect(id); });
                mapCells_.push_back(cell);
            }
        }
        // Comes after the cells are gathered, since it goes through mapCells_ to dim them.
        StopSelect();
        // SetInfo reads selected_ without a check, so an update that comes while nothing is chosen
        // must not reach it.
        hegemony().EventFactionUpdate.replace(this, [this] {
            if (selecting_) SetInfo();
        });
    }

    void StopSelect() {
        selecting_ = false;
        selected_.reset();
        selectPanel_->setActive(false);
        hint_->setActive(true);
        for (const Ref<UI_Hegemony_SelectFaction_MapCell>& cell : mapCells_) cell->SetSelect(false);
    }

    // Reached from a tap and from SetInfo when the chosen side has fallen. An id without a side
    // ends the choice instead of leaving the former one on show.
    void StartSelect(uint8_t factionId) {
        selected_ = hegemony().Factions().GetValueOrDefault(factionId);
        if (!selected_) return StopSelect();
        selecting_ = true;
        for (const Ref<UI_Hegemony_SelectFaction_MapCell>& cell : mapCells_)
            cell->SetSelect(cell->factionId() == factionId);
        portrait_->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + selected_->Stat().portrait_icon));
        name_->setText(selected_->Stat().name);
        desc_->setText(selected_->Stat().desc);
        selectPanel_->setActive(true);
        hint_->setActive(false);
        // Must stay last: it may move on to another side or call StopSelect, and a line after it
        // that shows the panel would undo that.
        SetInfo();
    }

    /// A side wiped out while chosen gives way to the first side still living, or to no choice at all.
    void SetInfo() {
        if (selected_->IsDeath()) {
            // StartSelect calls SetInfo again, but with a living side, so the second pass goes
            // straight on to the figures and the recursion ends there.
            for (const auto& faction : hegemony().Factions().Values()) {
                if (!faction->IsDeath()) return StartSelect(faction->Id());
            }
            return StopSelect();
        }
        playerCount_->formatWith("ui_hegemony_join_playercount", {selected_->PlayerCnt()});
        totalPower_->formatWith("ui_hegemony_join_totalpower", {selected_->Power()});
        // The bonus is for a first choice only: a player with a nonzero side id sees none, even on
        // the recommended side. The mark on the map is wider, as it also shows to a player whose
        // own side still lives.
        const bool bonus = hegemony().JoinFactionId() == 0 && selected_->Id() == hegemony().RecommendFactionId();
        rewardPanel_->setActive(bonus);
        // The reward cells are not cleared here; the hidden panel covers them until a later bonus
        // fills them anew.
        if (!bonus) return;
        const uint32_t rewardId = TableUtil::GetGlobalVarInt(E_g_global_var::hegemony_recommend_rewards_id);
        fillCells(*rewards_, *rewardItem_, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true),
                  [](UIItem& cell, const ListingRwd& entry) { cell.InitByReward(entry); });
    }

    // Does nothing without a choice or while the player's own side still lives, so a living side
    // cannot be left from this window.
    void OnButtonJoin() {
        if (!selected_) return;
        const std::shared_ptr<HegemonyFaction> own = hegemony().JoinFactionState();
        if (own && !own->IsDeath()) return;
        const auto joined =
            whileWaiting([self = keep(this)](const Verdict& verdict) { self->FactionJoinDone(verdict); });
        // A side found here is a dead one, as a living one returned above. Its former member
        // rejoins, while a player without a side makes his first join.
        if (own) return selected_->RejoinFaction(joined);
        selected_->Join(joined);
    }

    // A refusal leaves the window open and joined_ false, so the player can choose again, and
    // closing the window still counts as leaving.
    void FactionJoinDone(const Verdict& verdict) {
        if (!allowed(verdict)) return;
        // Set before the window closes, because onDestroy reads it and would otherwise call Exit
        // for a player who has just joined.
        joined_ = true;
        UIWindowMgr::close();
        enterTheWar();
    }

    void OnButtonRule() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_functionHelp_title_hegemony", "ui_functionHelp_hegemony", true));
    }

    void OnButtonRewardRule() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_hegemony_rewardRule_title", "ui_hegemony_rewardRule_content", true));
    }

    Ref<Node> blocks_, selectPanel_, hint_, rewardPanel_, rewards_;
    Ref<Image> portrait_;
    Ref<UIText> name_, desc_, playerCount_, totalPower_;
    Ref<UIItem> rewardItem_;
    std::vector<Ref<UI_Hegemony_SelectFaction_MapCell>> mapCells_;
    std::shared_ptr<HegemonyFaction> selected_;
    bool selecting_ = false;
    bool joined_ = false;
};
LEGIONS_COMPONENT(UI_Hegemony_SelectFaction);

}  // namespace
}  // namespace legions
