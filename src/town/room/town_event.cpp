/*
 * Turns the two challenge events into dialogs and, once both sides agree, into a duel. An incoming
 * challenge asks yes or no and sends the answer back; an accepted one, whoever made it, ends in
 * requestStart(), whose battle leads back to the home town.
 */
#include "engine/object/component.h"
#include "flow/game_flow.h"
#include "modes/pvp/challenge.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

/// Lets a player who is in town answer a challenge to a duel, and hear the answer to one.
class TownEvent final : public Component {
    void onCreate() override {
        Challenge::current().RequestEvent.subscribe(this, &TownEvent::newRequest);
        Challenge::current().ResponsnEvent.subscribe(this, &TownEvent::requestResult);
    }

    void newRequest(const cs_player_id& challenger) {
        // The subscription is made at creation, so events can arrive while the component is not
        // running.
        if (!running()) return;
        const auto answered = [self = keep(this), id = challenger.id](bool accept) { self->answer(id, accept); };
        UIDlgMgr::messageBoxYN(answered, "ui_town_challengeRequest", true, {RichTextUtil::Inert(challenger.name)});
    }

    void answer(uint32_t challengerId, bool accept) {
        const auto agreed = [self = keep(this), accept] {
            // A refusal is sent as well, but only an acceptance that went through starts the duel.
            if (accept) self->requestStart();
        };
        Challenge::current().ResponseChallenge(challengerId, accept, whileWaiting(onSuccess(agreed, commonWords)));
    }

    void requestResult(const cs_challenge_response& response) {
        if (!running()) return;
        if (response.accept) return requestStart();
        const auto reason = static_cast<cs_error>(response.reason);
        // With `ok` as the reason there is no error to tell, and the message names the opponent
        // instead.
        if (reason != cs_error::ok) return tell(Refusal(serverWords, reason));
        UIDlgMgr::showMessage("ui_town_challengeRefuse", true, {RichTextUtil::Inert(response.id.name)});
    }

    void requestStart() const {
        if (running())
            Challenge::current().Start({}, [](const cs_battle_result&) { GameFlow::inst().enterHomeTown(); });
    }
};
LEGIONS_COMPONENT(TownEvent);

}  // namespace
}  // namespace legions
