#pragma once

// The war's feed: what happens in the campaign rises through a small window, and every advance sends a marker across
// the map.

#include <deque>

#include "engine/object/component.h"
#include "engine/routines/routine.h"
#include "protocol/messages/decisive_war.h"
#include "wars/decisive/model/juezhan_state.h"

namespace legions {

class UI_JueZhan_MessageObj_Pools;

class UI_JueZhan_MessageMgr final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const JueZhanStatePtr& campaign);

    /// For a test: the messages that wait, the rows in the column, and the column's rise.
    size_t waiting() const { return msgPreparingQue_.size(); }
    size_t currentGridMsgNum() const { return msgShowQue_.size(); }
    float columnY() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onDestroy() override;
    void update() override;

    void GetMessage(const cs_jueZhan_msg& message);
    void ShowTheMessage(const cs_jueZhan_msg& message);
    void GiveBackTheMessage();
    void ShowJinJunEffect(const cs_jueZhan_msg& message);
    void CheckJZIsClose();
    Routine OpenCheckMsg();
    void subscribe();
    void unsubscribe();
    void MsgWinInit();
    void CreateGridTween();
    void CheckTheMessage();
    void checkDebugKeys();
    float currentGridSpacing() const;
    void setColumnY(float y);

    Ref<UI_JueZhan_MessageObj_Pools> pools_;
    Ref<Node> msgScroll_, msgGrid_, msgObj_, jinJunPare_;
    JueZhanStatePtr JZSta_;
    bool isDeBinding_ = false;
    bool isInited_ = false;
    bool isCanCreate_JinjunEffect_ = true;
    float jinjunEffWaitTime_ = 0.3f;
    int Win_maxMsgNum_ = 10;
    int Win_showMsgNum_ = 4;
    float Win_speedMsgGrid_ = 50;
    std::deque<cs_jueZhan_msg> msgPreparingQue_;
    std::deque<Ref<Node>> msgShowQue_;
    /// The column's rise: it moves up at the feed's speed while it plays, from where it was last set.
    bool moving_ = false;
    float MsgObjHeight_ = 0;
    float stopScrollHeight_ = 0;
    int stopMsgObjNum_ = 0;
    bool NextGridTweenCreated_ = false;
    float tweenStart_ = 0;
    /// What the developers' keys send to the feed.
    cs_jueZhan_msg c_;
};

}  // namespace legions
