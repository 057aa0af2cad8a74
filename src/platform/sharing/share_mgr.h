#pragma once

#include <functional>

#include "base/events/hook.h"
#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace legions {

class ShareCard;

/// Shares a picture of a hero or a battle with a social app: the game stands still behind a card, which is
/// photographed and handed to the platform. Show a button for it only while `ForSDK::CanShare`.
class ShareMgr final : public Component {
public:
    /// Makes a hero's card under the node, without listening, effect or gift mark.
    LEGIONS_MEMBER_HOOK(makeHeroCard, Ref<Node>(uint16_t heroId, Node& parent));

    /// Empty until the main interface is there, as in the first battle.
    static Ref<ShareMgr> inst();
    /// Whether a card is up.
    static bool sharing();
    bool isProgress() const { return static_cast<bool>(card_); }

    void ShowHeroPreview(uint16_t heroId);
    /// `endCB` runs when the card closes.
    void ShowBattlePreview(std::function<void()> endCB);
    /// Closes the card, and lets the game go on.
    void Esc();
    /// Takes the card away, leaving the time scale alone and running no callback.
    void Reset();

    void describe(Fields& f) override;

private:
    enum class Awaiting { Nothing, AppCheck, ShareResult };

    void onCreate() override;
    void open(ShareCard& card);
    void StopGame();
    void Enter();
    void appChecked(bool installed);
    Routine capture();
    void shared(bool succeeded);

    Ref<Node> eventPanel_;
    Ref<ShareCard> shareHero_;
    Ref<ShareCard> shareBattle_;
    /// The card that is up.
    Ref<ShareCard> card_;
    Ref<Node> heroCard_;
    std::function<void()> endCB_;
    Awaiting awaiting_ = Awaiting::Nothing;
    Tween closing_;
    float timeScale_ = 1;
};

}  // namespace legions
