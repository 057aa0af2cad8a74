/*
 * Presents a hero with portrait, faction, name, title and illustrator, and plays its voice. Talks
 * reach the window through a hook that opens it as a scene event or as an ordinary window. Clicks
 * count only after animFinished has run; the first one then closes the window and runs the
 * opener's callback. Apart from the window, a second hook builds a single hero card for sharing.
 */
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/windows/hero_show_data.h"
#include "platform/sharing/share_mgr.h"
#include "player/talk/talk_data.h"
#include "resources/asset_bundle_mgr.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Presents a hero that the player has just met.
class UI_HeroShow final : public Component, public ICustomClose {
public:
    void describe(Fields& f) override {
        f.field("Card", card_);
        f.field("portrait", portrait_);
        f.field("faction", faction_);
        f.field("heroName", heroName_);
        f.field("heroName_title", title_);
        f.field("PainterPanel", painterPanel_);
        f.field("painter", painter_);
        f.field("clickToContinue", clickToContinue_);
        f.method("OnOpen", &UI_HeroShow::OnOpen);
        f.method("animFinished", &UI_HeroShow::animFinished);
        f.method("onClicked", &UI_HeroShow::onClicked);
    }

    // Takes the same way as a click, so this close too is ignored until the animation has ended,
    // and it still runs the callback.
    void OnCustomClose() override { onClicked(); }

private:
    void OnOpen(const HeroShowData& data) {
        data_ = data;
        hero_ = CardArt::displayHero(data.heroId);
        const HeroPtr& hero = hero_;
        const g_hero& row = hero->heroStat();
        card_->Initialize(hero, false, true);
        portrait_->setSprite(Sprite::loadAsset("UI/HeroPortrait_337424/" + row.icon));
        CardArt::showFaction(*faction_, *hero);
        heroName_->setText(hero->name());
        // A hero without a title hides the node instead of showing an empty line; the
        // illustrator's panel below works alike.
        title_->setActive(!row.title_name.empty());
        title_->setText(row.title_name);
        painterPanel_->setActive(!row.illustrator.empty());
        painter_->setText(row.illustrator);
    }

    // The voice starts afresh whenever the window comes back, a frame later so that it has its hero.
    void onEnable() override { playHeroShowAudio_ = start(PlayHeroShowAudio()); }

    // Covers both stages of the voice: the routine may still be waiting for its frame, or the
    // sound may already be playing.
    void onDisable() override {
        playHeroShowAudio_.stop();
        UISoundMgr::Stop(UISoundMgr::PlayType::UniqueSound);
    }

    Routine PlayHeroShowAudio() {
        co_await nextFrame();
        HeroUtil::HeroSound(hero_.get(), false);
    }

    void animFinished() {
        animFinished_ = true;
        clickToContinue_->setActive(true);
    }

    void onClicked() {
        // Reads and clears the flag in one step. The first click after the animation finds true
        // and goes on; a second one during closing finds false and returns, so the callback can't
        // run twice.
        if (!std::exchange(animFinished_, false)) return;
        // Copied to a local because closing may destroy this component together with its data. The
        // callback comes after the close, so a window it opens is not the one that gets closed.
        const std::function<void()> finish = data_.finishCB;
        // Scene event windows have their own close call, so the choice must match the way this
        // window was opened.
        data_.IsSceneEventWindow ? UIWindowMgr::close_sceneEventWindow() : UIWindowMgr::close();
        if (finish) finish();
    }

    Ref<UI_HeroCard> card_;
    Ref<Image> portrait_, faction_;
    Ref<UIText> heroName_, title_, painter_;
    Ref<Node> painterPanel_, clickToContinue_;
    HeroShowData data_;
    HeroPtr hero_;
    RoutineHandle playHeroShowAudio_;
    bool animFinished_ = false;
};
LEGIONS_COMPONENT(UI_HeroShow);

const auto inTalks = UI_Talk::showHero.fill([](uint16_t heroId, bool asSceneEvent, std::function<void()> finished) {
    const auto open = asSceneEvent ? UIWindowMgr::open_sceneEventWindow : UIWindowMgr::open;
    open("UI_HeroShow", HeroShowData(heroId, std::move(finished)));
});

const auto whenShared = ShareMgr::makeHeroCard.fill([](uint16_t heroId, Node& parent) {
    Node& card = AssetBundleMgr::Load<Template>("UI_HeroCard")->instantiate(&parent);
    // The card is filled before it is returned, so the caller receives it ready under the given
    // parent.
    card.get<UI_HeroCard>().Initialize(CardArt::displayHero(heroId));
    return Ref<Node>(&card);
});

}  // namespace
}  // namespace legions
