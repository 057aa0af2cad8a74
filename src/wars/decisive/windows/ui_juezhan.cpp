// The campaign's map: its three battle fields, the player's camp or the way to choose one, the provoke, the double
// score's mark, the attempts left, and the buttons to the ranks, the reports and the shop.

#include <algorithm>
#include <string>

#include "base/log.h"
#include "core/game_mgr.h"
#include "engine/ui/canvas/image.h"
#include "modes/ranks/windows/rank_open_data.h"
#include "player/functions/func_util.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/effects/ui_roll_num.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/decisive_war_panels.h"
#include "wars/decisive/windows/ui_juezhan_battle_field.h"
#include "wars/decisive/windows/ui_juezhan_message_mgr.h"

namespace legions {
namespace {

// Seconds between two requests while the map stays open.
constexpr float kRefreshSeconds = 30;

// Asked for at each use and not kept. The loops below, update and RefreshUI look for the player
// state first, since they can run when there is none.
JuezhanPlayerState& jzPlayer() {
    return JuezhanPlayerState::current();
}

cs_jueZhan_state phase() {
    return JueZhanMgrState::current().state();
}

// Does nothing when there is no world map. The campaign's window passes false as it is enabled and
// true as it is destroyed, so the player's control of the camera comes back when the window goes.
void followPlayerOnTheWorldMap(bool follows) {
    if (const Ref<WorldMap> map = WorldMap::inst()) map->setCamerPlayerCtrl(follows);
}

/// The provoke button's glow, there while the player has provoked.
class UI_JueZhan_BtnProvoke final : public Component {
public:
    void describe(Fields& f) override { f.field("obj_Effect", effect_); }

private:
    void onEnable() override {
        // The state is polled twice a second, so a change made elsewhere shows within about half a
        // second and needs no event. Without a player state the glow stays as it was and the loop
        // goes on.
        start([this]() -> Routine {
            while (true) {
                if (GameMgr::findPlayerState()) effect_->setActive(jzPlayer().isProvoked());
                co_await seconds(0.5);
            }
        });
    }

    Ref<Node> effect_;
};
LEGIONS_COMPONENT(UI_JueZhan_BtnProvoke);

/// The attempts left, which roll as they change; its button buys more.
class UI_JueZhan_Times final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_ResIcon", icon_);
        f.field("m_RemainTimes", number_);
        f.method("OnButtonBuy", &UI_JueZhan_Times::OnButtonBuy);
    }

private:
    void onStart() override {
        remainTimes_ = JueZhanMgrState::current().realRemainTimes();
        // A column for each digit of the most orders one can hold: one alone showed 20 orders as 0.
        const auto most = static_cast<int>(g_energy_type_k.at(E_g_energy_type::jueZhan).max_real_num);
        // The widest number decides the columns: with a most of 20 and 7 left, the largest is 20,
        // whose text has two digits; with 120 left it would be three. The 1 keeps the number
        // positive, so a minus sign is never counted as a digit.
        const int digits = static_cast<int>(std::to_string(std::max({most, remainTimes_, 1})).size());
        number_->InitSettings(digits, std::vector<int>(static_cast<size_t>(digits), 10), false, true, false, 10);
        // The first number is set without rolling; the later changes in update pass true and roll.
        number_->SetNum(remainTimes_, false);
        DecisiveWarPictures::show(*icon_, g_energy_type_k.at(E_g_energy_type::jueZhan).icon);
    }

    void update() override {
        if (!GameMgr::findPlayerState()) return;
        // Runs at each update, so the number last shown is compared first; otherwise a roll would
        // be started again and again for the same number.
        const int now = JueZhanMgrState::current().realRemainTimes();
        if (now == remainTimes_) return;
        remainTimes_ = now;
        number_->SetNum(now, true);
    }

    void OnButtonBuy() { buyDecisiveWarEnergy(); }

    Ref<Image> icon_;
    Ref<UIRollNum> number_;
    int remainTimes_ = 0;
};
LEGIONS_COMPONENT(UI_JueZhan_Times);

// OnOpen keeps the campaign and draws what is already held. From then on the updates of the player
// and of the manager, the timer and a later enabling all go through RequestJueZhanInfo, and its
// answer leads to RefreshUI, which draws the camp, the cells and the provoke again.
class UI_JueZhan final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("m_JoinCampObj", joinCampObj_);
        f.field("m_CampFlag", campFlag_);
        f.field("m_campspriteOne", campSprites_[0]);
        f.field("m_campspriteTwo", campSprites_[1]);
        f.field("m_campspriteThree", campSprites_[2]);
        f.field("m_jueZhanBg", background_);
        f.field("m_btn_provoke", provokeButton_);
        f.field("m_ProvokeAnim", provokeAnim_);
        f.field("m_OwnInfo", ownInfo_);
        f.field("m_BattleField", cellTemplate_);
        f.field("gridBattleField", grid_);
        f.field("m_Effect_DoubleExp", doubleMark_);
        f.field("m_JueZhanMessageMgr", messages_);
        f.method("OnOpen", &UI_JueZhan::OnOpen);
        f.method("OnButtonProvoke", &UI_JueZhan::OnButtonProvoke);
        f.method("OnButtonChooseCamp", &UI_JueZhan::OnButtonChooseCamp);
        f.method("OnButtonReport", &UI_JueZhan::OnButtonReport);
        f.method("OnButtonShop", &UI_JueZhan::OnButtonShop);
        f.method("OnButtonRank", &UI_JueZhan::OnButtonRank);
        f.method("OnButtonChat", &UI_JueZhan::OnButtonChat);
    }

private:
    void OnOpen(const DecisiveWarOpenParam& param) {
        JZSta_ = param.jueZhan;
        // Without a campaign nothing is set up. JZSta_ stays null, and RequestJueZhanInfo and
        // RefreshUI return at once on that.
        if (!JZSta_) return;
        if (const g_jueZhan* row = JZSta_->jueZhanTable()) {
            DecisiveWarPictures::show(*background_, "UI/JueZhan/JueZhan_Bg/" + row->icon);
        }
        resources_->Add(E_g_res_type::jueZhan_coin, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        messages_->Init(JZSta_);
        ownInfo_->InitByMySelf();
        // An update of either state does not redraw by itself: it asks for the campaign again, and
        // the redraw follows with the answer.
        jzPlayer().eventUpdate.replace(this, [this] { RequestJueZhanInfo(); });
        JueZhanMgrState::current().eventUpdate.replace(this, [this] { RequestJueZhanInfo(); });
        // Draws from the data at hand, so that the window need not wait for the first answer.
        RefreshUI();
    }

    void onEnable() override {
        followPlayerOnTheWorldMap(false);
        // The exchange gives the old value and leaves false. The first enabling gets true, so
        // nothing is asked; the second gets false and asks at once, so a window shown again does
        // not wait for the timer.
        if (!std::exchange(isFirst_, false) && JZSta_) RequestJueZhanInfo();
        start([this]() -> Routine {
            while (true) {
                // The wait comes before the request, because opening has just drawn the window and
                // a later enabling has just asked.
                co_await seconds(kRefreshSeconds);
                RequestJueZhanInfo();
            }
        });
        start([this]() -> Routine {
            while (true) {
                // Polled once a second, so the mark appears and goes while the window stays open,
                // even if no update arrives.
                if (GameMgr::findPlayerState()) doubleMark_->setActive(JueZhanMgrState::current().IsDoubleTime());
                co_await seconds(1);
            }
        });
    }

    void onDestroy() override { followPlayerOnTheWorldMap(true); }

    // The verdict is not looked at: after a refusal the window is still redrawn from what the
    // client holds. The answer comes later, so the callback holds the window through keep.
    void RequestJueZhanInfo() {
        if (!JZSta_) return;
        jzPlayer().GetJueZhanInfo(whileWaiting([self = keep(this)](const Verdict&) { self->RefreshUI(); }),
                                  JZSta_->id());
    }

    // Both camps are looked up afresh at each redraw, and OnButtonChooseCamp hands on the pair
    // found here. The player state is checked because an answer may arrive when there is none.
    void RefreshUI() {
        if (!JZSta_ || !GameMgr::findPlayerState()) return;
        camp1Sta_ = JZSta_->findCamp(JZSta_->camp1Id());
        camp2Sta_ = JZSta_->findCamp(JZSta_->camp2Id());
        refreshCamp();
        refreshCells();
        animateProvoke(jzPlayer().isProvoked());
    }

    /// The provoke button glows on while the player has provoked.
    void animateProvoke(bool provoked) { provokeAnim_->setActive(provoked); }

    // The way to join and the camp's flag exclude each other. Without a camp the method ends here,
    // before any picture is looked up by camp id.
    void refreshCamp() {
        joinCampObj_->setActive(!jzPlayer().isJoinedCamp());
        campFlag_->node().setActive(jzPlayer().isJoinedCamp());
        if (!jzPlayer().isJoinedCamp()) return;
        // A camp id without a table row is logged, and the pictures stay as they were.
        if (!g_jueZhan_camp_k.find(jzPlayer().campId())) return logError("gJueZhanCamp is null");
        DecisiveWarPictures::show(*campFlag_, DecisiveWarPictures::flagOf(jzPlayer().campId()));
        for (const Ref<Image>& sprite : campSprites_)
            DecisiveWarPictures::show(*sprite, DecisiveWarPictures::campOf(jzPlayer().campId()));
    }

    /// One cell for each battle field of the campaign's row, in the row's order, whatever order the fields came in.
    void refreshCells() {
        const uint8_t order[] = {JZSta_->battleField1Id(), JZSta_->battleField2Id(), JZSta_->battleField3Id()};
        // The cells are made at the first refresh only and then filled again, so repeated
        // refreshes add none. A cell's index is its place in the row.
        if (cells_.empty()) {
            for (size_t place = 0; place < std::size(order); ++place)
                cells_.emplace_back(&addCell(*grid_, *cellTemplate_));
        }
        for (size_t place = 0; place < std::size(order); ++place) {
            // An id of 0 stands for an empty place, and an id the campaign does not hold gives
            // null as well. Either way the cell is hidden but kept: with the ids 4, 0 and 6, all
            // found, the first and third cells show and the second is hidden.
            const JueZhanBattleFieldPtr field = order[place] != 0 ? JZSta_->findBattlefield(order[place]) : nullptr;
            cells_[place]->node().setActive(field != nullptr);
            if (field) cells_[place]->Init(field, JZSta_);
        }
    }

    // The first obstacle met is the one told: a closed war, a truce, no camp chosen, then a battle
    // field already joined. Only after these is the player asked.
    void OnButtonProvoke() {
        if (phase() == cs_jueZhan_state::close) return tellDecisiveWarClosed();
        if (phase() == cs_jueZhan_state::truce) return UIDlgMgr::showMessage("ui_juezhan_message_isTruce");
        if (!jzPlayer().isJoinedCamp()) return UIDlgMgr::showMessage("ui_juezhan_message_noteJoinCamp_Provoke");
        if (jzPlayer().isJoinedBattleField()) return UIDlgMgr::showMessage("ui_jueZhan_isFighting");
        // Read once, before the question. The text, the request and the final state of the glow
        // thus agree even if the player's state changes while the box is open.
        const bool cancel = jzPlayer().isProvoked();
        // Asked of the campaign's map, which a war that closes takes away.
        const AskedOver asked(node());
        UIDlgMgr::messageBoxYN(
            [self = keep(this), cancel](bool yes) {
                if (!yes) return;
                auto answered = whileWaiting([self, cancel](const Verdict& verdict) {
                    // The glow turns only when the request is allowed. After a granted cancel the
                    // call is animateProvoke(false), after a granted provoke animateProvoke(true).
                    if (allowed(verdict)) self->animateProvoke(!cancel);
                });
                cancel ? jzPlayer().CancelProvoke(answered) : jzPlayer().Provoke(answered);
            },
            cancel ? "ui_juezhan_message_cancleProvoke" : "ui_juezhan_isProvoke");
    }

    // Only a closed war bars the choice; a truce does not.
    void OnButtonChooseCamp() {
        if (phase() == cs_jueZhan_state::close) return tellDecisiveWarClosed();
        auto data = std::make_shared<DecisiveWarChooseCampOpenParam>();
        data->jueZhanSta = JZSta_;
        data->camp1 = camp1Sta_;
        data->camp2 = camp2Sta_;
        UIWindowMgr::open("UI_JueZhan_ChooseCamp", data);
    }

    void OnButtonReport() { UIWindowMgr::open("UI_JueZhan_Report"); }
    /// The leaderboards on the campaign's two camps, the first camp's first.
    void OnButtonRank() {
        // A missing campaign and a campaign without a table row both end here, since the camps'
        // ids are read from the row.
        const g_jueZhan* row = JZSta_ ? JZSta_->jueZhanTable() : nullptr;
        if (!row) return;
        RankCampsOfWar war{
            .jueZhanId = JZSta_->id(), .ownCamp = jzPlayer().campId(), .ownScore = jzPlayer().sumScore()};
        for (size_t place = 0; place < war.camps.size(); ++place) {
            const uint8_t id = place == 0 ? row->camp1_id : row->camp2_id;
            // A camp without a table row still keeps its place and id, with an empty name key.
            const g_jueZhan_camp* camp = g_jueZhan_camp_k.find(id);
            war.camps[place] = {.id = id, .nameKey = camp ? camp->name : std::string()};
        }
        RankOpenParam data;
        data.jueZhan = std::move(war);
        UIWindowMgr::open("UI_Rank", data);
    }

    void OnButtonShop() { FuncUtil::OpenWindowByFunctionType(E_g_function::store_juezhan); }
    void OnButtonChat() { UIDlgMgr::showMessage("ui_common_function_not_open"); }

    Ref<UI_PlayerState> resources_;
    Ref<Node> joinCampObj_, provokeButton_, provokeAnim_, grid_, doubleMark_;
    Ref<Image> campFlag_, background_;
    std::array<Ref<Image>, 3> campSprites_;
    Ref<UI_JueZhan_OwnInfo> ownInfo_;
    Ref<UI_JueZhan_MessageMgr> messages_;
    Ref<UI_JueZhan_BattleField> cellTemplate_;
    // Filled once by refreshCells, one for each place of the campaign's row, and reused from then
    // on.
    std::vector<Ref<UI_JueZhan_BattleField>> cells_;
    JueZhanStatePtr JZSta_;
    JueZhanCampPtr camp1Sta_, camp2Sta_;
    // True until the first onEnable, which therefore sends no request.
    bool isFirst_ = true;
};
LEGIONS_COMPONENT(UI_JueZhan);

}  // namespace
}  // namespace legions
