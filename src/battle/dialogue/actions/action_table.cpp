/*
 * Turns an action's name and texts into a typed method call. The name is looked up in a map of
 * handlers built from method pointers; a handler finds the object that owns its method, converts
 * the texts by position to the method's parameter types and makes the call. A method that yields a
 * routine has it started by the manager, whose handle is passed back, while a void method is done
 * on return. Unreadable texts fail during conversion, before the method has run.
 */
#include "battle/dialogue/actions/action_table.h"

#include <map>

#include "base/failure.h"
#include "base/text/strings.h"
#include "battle/dialogue/actions/dialogue_camera.h"
#include "battle/dialogue/actions/dialogue_casualties.h"
#include "battle/dialogue/actions/dialogue_effects.h"
#include "battle/dialogue/actions/dialogue_legions.h"
#include "battle/dialogue/battle_dlg_mgr.h"
#include "battle/dialogue/panels/speech_panel.h"

namespace legions {
namespace {

using Handler = std::function<RoutineHandle(BattleDlgMgr&, const DlgAction&)>;

// T selects the conversion at compile time; whatever is not text, bool or int is read as a
// floating-point number. Indices count from 0, in the error messages too.
template <class T>
T parameter(const DlgAction& action, size_t index) {
    // An index past the end and an entry without a value both become empty text, so a short
    // parameter list is never read out of bounds.
    const std::string text = index < action.param.size() ? action.param[index].value_or("") : "";
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return parseTruth(text);
    } else if constexpr (std::is_same_v<T, int>) {
        const std::optional<int64_t> number = parseInteger(text);
        // Parsing is done in 64 bits and the range checked before narrowing: 3000000000 parses,
        // but does not fit a 32-bit int and is refused instead of wrapping round.
        if (!number || !std::in_range<int>(*number)) fail("invalid param {}: \"{}\" is no integer", index, text);
        return static_cast<int>(*number);
    } else {
        const std::optional<T> number = parseFloat(text);
        // Infinity and NaN are refused as well, since they would spread through all later
        // arithmetic.
        if (!number || !std::isfinite(*number)) fail("invalid param {}: \"{}\" is no number", index, text);
        return *number;
    }
}

// These overloads lead from a performer's type to its object. The empty type_identity argument
// only selects the overload, which a return type cannot do. A new performer class needs an
// overload here before its methods can enter the table.
BattleDlgMgr& performer(BattleDlgMgr& mgr, std::type_identity<BattleDlgMgr>) {
    return mgr;
}
DialogueCamera& performer(BattleDlgMgr& mgr, std::type_identity<DialogueCamera>) {
    return mgr.camera();
}
DialogueEffects& performer(BattleDlgMgr& mgr, std::type_identity<DialogueEffects>) {
    return mgr.effects();
}
DialogueCasualties& performer(BattleDlgMgr& mgr, std::type_identity<DialogueCasualties>) {
    return mgr.casualties();
}
DialogueLegions& performer(BattleDlgMgr& mgr, std::type_identity<DialogueLegions>) {
    return mgr.legions();
}
SpeechPanel& performer(BattleDlgMgr& mgr, std::type_identity<SpeechPanel>) {
    return mgr.speech();
}

/// The method's parameter types say how the action's texts are read. One that gives a routine has it started.
template <class Performer, class Result, class... Params>
Handler handler(Result (Performer::*method)(Params...)) {
    return [method](BattleDlgMgr& mgr, [[maybe_unused]] const DlgAction& action) {
        // In the tuple below, decay_t turns a `const std::string&` parameter into a string that
        // the tuple owns. It dies when the handler returns, while a started routine may run on, so
        // routine methods have to take their texts by value.
        [[maybe_unused]] size_t index = 0;
        // Braces, so that the parameters are read from left to right.
        const std::tuple<Performer&, std::decay_t<Params>...> arguments{
            performer(mgr, std::type_identity<Performer>()), parameter<std::decay_t<Params>>(action, index++)...};
        if constexpr (std::is_void_v<Result>) {
            std::apply(method, arguments);
            return RoutineHandle();
        } else {
            return mgr.start(std::apply(method, arguments));
        }
    };
}

// Names are matched exactly, including case. A method's parameter order is the order of the texts:
// for cam_shake(mag, dur), "0.5" and "2" give mag 0.5 and dur 2. A const method does not fit the
// signature that `handler` expects.
const std::map<std::string, Handler> actions = {
    {"wait", handler(&BattleDlgMgr::wait)},
    {"wait_input", handler(&BattleDlgMgr::wait_input)},
    {"play_CG", handler(&BattleDlgMgr::play_CG)},
    {"play_audio2D", handler(&BattleDlgMgr::play_audio2D)},
    {"playOneCache", handler(&BattleDlgMgr::playOneCache)},
    {"show_all_ui", handler(&BattleDlgMgr::show_all_ui)},
    {"hid_all_ui", handler(&BattleDlgMgr::hid_all_ui)},

    {"cam_setting", handler(&DialogueCamera::cam_setting)},
    {"cam_fade_in", handler(&DialogueCamera::cam_fade_in)},
    {"cam_fade_out", handler(&DialogueCamera::cam_fade_out)},
    {"cam_move_to", handler(&DialogueCamera::cam_move_to)},
    {"cam_shake", handler(&DialogueCamera::cam_shake)},
    {"cam_move_to_targets_center", handler(&DialogueCamera::cam_move_to_targets_center)},
    {"cam_move_to_legion", handler(&DialogueCamera::cam_move_to_legion)},
    {"cam_set_axis", handler(&DialogueCamera::cam_set_axis)},
    {"cam_shake_tween", handler(&DialogueCamera::cam_shake_tween)},
    {"cam_follow_lable", handler(&DialogueCamera::cam_follow_lable)},
    {"cam_follow_lable_new", handler(&DialogueCamera::cam_follow_lable_new)},
    {"cam_look_at_lable", handler(&DialogueCamera::cam_look_at_lable)},

    {"bl_add_vfx", handler(&DialogueEffects::bl_add_vfx)},
    {"create_vfx", handler(&DialogueEffects::create_vfx)},
    {"create_proj", handler(&DialogueEffects::create_proj)},
    {"create_proj_to_bl", handler(&DialogueEffects::create_proj_to_bl)},
    {"bl_clusters_create_proj", handler(&DialogueEffects::bl_clusters_create_proj)},

    {"bp_radius_clusters_die", handler(&DialogueCasualties::bp_radius_clusters_die)},
    {"bl_radius_clusters_die", handler(&DialogueCasualties::bl_radius_clusters_die)},
    {"bl_clusters_die", handler(&DialogueCasualties::bl_clusters_die)},
    {"bp_move_collision_die", handler(&DialogueCasualties::bp_move_collision_die)},
    {"move_collision_die", handler(&DialogueCasualties::move_collision_die)},

    {"hero_audio", handler(&DialogueLegions::hero_audio)},
    {"bl_hero_play_action", handler(&DialogueLegions::bl_hero_play_action)},
    {"bl_show_ui_skill_tips", handler(&DialogueLegions::bl_show_ui_skill_tips)},
    {"bl_try_cast_active_skill", handler(&DialogueLegions::bl_try_cast_active_skill)},
    {"bl_look_at_pos", handler(&DialogueLegions::bl_look_at_pos)},
    {"bl_look_at_bl", handler(&DialogueLegions::bl_look_at_bl)},
    {"hide_HUD_of_all_legions", handler(&DialogueLegions::hide_HUD_of_all_legions)},
    {"display_HUD_of_all_legions", handler(&DialogueLegions::display_HUD_of_all_legions)},
    {"display_HUD_of_legion", handler(&DialogueLegions::display_HUD_of_legion)},
    {"hide_HUD_of_legion", handler(&DialogueLegions::hide_HUD_of_legion)},

    {"card_show", handler(&SpeechPanel::card_show)},
    {"card_hide", handler(&SpeechPanel::card_hide)},
    {"hit_card_anim", handler(&SpeechPanel::hit_card_anim)},
    {"play_card_anim", handler(&SpeechPanel::play_card_anim)},
    {"text_show", handler(&SpeechPanel::text_show)},
    {"text_hide", handler(&SpeechPanel::text_hide)},
};

}  // namespace

RoutineHandle performAction(BattleDlgMgr& mgr, const DlgAction& action) {
    const auto found = actions.find(action.action);
    if (found == actions.end()) fail("there is no such action");
    // Only as many texts are read as the method has parameters; surplus ones are ignored.
    return found->second(mgr, action);
}

bool parseTruth(std::string_view text) {
    // Case and surrounding blanks are dropped first, so " TRUE " is true, while "1" is refused
    // instead of counting as false.
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false") fail("invalid param: \"{}\" is no truth value", text);
    return word == "true";
}

}  // namespace legions
