/*
 * Runs the loot window, which plays the pages of one Loots in a fixed order. OnOpen collects the
 * pages that have something to show, showNext brings one in, and the page then plays by itself and
 * raises isShowEnd when done. A tap reaches showNextLootType, which closes the finished page and
 * starts the next, or closes the window after the last. Pages reach the skip button and the note
 * through ILootControls. While a window is open, `shown` points at it for the back key and for
 * IsLootShowing.
 */
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "flow/back_key.h"
#include "player/player_targets.h"
#include "player/rewards/loot/loot_type_base.h"
#include "player/rewards/loots.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Pages play in this order, not in the order they were added; a type missing from this list would
// never be shown.
constexpr LootType kPageOrder[] = {LootType::heroCard, LootType::killworldBoss, LootType::arenaRankNewHis,
                                   LootType::rewards,  LootType::drawCard,      LootType::playerLvUp,
                                   LootType::VIPEXP};

/// By this name the tutorial finds the continue panel while it shows.

const UIScene::EventAction lootOfTalk(UIScene::EventType::guide_loot_by_npc_and_talk, UIScene::Finished::WhenReported,
                                      [](const Argument& param) {
                                          // The payload is const, so the flag is set on a copy. It
                                          // makes Close report the scene event as finished once
                                          // the player has been through the loot.
                                          Loots loots = dynamic_cast<const Loots&>(*param.payload());
                                          loots.setFinishAfterClose = true;
                                          RwdUtil::LootRwds(std::move(loots));
                                      });

class UI_Loot;
Ref<UI_Loot> shown;

/// The back key closes the loot before whatever came up meanwhile, such as a waiting screen; but not while a tutorial
/// leads, which may point at the loot's own button. A loot that plays as a scene event is on no window stack: then the
/// key does nothing.
/// After a share card and the story's animations, before anything that blocks the key.
constexpr BackKeyStep lootStep = BackKeyStep::TodayActivity + 3;
const BackKeyRule backKey(lootStep, [] {
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    if (!shown || !windows || windows->isForceGuiding()) return false;
    UIWindowMgr::closeWithCustom();
    return true;
});

const char* titleOf(LootType type) {
    if (type == LootType::arenaRankNewHis) return "Title_Arena";
    return type == LootType::killworldBoss ? "Title_KillWorldBoss" : "Title";
}

/// Plays the pages of a `Loots` one after another.
class UI_Loot final : public Component, public ICustomClose, public ILootControls {
public:
    void describe(Fields& f) override {
        f.field("LootNextTypeLock", nextTypeLock_);
        f.field("loot_reward", rewardPage_);
        f.field("loot_playerLvUp", levelPage_);
        f.field("loot_heroCard", heroPage_);
        f.field("curve_ShowType", showCurve_);
        f.field("NotePne", notePne_);
        f.field("note1", note_);
        f.field("NoteTweenCurve", noteCurve_);
        f.field("btn_skip", skipButton_);
        f.field("black", black_);
        f.field("Chouka", drawEffect_);
        f.method("OnOpen", &UI_Loot::OnOpen);
        f.method("showNextLootType", &UI_Loot::showNextLootType);
        f.method("skip", &UI_Loot::skip);
    }

    void OnCustomClose() override { Close(); }

    void ShowSkipHandleAndContinueTips(std::function<void()> skip, bool isShowNote) override {
        // The latest offer replaces the one before, so the button acts for the page now playing.
        // Hiding the button leaves the old action stored.
        skip_ = std::move(skip);
        skipButton_->setActive(true);
        if (isShowNote) showNote();
    }

    void HideSkipHandleAndContinueTips() override {
        skipButton_->setActive(false);
        hideNote();
    }

    void showNote() override {
        notePne_->setActive(true);
        notePne_->setName(forceGuide::getName_Loot_OKBtn());
    }

    void hideNote() override {
        notePne_->setActive(false);
        notePne_->setName("NotePne");
    }

private:
    void OnOpen(const Loots& loots) {
        shown = this;
        // The window keeps its own copy, and pages_ points into it. Nothing may add or remove
        // pages in loots_ after the loop below, or those pointers could dangle.
        loots_ = loots;
        tweenColor(*note_, Color::fromBytes(200, 200, 200, 0), 3).ease(noteCurve_).loops(-1);
        for (const LootType type : kPageOrder) {
            if (Rewards_Loot* page = loots_.Find(type)) pages_.push_back(page);
        }
        HideSkipHandleAndContinueTips();
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_loot_Com");
        if (pages_.empty()) logError("打开了一个空的UI_Loot !!! ,使用RwdUtil.LootRwds函数打开");
        start(showNext());
    }

    void skip() {
        // The action is copied before the call because it may offer a new skip while it runs, as
        // the level-up page does between two levels. That assigns skip_, which would destroy the
        // function being executed.
        if (const auto action = skip_) action();
    }

    void showNextLootType() {
        // A tap counts for nothing while a page is still playing, and also between two pages, when
        // target_ is null.
        if (!target_ || !target_->isShowEnd) return;
        // target_ is emptied before the page closes, so a second tap during the change finds no
        // page and cannot start another showNext beside the first.
        std::exchange(target_, nullptr)->close();
        ShowCameraAndUI();
        hideNote();
        if (isOver()) return Close();
        start(showNext());
    }

    bool isOver() const { return next_ == pages_.size(); }

    // Brings in the entry at next_ and then lets it play. The index moves on here, before the page
    // is shown, so isOver is already true while the last page plays.
    Routine showNext() {
        if (isOver()) {
            // The window manager has yet to finish opening it.
            co_await nextFrame();
            co_return Close();
        }
        Rewards_Loot& page = *pages_[next_];
        const LootType type = page.lootType;
        // The lock is up from before the recruitment effect until the page has fully come in, and
        // is taken away just before the page starts to play.
        nextTypeLock_->setActive(true);
        // The recruitment effect comes once in a window: if a heroCard page has set the flag, a
        // later drawCard page goes without it.
        if ((type == LootType::heroCard || type == LootType::drawCard) && !isPlayedDrawCardEffect_)
            co_await playRecruitment(page);

        // A draw with heroes takes two turns: the hero page first, then the grid. next_ stays
        // where it is, so isShowedHeros must be set on the entry before the hero page closes;
        // otherwise the hero page would come up again and again.
        if (type == LootType::drawCard && !page.heros.empty() && !page.isShowedHeros) {
            // The same entry comes again for its grid.
            enter(*heroPage_, page);
        } else if (type == LootType::heroCard || type == LootType::playerLvUp) {
            co_await fadeIn(type == LootType::heroCard ? *heroPage_ : *levelPage_, page);
            ++next_;
        } else {
            co_await enterWithTitle(page);
            ++next_;
        }
        nextTypeLock_->setActive(false);
        target_->show();
    }

    // For a heroCard page this just clears the screen behind the cards; a drawCard page also plays
    // the drawing effect and waits for its length.
    Routine playRecruitment(const Rewards_Loot& page) {
        isPlayedDrawCardEffect_ = true;
        co_await nextFrame();
        black_->setActive(false);
        // Remembers that the other canvases are hidden, so that exactly one of ShowCameraAndUI and
        // onDestroy brings them back.
        hidesOthers_ = true;
        UIWindowMgr::hideCanvasAndCamera(node().findUp<Canvas>().get(), nullptr);
        if (page.lootType != LootType::drawCard) co_return;

        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_recruit_draw");
        drawEffect_->setActive(true);
        co_await seconds(drawEffect_->length());
        drawEffect_->setActive(false);
        // Without heroes the grid follows at once and needs the usual background. With heroes the
        // screen stays cleared until their page is closed in showNextLootType.
        if (page.heros.empty()) ShowCameraAndUI();
    }

    void enter(LootTypeBase& target, Rewards_Loot& page) {
        target_ = target;
        // One component may serve several entries, so isShowEnd may still be true from the last
        // one. Left so, a tap during the entrance would dismiss the new page unseen.
        target.isShowEnd = false;
        target.setActive(true);
        target.init(page);
    }

    Routine fadeIn(LootTypeBase& target, Rewards_Loot& page) {
        AlphaGroup& group = AlphaGroup::of(target.node());
        // The group is made transparent before enter switches the page on; the other way round it
        // could flash up at full strength.
        group.setAlpha(0);
        enter(target, page);
        co_await tweenAlpha(group, 1, 0.5f).ease(showCurve_);
    }

    /// The title swings in, and then the body unfolds.
    Routine enterWithTitle(Rewards_Loot& page) {
        // All parts go off first, so of the three titles only the one named for this type comes
        // on: an arena page shows Title_Arena and leaves Title and Title_KillWorldBoss dark.
        for (Node* part : rewardPage_->node().children()) part->setActive(false);
        enter(*rewardPage_, page);
        for (const char* name : {titleOf(page.lootType), "Body"}) {
            Node& part = rewardPage_->node().child(name);
            part.setActive(true);
            co_await seconds(part.get<Animator>().length());
        }
    }

    void ShowCameraAndUI() {
        black_->setActive(true);
        if (std::exchange(hidesOthers_, false)) UIWindowMgr::showCanvasAndCamera();
    }

    void Close() {
        // The back key, the last tap and an empty loot all end here; the flag lets the window
        // close, and the callback run, only once.
        if (std::exchange(closed_, true)) return;
        // Another window may have taken over `shown` meanwhile, and that one must stay registered.
        if (shown == this) shown = nullptr;
        ShowCameraAndUI();
        if (loots_.IsSceneEventWindow) {
            UIWindowMgr::close_sceneEventWindow();
        } else {
            // Not `close`, which would cancel a window still opening, such as a piece's details asked for from the
            // loot's tip, and leave the loot up for good.
            UIWindowMgr::closeSelf(node());
            if (loots_.setFinishAfterClose) UIWindowMgr::UISceneEvent_setFinished(false);
        }
        // The callback runs last, when the window has been told to close and `shown` no longer
        // names it, so it may open another loot. It is moved into a local first and does not
        // depend on loots_ while it runs.
        if (const auto ended = std::exchange(loots_.ShowEndCllback, {})) ended();
    }

    /// A reset of the interface does not go through `Close`.
    void onDestroy() override {
        // After Close the flag is already false, so the canvases are not shown a second time.
        if (hidesOthers_) UIWindowMgr::showCanvasAndCamera();
    }

    Ref<Node> nextTypeLock_, notePne_, skipButton_, black_;
    Ref<LootTypeBase> rewardPage_, levelPage_, heroPage_;
    Ref<Graphic> note_;
    Ref<Animator> drawEffect_;
    Curve showCurve_, noteCurve_;

    Loots loots_;
    std::vector<Rewards_Loot*> pages_;
    size_t next_ = 0;
    Ref<LootTypeBase> target_;
    std::function<void()> skip_;
    bool isPlayedDrawCardEffect_ = false;
    bool hidesOthers_ = false;
    bool closed_ = false;
};
LEGIONS_COMPONENT(UI_Loot);

}  // namespace

bool RwdUtil::IsLootShowing() {
    return shown != nullptr;
}

}  // namespace legions
