/*
 * Plays a talk in a window, one line per tap, with the speaker's portrait lit and the listener's
 * greyed. Either OnOpen method ends in openWithTalk(), which collects and sorts the lines;
 * tryPlayNextTalk() then moves an index over them until it passes the end. TalkDone() reports to
 * the guide task, if the talk belongs to one, and closes the window. A line can play a card action
 * in place of text, and taps are ignored until it ends. Two guide events open the same window
 * through the table at the bottom.
 */
#include "base/containers/sort.h"
#include "battle/runtime/battle_mgr.h"
#include "core/config/setting_util.h"
#include "core/game_mgr.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/identity/player_info.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_state.h"
#include "player/talk/talk_data.h"
#include "protocol/messages/rewards.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows.h"
#include "town/room/room.h"
#include "town/room/room_camera.h"
#include "town/town_targets.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using EventType = UIScene::EventType;

constexpr Color kListenerColor{111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1};

std::string portraitPath(const std::string& portrait) {
    return "UI/HeroPortrait_337424/" + (portrait.empty() ? PlayerState::current().playerInfo().icon() : portrait);
}

/// One side of a dialogue: a portrait with a name plate.
class TalkSpeaker final : public Component {
public:
    void describe(Fields& f) override {
        f.field("icon", icon_);
        f.field("plate", plate_);
        f.field("heroName", name_);
    }

    void speak(const g_talk& line) {
        // A line without a name is spoken by the player, whose own name and icon are used; a
        // portrait in that row is ignored.
        const bool isPlayer = line.name.empty();
        setActive(true);
        plate_->setActive(true);
        if (isPlayer) {
            name_->setPlainText(PlayerState::current().playerInfo().name());
        } else {
            name_->setTranslateText(line.name);
        }
        icon_->setSprite(AssetBundleMgr::Load<Sprite>(portraitPath(isPlayer ? "" : line.portrait)));
        // Takes back the grey that listen() gave this side on an earlier line.
        icon_->setColor(Color{});
        if (line.hitHero_whenStart != 0) node().get<Animator>().play("hit");
    }

    void listen() {
        plate_->setActive(false);
        icon_->setColor(kListenerColor);
    }

private:
    Ref<Image> icon_;
    Ref<Node> plate_;
    Ref<UIText> name_;
};
LEGIONS_COMPONENT(TalkSpeaker);

/// "UI_Talk": plays the lines of a talk, one for each tap.
class TalkWindow final : public Component, public ICustomClose {
public:
    void describe(Fields& f) override {
        f.field("content", content_);
        f.field("left", left_);
        f.field("right", right_);
        f.field("bubble", bubble_);
        f.field("TalkContent", talkContent_);
        f.field("TalkArrow", talkArrow_);
        f.field("OperateBtn", operateBtn_);
        f.field("OperateBtnDesc", operateBtnDesc_);
        f.field("OperateBtnIcon", operateBtnIcon_);
        f.method("OnOpen", &TalkWindow::openWithNpc);
        f.method("OnOpen", &TalkWindow::openWithTalk);
        f.method("next", &TalkWindow::next);
        f.method("operate", &TalkWindow::operate);
    }

    /// A battle waits for the end of its talk; elsewhere a talk can be broken off.
    void OnCustomClose() override { BattleMgr::inst() ? TalkDone() : closeWindow(); }

private:
    void onDestroy() override {
        // Done on destruction, so the camera is released however the window was closed. The room
        // may be gone by then.
        if (Room::inst()) Room::inst()->cameraControl().tryUnFocus();
    }

    void openWithNpc(const UI_Talk::NpcData& data) {
        const g_npc& npc = g_npc_k.at(data.NpcId);
        const GuideState* task = PlayerState::current().feature<GuideLine>().curGuideState();
        // The current guide task takes precedence at its own NPC: its talk replaces the NPC's
        // usual dialogue, and no function button is offered.
        if (task && task->npcId() == npc.id) guideTask_ = task;
        if (!guideTask_) offerFunction(E_g_function{npc.function_type});
        openWithTalk(UI_Talk::TalkData(guideTask_ ? task->guide().value1 : npc.dialogue, {}, data.IsSceneEventWindow));
    }

    void offerFunction(E_g_function function) {
        if (!FunctionRoute::exists(function)) return;
        function_ = function;
        FuncUtil::SetSprite(*operateBtnIcon_, function);
        operateBtnDesc_->setText(fmt::format("ui_functionName_{}", enumName(function)));
        operateBtn_->setName(forceGuide::getName_Talk_OperateBtn());
        operateBtn_->setActive(true);
        // The button takes the place of the arrow that invites a tap.
        talkArrow_->setActive(false);
    }

    void operate() {
        // closeWindow() asks whether this window is on top, so it has to run before another one
        // opens.
        closeWindow();
        FuncUtil::OpenWindowByFunctionType(function_);
    }

    void openWithTalk(const UI_Talk::TalkData& data) {
        data_ = data;
        // One before the first line, because tryPlayNextTalk() counts up before it reads.
        talkIndex_ = -1;
        gTalks_.clear();
        for (const g_talk* line : g_talk_k.rowsOf(data.TalkId)) gTalks_.push_back(line);
        // Stable, so lines with the same index keep the order of the table.
        stableSort(gTalks_, [](const g_talk* a, const g_talk* b) { return a->index < b->index; });

        // A talk with one side only gives the other's room to the words.
        const bool isTwoTalk = std::ranges::any_of(gTalks_, [](const g_talk* line) { return line->isLeft != 1; });
        right_->node().parent()->setActive(isTwoTalk);
        if (!gTalks_.empty()) return tryPlayNextTalk();
        // The window manager is still placing this window, which could not be closed yet.
        start(endNextFrame());
    }

    Routine endNextFrame() {
        co_await nextFrame();
        TalkDone();
    }

    // Null before the first line and after the last.
    const g_talk* currentLine() const {
        return talkIndex_ >= 0 && talkIndex_ < std::ssize(gTalks_) ? gTalks_[talkIndex_] : nullptr;
    }

    void next() {
        // Past the last line there is no current one, so taps made while the task's answer is
        // awaited do not report the talk again.
        if (!currentLine() || isNeedWait_) return;
        const uint16_t hero = currentLine()->heroIdToShow_whenFinish;
        if (hero == 0 || !UI_Talk::showHero) return tryPlayNextTalk();
        // The next line waits until the hero has been shown, and is dropped if the window is gone
        // by then.
        UI_Talk::showHero(hero, data_.IsSceneEventWindow, whileAlive(this, &TalkWindow::tryPlayNextTalk));
    }

    void tryPlayNextTalk() {
        ++talkIndex_;
        // With two lines the index runs 0, 1, 2, and at 2 the talk is done.
        currentLine() ? SetTalkInfo(*currentLine()) : TalkDone();
    }

    void SetTalkInfo(const g_talk& line) {
        playVoice(line.sound);
        // A card line leaves text and portraits as they were; its voice has already been started
        // above.
        if (!line.anim_name.empty() && UI_Talk::playCardAction) return playCard(line);

        const bool isLeft = line.isLeft == 1;
        talkContent_->setMarkup(UI_Talk::DoContentSpecialKey(line.content));
        (isLeft ? left_ : right_)->speak(line);
        (isLeft ? right_ : left_)->listen();
        // The bubble is mirrored for a speaker on the right, so one picture serves both sides.
        bubble_->setLocalScale({isLeft ? 1 : -1, 1, 1});
    }

    void playVoice(const std::string& path) {
        if (path.empty() || SettingUtil::GetBool(SettingUtil::System_Sound)) return;
        const std::shared_ptr<SoundClip> clip = AssetBundleMgr::Load<SoundClip>(path);
        if (!clip) return;
        // Each voice gets a node of its own under the window, so starting one does not replace the
        // clip of another.
        SoundSource& source = Node::create("AudioSource", &node()).add<SoundSource>();
        source.clip = clip;
        source.play();
    }

    void playCard(const g_talk& line) {
        // Blocks next() until the action has ended; the talk's own content is hidden meanwhile.
        isNeedWait_ = true;
        content_->setActive(false);
        Node& stage = Node::create("CardAction", &node());
        UiRect::of(stage);
        const auto ended = whileAlive(this, [this, &stage] {
            content_->setActive(true);
            stage.setActive(false);
            stage.destroy();
            // Has to be cleared before next(), which would otherwise return at once. Going through
            // next() also shows the hero this line may bring at its end.
            isNeedWait_ = false;
            next();
        });
        UI_Talk::playCardAction(stage, line.anim_name, AssetBundleMgr::Load<Texture>(portraitPath(line.portrait)),
                                ended);
    }

    void TalkDone() {
        if (!guideTask_) return CloseTalk();
        // The window stays until the server has answered. Rewards are queued as a scene event only
        // if the answer is favourable and they are not empty, but the talk closes after a refusal
        // too.
        guideTask_->talkComplete(whileWaiting([self = keep(this)](const Verdict& verdict, const cs_rewards& rewards) {
            if (allowed(verdict) && !RwdUtil::IsEmpty(rewards)) {
                Loots loots;
                loots.InitBy_Rewards(rewards);
                UIWindowMgr::UISceneEvent_add(EventType::guide_loot_by_npc_and_talk, std::move(loots));
            }
            if (Ref<TalkWindow>(&*self)) self->CloseTalk();
        }));
    }

    void CloseTalk() {
        // Taken out before closing, so that it runs after the window has closed and a second call
        // finds nothing to run.
        const std::function<void()> finished = std::exchange(data_.FinishCallback, {});
        closeWindow();
        if (finished) finished();
    }

    void closeWindow() {
        // A window opened as a scene event is closed through that queue, whether or not it is on
        // top.
        if (data_.IsSceneEventWindow) return UIWindowMgr::close_sceneEventWindow();
        // A copy that its caller has placed is on no stack.
        UIWindowMgr::isSelfTop(node()) ? UIWindowMgr::close() : setActive(false);
    }

    Ref<Node> content_;
    Ref<TalkSpeaker> left_;
    Ref<TalkSpeaker> right_;
    Ref<Node> bubble_;
    Ref<UIText> talkContent_;
    Ref<Node> talkArrow_;
    Ref<Node> operateBtn_;
    Ref<UIText> operateBtnDesc_;
    Ref<Image> operateBtnIcon_;

    UI_Talk::TalkData data_;
    std::vector<const g_talk*> gTalks_;
    int talkIndex_ = -1;
    /// The task whose talk this is; null for any other talk.
    const GuideState* guideTask_ = nullptr;
    // Set by offerFunction() before it shows the button that leads to operate().
    E_g_function function_{};
    bool isNeedWait_ = false;
};
LEGIONS_COMPONENT(TalkWindow);

void playTalk(const Argument& talkId) {
    UIWindowMgr::open_sceneEventWindow("UI_Talk", UI_Talk::TalkData(static_cast<uint32_t>(talkId.whole())));
}

/// The talk that opens a task is played once: the next login's town does not play it again.
void playStartTalk(const Argument& talkId) {
    // Marked as seen before the window opens, so breaking the talk off does not bring it back.
    // Without a player state the talk still plays, unmarked.
    if (const auto player = GameMgr::findPlayerState())
        player->feature<GuideLine>().setStartTalkSeen(static_cast<uint32_t>(talkId.whole()));
    playTalk(talkId);
}

const UIScene::EventAction talks[] = {
    {EventType::guide_talk_when_finish, UIScene::Finished::WhenReported, playTalk},
    {EventType::guide_talk_when_start, UIScene::Finished::WhenReported, playStartTalk},
};

}  // namespace
}  // namespace legions
