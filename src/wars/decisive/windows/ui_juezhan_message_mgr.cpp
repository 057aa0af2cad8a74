/*
 * Runs the campaign's live feed: a column of message rows rising through a window, and markers
 * crossing the map for advances. Once `Init` has run and the player has a camp, each message goes
 * both to a waiting queue and to the marker code. Every frame `update` lifts the column, and
 * `CheckTheMessage` adds at most one waiting row, stops the rise or recycles the top row. Rows and
 * markers come from the same pools and go back there, so `Init` must prepare the pools before
 * anything is shown.
 */
#include "wars/decisive/windows/ui_juezhan_message_mgr.h"

#include <cmath>

#include "base/log.h"
#include "base/math/random.h"
#include "core/game_mgr.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/ui_juezhan_jinjun_eff_obj.h"
#include "wars/decisive/windows/ui_juezhan_message_obj.h"
#include "wars/decisive/windows/ui_juezhan_message_obj_pools.h"

namespace legions {
namespace {

using Pool = E_juezhan_pool_type;

/// The most advance markers on the map at once.
constexpr size_t kMostMarkers = 50;

}  // namespace

void UI_JueZhan_MessageMgr::describe(Fields& f) {
    f.field("m_msgPools", pools_);
    f.field("m_msgScroll", msgScroll_);
    f.field("m_msgGrid", msgGrid_);
    f.field("m_msgObj", msgObj_);
    f.field("m_jinJunPare", jinJunPare_);
    f.field("jinjunEffWaitTime", jinjunEffWaitTime_);
    f.field("Win_maxMsgNum", Win_maxMsgNum_);
    f.field("Win_showMsgNum", Win_showMsgNum_);
    f.field("Win_speedMsgGrid", Win_speedMsgGrid_);
}

void UI_JueZhan_MessageMgr::Init(const JueZhanStatePtr& campaign) {
    JZSta_ = campaign;
    pools_->Init();
    MsgWinInit();
    // `replace` keeps a repeated `Init` from adding a second listener for this object. `isInited_`
    // is set last, since it releases the routine waiting in `onEnable`.
    JueZhanMgrState::current().eventUpdate.replace(this, [this] { CheckJZIsClose(); });
    isInited_ = true;
}

void UI_JueZhan_MessageMgr::onEnable() {
    // Hiding stops the routine that would have reopened this gate, so it is opened afresh here.
    isCanCreate_JinjunEffect_ = true;
    // The subscription survives hiding, so messages keep queuing up while the feed is out of
    // sight; they are dropped and not replayed in a burst.
    msgPreparingQue_.clear();
    start([this]() -> Routine {
        co_await until([this] { return isInited_; });
        co_await OpenCheckMsg();
    });
}

void UI_JueZhan_MessageMgr::onDisable() {
    stopRoutines();
    if (isInited_) MsgWinInit();
}

void UI_JueZhan_MessageMgr::onStart() {
    c_ = cs_jueZhan_msg{.type = static_cast<uint8_t>(E_g_jueZhan_msg::juezhan_msg_jinJun)};
}

void UI_JueZhan_MessageMgr::onDestroy() {
    unsubscribe();
}

/// The feed listens once the war is not closed and the player stands in a camp.
Routine UI_JueZhan_MessageMgr::OpenCheckMsg() {
    // Asks again every half second until all three conditions hold. The player's state is tested
    // first because the last condition reads it.
    while (!GameMgr::findPlayerState() || JueZhanMgrState::current().state() == cs_jueZhan_state::close ||
           !JuezhanPlayerState::current().isJoinedCamp()) {
        co_await seconds(0.5);
    }
    subscribe();
}

void UI_JueZhan_MessageMgr::subscribe() {
    // `isDeBinding_` is true while the feed is listening. Several `OpenCheckMsg` routines can be
    // waiting together, as each campaign update may start one; this test lets the first subscribe
    // and makes the others do nothing.
    if (isDeBinding_ || !JZSta_) return;
    JZSta_->msgUpdate.subscribe(this, [this](const cs_jueZhan_msg& message) { GetMessage(message); });
    JZSta_->msgUpdate.subscribe(this, [this](const cs_jueZhan_msg& message) { ShowJinJunEffect(message); });
    isDeBinding_ = true;
}

void UI_JueZhan_MessageMgr::unsubscribe() {
    if (isDeBinding_ && JZSta_) JZSta_->msgUpdate.unsubscribe(this);
    isDeBinding_ = false;
}

void UI_JueZhan_MessageMgr::CheckJZIsClose() {
    if (JueZhanMgrState::current().state() == cs_jueZhan_state::close) return unsubscribe();
    if (node().activeInTree()) start(OpenCheckMsg());
}

void UI_JueZhan_MessageMgr::GetMessage(const cs_jueZhan_msg& message) {
    msgPreparingQue_.push_back(message);
}

void UI_JueZhan_MessageMgr::ShowTheMessage(const cs_jueZhan_msg& message) {
    Node& row = pools_->GetMsg(Pool::MessageObj);
    row.get<UI_JueZhan_MessageObj>().Init(message);
    row.setParent(msgGrid_.get());
    // A pooled row may have stood elsewhere in the column. Putting it last keeps the children in
    // the order of `msgShowQue_`, whose front must be the top row.
    row.moveToLast();
    row.setActive(true);
    msgShowQue_.emplace_back(&row);
}

void UI_JueZhan_MessageMgr::GiveBackTheMessage() {
    if (msgShowQue_.empty()) return;
    const Ref<Node> oldest = msgShowQue_.front();
    msgShowQue_.pop_front();
    if (oldest) pools_->GiveBackMsg(Pool::MessageObj, *oldest);
}

void UI_JueZhan_MessageMgr::ShowJinJunEffect(const cs_jueZhan_msg& message) {
    // An advance that arrives while the feed is hidden or the gate is closed gets no marker later;
    // its text row is queued all the same by `GetMessage`.
    if (!node().activeInTree() || static_cast<E_g_jueZhan_msg>(message.type) != E_g_jueZhan_msg::juezhan_msg_jinJun ||
        !isCanCreate_JinjunEffect_) {
        return;
    }
    if (pools_->pool(Pool::JinJunEffect).useCount() >= kMostMarkers) return;
    Node& marker = pools_->GetMsg(Pool::JinJunEffect);
    marker.setParent(jinJunPare_.get());
    // `PlayMove` sets out from where the marker stands, and a reused one still stands at the end
    // of its last path.
    UiRect::of(marker).setAnchoredPosition(UI_JueZhan_JinJunEffObj::startOf(message.camp_id));
    UI_JueZhan_JinJunEffObj& effect = marker.get<UI_JueZhan_JinJunEffObj>();
    effect.Init(message);
    marker.setActive(true);
    // Captures the pools and not this object, and checks that they still exist when the marker
    // arrives.
    effect.PlayMove([pools = pools_](Node& done) {
        if (pools) pools->GiveBackMsg(Pool::JinJunEffect, done);
    });
    isCanCreate_JinjunEffect_ = false;
    start([this]() -> Routine {
        co_await seconds(jinjunEffWaitTime_);
        isCanCreate_JinjunEffect_ = true;
    });
}

float UI_JueZhan_MessageMgr::currentGridSpacing() const {
    const auto* group = msgGrid_->find<LinearGroup>().get();
    // The size of the gap without its sign. The height formulas subtract it, so rows count as
    // overlapping by this much.
    return group ? std::abs(group->gap()) : 0.0f;
}

float UI_JueZhan_MessageMgr::columnY() const {
    return UiRect::of(*msgGrid_).anchoredPosition().y;
}

void UI_JueZhan_MessageMgr::setColumnY(float y) {
    UiRect::of(*msgGrid_).setAnchoredPosition(Vec2(0, y));
}

/// An empty column whose top stands at the window's foot, and a window as high as the rows that it shows.
void UI_JueZhan_MessageMgr::MsgWinInit() {
    moving_ = false;
    msgPreparingQue_.clear();
    while (!msgShowQue_.empty()) GiveBackTheMessage();
    MsgObjHeight_ = UiRect::of(*msgObj_).height();
    const float s = currentGridSpacing();
    const auto n = static_cast<float>(Win_showMsgNum_);
    // Three rows of height 40 overlapping by 10 need 120 - 20 = 100.
    UiRect::of(*msgScroll_).setHeight(MsgObjHeight_ * n - s * (n - 1));
    UiRect& column = UiRect::of(*msgGrid_);
    // Anchored to the window's foot with the pivot at the column's top, so y is simply how far the
    // top has risen above the foot.
    column.setAnchors(Vec2(0, 0), Vec2(1, 0));
    column.setPivot(Vec2(0.5f, 1));
    setColumnY(0);
    CreateGridTween();
    NextGridTweenCreated_ = false;
}

/// The rise starts again, paused, from where the column stands.
void UI_JueZhan_MessageMgr::CreateGridTween() {
    moving_ = false;
    tweenStart_ = columnY();
}

void UI_JueZhan_MessageMgr::update() {
    if (!isInited_) return;
    if (moving_) setColumnY(columnY() + Win_speedMsgGrid_ * Time::delta());
    CheckTheMessage();
    checkDebugKeys();
}

/// F10 sends a made-up victory over a player to the feed, F11 five advances across the map; a player's build has
/// neither.
void UI_JueZhan_MessageMgr::checkDebugKeys() {
    if (!isDebugBuild()) return;
    if (Input::wasKeyPressed(Key::F10)) {
        logInfo("手动，发送消息！");
        c_.battlefield_id = 2;
        c_.player_id.icon_index = 0;
        c_.player_id.role_id = 2;
        c_.type = static_cast<uint8_t>(E_g_jueZhan_msg::jueZhan_msg_beatPlayer);
        c_.rival_id.role_id = 3;
        // Goes straight into the queue, so the key works even when the feed is not subscribed.
        GetMessage(c_);
    }
    if (Input::wasKeyPressed(Key::F11)) {
        // F10 leaves its kind behind, which would make these no advances.
        c_.type = static_cast<uint8_t>(E_g_jueZhan_msg::juezhan_msg_jinJun);
        for (int advance = 0; advance < 5; ++advance) {
            c_.battlefield_id = static_cast<uint8_t>(Random::shared().range(1, 4));
            c_.camp_id = static_cast<uint8_t>(Random::shared().range(1, 3));
            ShowJinJunEffect(c_);
        }
    }
}

void UI_JueZhan_MessageMgr::CheckTheMessage() {
    const auto rows = [this] { return static_cast<int>(msgShowQue_.size()); };
    // One row a frame at most, and none while the column is full; the rest wait in order.
    if (!msgPreparingQue_.empty() && rows() < Win_maxMsgNum_) {
        ShowTheMessage(msgPreparingQue_.front());
        msgPreparingQue_.pop_front();
        moving_ = true;
    }
    const float h = MsgObjHeight_;
    const float s = currentGridSpacing();
    const int n = Win_showMsgNum_;
    if (s != 0) {
        stopMsgObjNum_ = n + 1;
        // In both branches this is the height of one row more than `stopMsgObjNum_`. With n = 3, h
        // = 40 and s = 10 the column may rest with 4 rows, and the limit is 5 × 40 - 4 × 10 = 160.
        stopScrollHeight_ = h * static_cast<float>(n + 2) - s * static_cast<float>(n + 1);
    } else {
        stopMsgObjNum_ = n;
        stopScrollHeight_ = h * static_cast<float>(n + 1);
    }
    const int k = rows();
    const float y = columnY();
    // The column is short enough to rest, and does so once its last row has fully risen into view:
    // with 2 rows of 40 and an overlap of 10, at y = 70.
    if (k <= stopMsgObjNum_ && y >= h * static_cast<float>(k) - s * static_cast<float>(k - 1)) moving_ = false;
    if (k > stopMsgObjNum_ && y >= stopScrollHeight_) {
        GiveBackTheMessage();
        if (!NextGridTweenCreated_) {
            // Removing the top row moves the others up by h - s, so the column drops by as much
            // and they seem to stand still: 160 - 40 + 10 = 130. That position is recorded once
            // and reused for each later removal until `MsgWinInit` resets it.
            setColumnY(y - h + s);
            CreateGridTween();
            NextGridTweenCreated_ = true;
        }
        setColumnY(tweenStart_);
        // Overrides the stop made by `CreateGridTween`: the rise goes on while there are more rows
        // than the column may rest with.
        moving_ = rows() != stopMsgObjNum_;
    }
}

LEGIONS_COMPONENT(UI_JueZhan_MessageMgr);

}  // namespace legions
