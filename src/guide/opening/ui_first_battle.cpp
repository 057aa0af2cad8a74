/*
 * Runs a new player's first battle from cut-scene to role creation. When the cut-scene ends, the
 * battle's replay is requested from the server; a good answer enters the battle, a refusal opens a
 * box that leads back to the request. The end of the battle moves the game flow on to creating a
 * role.
 */
#include "base/log.h"
#include "battle/formation/launch/embattle_info.h"
#include "core/game_mgr.h"
#include "flow/game_flow.h"
#include "guide/cut_scenes/ui_game_cg.h"
#include "platform/sdk/for_sdk.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

constexpr int kFirstCutScene = 1;

// The result is not looked at: won or lost, the player goes on to create a role. A free function,
// it needs nothing of the scene's component, which may be gone by then.
void onFirstBattleEnded(const cs_battle_result&) {
    ForSDK::extendInfoSubmit(SDKTrackEvent::Trailer);
    if (isDebugBuild()) logInfo("FirstBattle finish!");
    GameFlow::inst().enterCreateRole();
}

/// The scene in which a new player begins: a cut-scene, and then the first battle.
class UI_FirstBattle final : public Component {
    void onCreate() override {
        UI_GameCG::play("CG_OPCG1", UI_GameCG::Occasion::CreateRole, whileAlive(this, [this](bool skipped) {
                            if (skipped) GameMgr::inst()->isSkipFirstStory = false;
                            ForSDK::extendInfoSubmit(SDKTrackEvent::CG, {kFirstCutScene});
                            startFirstBattle();
                        }));
    }

    void startFirstBattle() {
        // The answer comes later, so the component is held by a Ref and tested first; if it has
        // gone, the answer is dropped.
        const auto answered = [self = Ref<UI_FirstBattle>(this)](const Verdict& verdict,
                                                                 const cs_battle_replay_info& replay) {
            if (!self) return;
            // Must come before the replay is used, since a refused request has none to play.
            if (verdict.refused()) return self->offerRetry(verdict.refusal());
            EmbattleInfo::ofFirstBattle(replay, onFirstBattleEnded)->enter();
        };
        request<cs_request_type::firstBattle_replayInfo>({}, whileWaiting(answered));
    }

    void offerRetry(const Refusal& refusal) {
        logError("Request FirstBattle failed!!! Error is:{}", refusal.code());
        // Confirming sends the same request again, and a further refusal comes back here, with no
        // limit on the number of tries.
        UIDlgMgr::messageBox(whileAlive(this, &UI_FirstBattle::startFirstBattle), "ui_firstBattle_retry");
    }
};
LEGIONS_COMPONENT(UI_FirstBattle);

}  // namespace
}  // namespace legions
