// A city from the inside: its cells with their holders' flags and durability, the sides that hold cells in it, and a
// conquest under way. A cell opens the window of what can be done there, or tells why nothing can.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/log.h"
#include "base/text/enum_names.h"
#include "core/game_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_colors.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/faction_palette.h"
#include "hegemony/windows/first_visit_guide.h"
#include "hegemony/windows/hegemony_effects.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "hegemony/windows/hegemony_windows.h"
#include "hegemony/windows/ui_hegemony_bottom_panel.h"
#include "hegemony/windows/ui_hegemony_camp_loading.h"
#include "hegemony/windows/ui_hegemony_faction_cell.h"
#include "player/widgets/ui_player_state.h"
#include "resources/caches/autoloader.h"
#include "resources/caches/sprite_database.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CellStatus = E_g_hegemony_city_cell_status;

HegemonyState& hegemony() {
    return HegemonyState::current();
}

const g_hegemony_faction* factionRow(uint8_t id) {
    return g_hegemony_faction_k.find(id);
}

Color colorOf(uint8_t factionId, const char* group, const char* shade) {
    const g_hegemony_faction* row = factionRow(factionId);
    return HegemonyUtil::GetColor(group, shade, row ? row->color : "Gray");
}

/// A team that could set out for a free cell: unlocked, with heroes, and standing nowhere. A dead one counts.
bool usable(const HegemonyTeam& team) {
    return team.Unlock() && !team.Heros().empty() && team.CityCell() == 0;
}

void openCellWindow(const char* window, const HegemonyCityCellPtr& cell) {
    auto data = std::make_shared<HegemonyCellData>();
    data->state = cell;
    UIWindowMgr::open(window, data);
}

/// The hold icons' ids carry their sheet's name, since all sheets share one set of ids.
std::shared_ptr<Sprite> holdIcon(SpriteDatabase& icons, const std::string& name) {
    return icons.find("hold_" + name);
}

/// One cell: its holder's flag in his side's colour, how firmly it is held, and marks for the player's own, a
/// protected one and a battle over it.
class UI_Hegemony_Block_Point final : public Component {
public:
    void describe(Fields& f) override {
        f.field("IndexText", index_);
        f.field("FlagText", flag_);
        f.field("FlagImg", flagImg_);
        flagColors_.describe(f, {"FlagColor_Red", "FlagColor_Blue", "FlagColor_Cyan", "FlagColor_Yellow",
                                 "FlagColor_Green", "FlagColor_Pink", "FlagColor_Purple"});
        f.field("DBHoldIcon", dbHoldIcon_);
        f.field("HoldIcon", holdIcon_);
        f.field("HLBorder", ownBorder_);
        f.field("ProtectedImg", protected_);
        f.field("FightingPne", fighting_);
        f.method("OnClick", &UI_Hegemony_Block_Point::OnClick);
    }

    void Initialize(const HegemonyCityCellPtr& cell) {
        cell_ = cell;
        node().setName("Cell_" + std::to_string(cell->Index()));
        cell->EventUpdate.replace(this, [this] { refresh(); });
        refresh();
    }

private:
    void refresh() {
        const HegemonyCityCell& cell = *cell_;
        index_->setPlainText(std::to_string(cell.Index()));
        for (const Ref<Node>& part : {ownBorder_, protected_, fighting_}) part->setActive(false);
        holdIcon_->setActive(false);
        flagImg_->setActive(false);
        flag_->setActive(false);
        const bool held = cell.Status() != CellStatus::none;
        if (!held) {
            // A boss that has fallen still flies its side's flag over its ruin.
            if (cell.IsBoss()) {
                showHold("destroyed");
                showFlag(cell.Faction());
            }
        } else {
            ownBorder_->setActive(cell.Player().id == PlayerState::current().playerId());
            showHold(cell.IsBoss() ? "4" : std::to_string(cell.Def()));
            showFlag(cell.Faction());
            protected_->setActive(cell.IsProtect());
            fighting_->setActive(cell.Status() == CellStatus::battle);
        }
        playChange(held, cell.Def());
    }

    void showHold(const std::string& name) {
        const std::shared_ptr<Sprite> icon = dbHoldIcon_ ? holdIcon(*dbHoldIcon_, name) : nullptr;
        if (!icon) {
            logWarning("there is no hold icon \"{}\"", name);
            return;
        }
        holdIcon_->setSprite(icon);
        holdIcon_->setActive(true);
    }

    /// The holder's side by its name, under a pennant in its colour.
    void showFlag(uint8_t factionId) {
        const g_hegemony_faction* row = factionRow(factionId);
        if (!row) return;
        flag_->setText(row->name);
        flag_->setActive(true);
        flagImg_->setColor(flagColors_.of(row->color, colorOf(factionId, "RBControl", "Bird")));
        flagImg_->setActive(true);
    }

    /// Only what changes after the first showing plays: a blow that wears the cell down, a team settling on it, or
    /// the last one leaving it.
    void playChange(bool held, int durable) {
        if (inited_) {
            if (held == prevHasHold_ && durable < prevDurable_) {
                play("Effect_NJXJ", kHitSeconds);
            } else if (held && !prevHasHold_) {
                play("Effect_ruzhu", kSettleSeconds);
            } else if (!held && prevHasHold_) {
                play("Effect_chetui", kWithdrawSeconds);
            }
        }
        prevHasHold_ = held;
        prevDurable_ = durable;
        inited_ = true;
    }

    /// A new effect cuts the one still playing short; a marker out of sight plays none.
    void play(std::string_view name, double seconds) {
        playing_.stop();
        dropEffect();
        if (!node().activeInTree()) return;
        effect_ = showHegemonyEffect(node(), name);
        if (!effect_) return;
        playing_ = start([this, seconds]() -> Routine {
            co_await legions::seconds(seconds);
            dropEffect();
        });
    }

    void dropEffect() {
        if (effect_) effect_->destroy();
        effect_ = nullptr;
    }

    /// Hiding stops the effect's routine, so the effect goes with it rather than stand when the marker is seen again.
    void onDisable() override { dropEffect(); }

    void lateUpdate() override {
        // After every update of the frame: a main city's boss is guarded while its fight is closed, whatever its
        // record says.
        if (!cell_ || !cell_->IsBoss() || !GameMgr::findPlayerState()) return;
        const HegemonyCityPtr city = cell_->CityState();
        if (city && city->IsMainCity()) protected_->setActive(!hegemony().BossCanAttack());
    }

    void OnClick() {
        const HegemonyCityCellPtr cell = cell_;
        if (!cell) return;
        if (cell->Status() == CellStatus::none) return tapFree(cell);
        const HegemonyCityPtr city = cell->CityState();
        const bool homeBoss = cell->IsBoss() && city && city->IsMainCity() && city->Faction() == city->Stat().faction;
        if (homeBoss && !hegemony().BossCanAttack()) return tell(Refusal(attackWords, std::string("bossnotopen")));
        const bool ours = cell->Faction() == hegemony().JoinFactionId();
        openCellWindow(ours ? "UI_Hegemony_Block_Point_Teammate" : "UI_Hegemony_Block_Point_Enemy", cell);
    }

    static void tapFree(const HegemonyCityCellPtr& cell) {
        if (cell->IsBoss()) return tell(Refusal(hegemonyWords, std::string("boss_destroyed")));
        const auto teams = hegemony().Teams().Values();
        if (std::ranges::none_of(teams, [](const HegemonyTeamPtr& team) { return usable(*team); }))
            return tell(Refusal(hegemonyWords, std::string("havenouseableteam")));
        openCellWindow("UI_Hegemony_Station", cell);
    }

    static constexpr double kHitSeconds = 0.6;
    static constexpr double kSettleSeconds = 1.1;
    static constexpr double kWithdrawSeconds = 1.0;

    HegemonyCityCellPtr cell_;
    Ref<UIText> index_, flag_;
    Ref<Image> flagImg_, holdIcon_;
    FactionPalette flagColors_;
    std::shared_ptr<SpriteDatabase> dbHoldIcon_;
    Ref<Node> ownBorder_, protected_, fighting_;
    bool inited_ = false;
    bool prevHasHold_ = false;
    int prevDurable_ = 0;
    Ref<Node> effect_;
    RoutineHandle playing_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Point);

/// Lays a city's cell markers out over its picture, row by row, and tiles the picture across the scrolled content.
/// The layout's values must give exactly as many places as the city's kind has cells.
class UI_Hegemony_Block_Points final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Content", content_);
        f.field("NodeContainer", nodeContainer_);
        f.field("Point", pointTemplate_);
        f.field("ScrollerRect", scrollerRect_);
        f.field("BGCell", bgCell_);
        f.field("BGcontainer", bgContainer_);
        f.field("Size", size_);
        f.field("Padding", padding_);
        f.field("y", rowPitch_);
        f.field("xOffset", xOffset_);
        f.field("BorderXOffset", borderXOffset_);
        f.field("StartRow", startRow_);
        f.field("StartCol", startCol_);
        f.field("LineCount", lineCount_);
        f.field("lines", lines_);
    }

    void Initialize(const HegemonyCityPtr& city) {
        state_ = city;
        const g_hegemony_city_type* type = g_hegemony_city_type_k.find(city->Stat().type);
        LightCount_ = type ? type->cell_cnt : static_cast<int>(city->Cells().size());
        clearCells(*nodeContainer_, pointTemplate_->node());
        for (int row = 0; row < static_cast<int>(lines_.size()); ++row) {
            if (row >= startRow_ && row < startRow_ + lineCount_) layRow(row);
        }
        content_->setWidth(static_cast<float>(borderXOffset_ * ((LightCount_ - 6) / 5) + kBaseWidth));
        fitFrame();
        tileBackground();
    }

private:
    /// A picture narrower than the room for it gets a frame of its own width in the middle of that room, so that no
    /// empty stretch of view lies beside it. A wider one scrolls in the whole room.
    void fitFrame() {
        UiRect& frame = UiRect::of(node());
        const float room = frame.width();
        const float border = room - scrollerRect_->width();
        const float wanted = content_->width() + border;
        if (wanted >= room) return;
        frame.setInset(UiRect::Edge::Left, frame.offsetMin().x + (room - wanted) / 2, wanted);
    }

    /// One row: its places run from the row's own offset, and only those within the row's width get a marker.
    void layRow(int row) {
        const int places = (LightCount_ - 31) / 5 + 10;
        if (places < 1) return;
        const float step = size_.x - xOffset_;
        float x = padding_.x + lines_[static_cast<size_t>(row)] + 2 * step;
        const float top = -(padding_.y + rowPitch_ * static_cast<float>(row));
        const int width = std::abs(row - startRow_ - lineCount_ / 2) + (LightCount_ - 6) / 5;
        for (int place = 0; place < places; ++place) {
            const int fromStart = place - startCol_;
            if (fromStart < 0 || fromStart >= width) continue;
            placeMarker({x, top});
            x += step;
        }
    }

    void placeMarker(Vec2 at) {
        UI_Hegemony_Block_Point& marker = addCell(*nodeContainer_, *pointTemplate_);
        UiRect::of(marker).setAnchoredPosition(at);
        const auto& cells = state_->Cells();
        const int index = validPointIndex_++;
        if (index >= static_cast<int>(cells.size())) {
            logError("A city's layout has more places than cells, index {}", index);
            marker.node().setActive(false);
            return;
        }
        marker.Initialize(cells[static_cast<size_t>(index)]);
    }

    /// The picture comes in tiles as wide as the view, as many as the content holds.
    void tileBackground() {
        clearCells(*bgContainer_, bgCell_->node());
        const float contentWidth = content_->size().x;
        // A view not yet laid out, or one wider than the content, still shows one tile.
        const float viewWidth = scrollerRect_->size().x;
        const int tiles = viewWidth <= 0 ? 1 : std::max(1, static_cast<int>(std::nearbyint(contentWidth / viewWidth)));
        const float tileWidth = contentWidth / static_cast<float>(tiles);
        for (int k = 1; k <= tiles; ++k) {
            TextureLoader& tile = addCell(*bgContainer_, *bgCell_);
            UiRect::of(tile).setAnchoredPosition({tileWidth * static_cast<float>(k - 1), 0});
            UiRect::of(tile).setWidth(tileWidth);
            tile.SetPath("UI/Hegemony/BlockPoints/" + std::string(state_->Stat().map) + "/" +
                         std::to_string(LightCount_) + "_" + std::to_string(k));
        }
    }

    /// The content's width before the city's kind widens it.
    static constexpr int kBaseWidth = 432;

    Ref<UiRect> content_, scrollerRect_;
    Ref<Node> nodeContainer_, bgContainer_;
    Ref<UI_Hegemony_Block_Point> pointTemplate_;
    Ref<TextureLoader> bgCell_;
    Vec2 size_{180, 86};
    Vec2 padding_{0, 0};
    float rowPitch_ = 90;
    float xOffset_ = 0;
    int borderXOffset_ = 0;
    int startRow_ = 0;
    int startCol_ = 0;
    int lineCount_ = 0;
    std::vector<float> lines_;
    int LightCount_ = 0;
    /// The next cell to hand to a marker; never reset, so a second laying out hands out no cell twice.
    int validPointIndex_ = 0;
    HegemonyCityPtr state_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_Points);

/// One side present in the city, and how many cells it holds.
class UI_Hegemony_Block_FactionInfo_Cell final : public UI_Hegemony_FactionInfo_CellBase {
public:
    void describe(Fields& f) override {
        UI_Hegemony_FactionInfo_CellBase::describe(f);
        f.field("FactionPlayerNum", count_);
    }

    void Initialize(const cs_hegemony_city_faction_brief& brief) {
        state_ = brief;
        SetInfo(brief.faction_id);
        count_->setPlainText(std::to_string(brief.cell_cnt));
    }

private:
    cs_hegemony_city_faction_brief state_;
    Ref<UIText> count_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_FactionInfo_Cell);

/// The sides present in a city, with the cells each holds there; it follows the city.
class UI_Hegemony_Block_FactionInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Container", container_);
        f.field("FactionCell", cellTemplate_);
    }

    void Initialize(const HegemonyCityPtr& city) {
        state_ = city;
        refresh();
        city->EventUpdate.replace(this, [this] { refresh(); });
    }

private:
    void onDestroy() override {
        if (state_) state_->EventUpdate.unsubscribe(this);
    }

    void refresh() {
        fillCells(*container_, *cellTemplate_, state_->FactionsBrief(),
                  &UI_Hegemony_Block_FactionInfo_Cell::Initialize);
    }

    HegemonyCityPtr state_;
    Ref<Node> container_;
    Ref<UI_Hegemony_Block_FactionInfo_Cell> cellTemplate_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block_FactionInfo);

class UI_Hegemony_Block final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("TitleText", title_);
        f.field("OwnerText", owner_);
        f.field("PointsMgr", pointsMgr_);
        f.field("Scroller", scroller_);
        f.field("FactionInfo", factionInfo_);
        f.field("ConquerPne", conquerPanel_);
        f.field("ConquerText", conquerFaction_);
        f.field("FactionIcon", factionIcon_);
        f.field("ConquerFactionIcon", conquerIcon_);
        f.field("ProgressBar", progressBar_);
        f.field("ConquerEffect", conquerEffect_);
        f.field("ProgressText", progress_);
        f.field("TimeText", time_);
        f.field("bottomPne", bottomPne_);
        f.method("OnOpen", &UI_Hegemony_Block::OnOpen);
        f.method("OnButtonRule", &UI_Hegemony_Block::OnButtonRule);
    }

private:
    void OnOpen(const HegemonyBlockData& data) {
        uncoverTheCity();
        city_ = hegemony().City(data.cityId);
        if (!city_) return;
        title_->setText(city_->Stat().name);
        factionInfo_->Initialize(city_);
        pointsMgr_->Initialize(city_);
        BottomPne().Initialize(false, city_);
        resources_->Add(E_g_energy_type::hegemony, true);
        resources_->AddCounted(HegemonyState::HRes2GRes(E_g_hegemony_res_type::cereal));
        resources_->Add(E_g_res_type::money, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        city_->EventUpdate.replace(this, [this] { refreshCity(); });
        hegemony().EventInfoUpdate.replace(this, [this] { refreshCereal(); });
        refreshCity();
        scroller_->setHorizontalNormalizedPosition(0.5f);
        refreshCereal();
    }

    /// The guide waits for the cover to go, rather than be drawn over its last hexagons.
    void onStart() override {
        start([]() -> Routine {
            co_await until([] { return !UI_Hegemony_CampLoading::Inst || !UI_Hegemony_CampLoading::Inst->isUp(); });
            startGuideOnFirstVisit("hegemony_block_ui_opened", "Hegemony_Block");
        });
    }

    /// The player leaves the city with its window; a refusal is only logged, since nothing is left to show it on.
    void onDestroy() override {
        if (!city_ || !GameMgr::findPlayerState()) return;
        city_->Exit([city = city_->Id()](const Verdict& verdict) {
            if (verdict.refused()) logWarning("Leaving city {} failed: {}", city, verdict.refusal().code());
        });
    }

    void refreshCity() {
        const g_hegemony_faction* owner = factionRow(city_->Faction());
        owner_->setText(owner ? owner->name : "ui_hegemony_map_noOwner");
        showIcon(*factionIcon_, owner);
        conquerPanel_->setActive(city_->IsConquer());
        const g_hegemony_faction* conqueror = factionRow(city_->ConquerFactionId());
        if (conqueror) conquerFaction_->setText(conqueror->name);
        showIcon(*conquerIcon_, conqueror);
    }

    void refreshCereal() {
        resources_->ShowCount(HegemonyState::HRes2GRes(E_g_hegemony_res_type::cereal),
                              hegemony().GetResValue(E_g_hegemony_res_type::cereal));
    }

    static void showIcon(Image& icon, const g_hegemony_faction* side) {
        icon.node().setActive(side != nullptr);
        if (side) icon.setSprite(Sprite::named(side->icon));
    }

    /// The bar fills with the conquest, its spark at the edge.
    void showConquest() {
        const float share = std::clamp(static_cast<float>(city_->ConquerValue()) /
                                           static_cast<float>(std::max<int>(1, HegemonyCity::ConquerValueMax())),
                                       0.0f, 1.0f);
        progressBar_->setFillAmount(share);
        conquerEffect_->rect().setAnchors({share, 0.5f}, {share, 0.5f});
        conquerEffect_->rect().setAnchoredPosition({0, 0});
    }

    void lateUpdate() override {
        if (!city_ || !city_->IsConquer()) return;
        showConquest();
        progress_->setPlainText(std::to_string(city_->ConquerValue()) + "/" +
                                std::to_string(HegemonyCity::ConquerValueMax()));
        time_->setPlainText(city_->ConquerTimer().remainStr());
    }

    void OnButtonRule() {
        UIWindowMgr::open("UI_Rule",
                          Ruledata("ui_functionHelp_title_hegemony_block", "ui_functionHelp_hegemony_block", true));
    }

    HegemonyCityPtr city_;
    Ref<UI_PlayerState> resources_;
    Ref<UIText> title_, owner_, conquerFaction_, progress_, time_;
    /// The bottom panel, made in its place (`BottomPneLoader`) when it is first asked for.
    UI_Hegemony_BottomControlPne& BottomPne() { return bottomPne_.Comp<UI_Hegemony_BottomControlPne>(); }

    Autoloader bottomPne_;
    Ref<Node> conquerPanel_;
    Ref<UI_Hegemony_Block_Points> pointsMgr_;
    Ref<ScrollView> scroller_;
    Ref<Image> factionIcon_, conquerIcon_, progressBar_, conquerEffect_;
    Ref<UI_Hegemony_Block_FactionInfo> factionInfo_;
};
LEGIONS_COMPONENT(UI_Hegemony_Block);

}  // namespace
}  // namespace legions
