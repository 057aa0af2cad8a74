// Begins a new run, of the difficulty that the player chooses.
#include "base/log.h"
#include "modes/expedition/expedition_state.h"
#include "player/functions/func_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Kind = E_g_expedition_battle_type;
using Check = ExpeditionState::E_CanReset;

// Two buttons set the choice, and confirming leads through OnButtonConfirm, choice and apply.
// Either of the first two steps may stop with a message or wait for a yes. A player who leaves an
// unfinished run for another difficulty is therefore asked twice, and a no at either question
// changes nothing.
class UI_ExpeditionSelectDiff final : public Component {
public:
    void describe(Fields& f) override {
        f.field("nomalImg", nomalImg_);
        f.field("diffImg", diffImg_);
        f.method("OnButtonNomal", &UI_ExpeditionSelectDiff::OnButtonNomal);
        f.method("OnButtonDiff", &UI_ExpeditionSelectDiff::OnButtonDiff);
        f.method("OnButtonConfirm", &UI_ExpeditionSelectDiff::OnButtonConfirm);
    }

private:
    // The window opens on the difficulty of the current run; any type other than hard selects the
    // easy side.
    void onCreate() override { choose(ExpeditionState::current().type() != Kind::hard); }

    void OnButtonNomal() { choose(true); }
    void OnButtonDiff() { choose(false); }

    void choose(bool startOver) {
        // True stands for the easy run and false for the hard one, as OnButtonConfirm translates
        // it.
        startOver_ = startOver;
        nomalImg_->setActive(startOver);
        diffImg_->setActive(!startOver);
    }

    void OnButtonConfirm() {
        // Fixed here and kept in a member, because choice and apply may run later, from a dialog's
        // answer.
        type_ = startOver_ ? Kind::easy : Kind::hard;
        const ExpeditionState& state = ExpeditionState::current();
        switch (state.canReset(type_)) {
            case Check::NotPassedEasy: return UIDlgMgr::showMessage("ui_expedition_reset_notpassedEasy");
            case Check::FunctionNotOpen: return FuncUtil::FunctionIsCloseTip(E_g_function::expedition);
            case Check::NotEnoughTimes: return UIDlgMgr::showMessage("ui_expedition_reset_normalDesc");
            case Check::OK: break;
        }
        // A finished run has no progress to lose, so the first question is skipped.
        if (state.isFinish()) return choice();
        // The answer captures this, so it is bound to the component's life by whileAlive.
        UIDlgMgr::messageBoxYN(whileAlive(this,
                                          [this](bool yes) {
                                              if (yes) choice();
                                          }),
                               "ui_expedition_Reset");
    }

    void choice() {
        const ExpeditionState& state = ExpeditionState::current();
        // A finished run whose final reward has not been taken blocks the new one, since choice is
        // the way to apply in both cases.
        if (state.isFinish() && !state.isGetFinal()) return UIDlgMgr::showMessage("ui_expedition_endrewards");
        // Keeping the same difficulty needs no further question.
        if (type_ == state.type()) return apply();
        UIDlgMgr::messageBoxYN(whileAlive(this,
                                          [this](bool yes) {
                                              if (yes) apply();
                                          }),
                               type_ == Kind::easy ? "ui_expedition_diffDownTipE" : "ui_expedition_diffDownTipH");
    }

    /// The map rebuilds itself once the server has begun the run.
    void apply() {
        ExpeditionState::current().reset(type_, whileWaiting(onSuccess([] {})));
        // Closes right after the request is sent, without waiting for its answer.
        UIWindowMgr::close();
    }

    Ref<Node> nomalImg_, diffImg_;
    bool startOver_ = true;
    Kind type_ = Kind::easy;
};
LEGIONS_COMPONENT(UI_ExpeditionSelectDiff);

}  // namespace
}  // namespace legions
