/*
 * Plays one of a hero's animated cards and calls back when it has ended. `OnOpen` starts
 * `doPlayAction`, which hides the former card, shows the one for the given type and waits for its
 * animation to call `End`. Talks reach this through the hook filled below.
 */
#include "battle/dialogue/panels/card_action_mgr.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "player/talk/talk_data.h"

namespace legions {
namespace {

// The constant is there for its initialiser, which fills the hook. Each call places a new copy
// under `stage`, and nothing here destroys it.
const auto inTalks = UI_Talk::playCardAction.fill(
    [](Node& stage, const std::string& type, std::shared_ptr<Texture> portrait, std::function<void()> ended) {
        Node& shown = Assets::load<Template>("UI_BattleDlgCardActionMgr")->instantiate(&stage);
        shown.get<UI_BattleDlgCardActionMgr>().OnOpen({type, std::move(portrait), std::move(ended)});
    });

}  // namespace

LEGIONS_COMPONENT(UI_BattleDlgHeroAction);
LEGIONS_COMPONENT(UI_BattleDlgCardActionMgr);

void UI_BattleDlgHeroAction::describe(Fields& f) {
    f.optional("img", img_);
    f.optional("img1", img1_);
    f.field("anim", anim_);
    f.method("End", &UI_BattleDlgHeroAction::End);
}

void UI_BattleDlgHeroAction::setImg(const std::shared_ptr<Texture>& texture) {
    // A card may lack either picture.
    for (const auto& picture : {img_, img1_}) {
        if (picture) picture->setTexture(texture);
    }
}

void UI_BattleDlgHeroAction::playAcion() {
    anim_->playDefault();
}

void UI_BattleDlgCardActionMgr::describe(Fields& f) {
    f.field("ZhongShang", ZhongShang_);
    f.field("CheTui", CheTui_);
    f.field("ZhanSha", ZhanSha_);
    f.method("doHideTopAction", &UI_BattleDlgCardActionMgr::doHideTopAction);
}

void UI_BattleDlgCardActionMgr::OnOpen(const D& d) {
    // Without this an earlier routine would wait on the new card too, as both read `top_`.
    stopRoutines();
    start(doPlayAction(d));
}

void UI_BattleDlgCardActionMgr::doHideTopAction() {
    if (top_) top_->setActive(false);
}

// The match is exact; any other text gives null, and `doPlayAction` then skips the wait.
Ref<UI_BattleDlgHeroAction> UI_BattleDlgCardActionMgr::cardOf(const std::string& type) const {
    if (type == "zhansha") return ZhanSha_;
    if (type == "zhongshang") return ZhongShang_;
    return type == "chetui" ? CheTui_ : nullptr;
}

Routine UI_BattleDlgCardActionMgr::doPlayAction(D d) {
    doHideTopAction();
    top_ = cardOf(d.type);
    if (top_) {
        // The flag is still raised from the card's last run and would end the wait at once.
        top_->isEnd = false;
        top_->setImg(d.texture);
        top_->setActive(true);
        top_->playAcion();
        co_await until([this] { return top_->isEnd; });
    }
    if (d.action) d.action();
}

}  // namespace legions
