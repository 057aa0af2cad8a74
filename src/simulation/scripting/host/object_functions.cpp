/*
 * Gives scripts their functions for single battle objects: those beginning with bo_ take any
 * BattleObject, those beginning with bdo_ create, move and destroy a BattleDynObj. Each entry
 * pairs a global name with a small lambda, which forwards to the object that the script passed.
 * registerObjectFunctions makes one HostBinder and runs both groups through it.
 */
#include "simulation/field/battle_field.h"
#include "simulation/objects/battle_dyn_obj.h"
#include "simulation/scripting/host/host_binder.h"
#include "simulation/scripting/host/host_functions.h"

namespace legions {
namespace {

using FP::Number;
using FP::Vector2;
using Text = const std::string&;

// Without a key nothing is written. The error is logged for a legion only, since the message needs
// the template id from its info; for another object the call passes silently.
void setProp(BattleObject& object, const OptionalText& key, Number value) {
    if (key) return object.setProp(*key, value);
    if (const BattleLegion* legion = object.asLegion()) {
        BattleDebug::error(
            fmt::format("BattleError bo_setProp name is null, bo = {}  value={}", legion->info().template_id, value));
    }
}

void registerAnyObject(const HostBinder& api) {
    // Takes a pointer where its neighbours take a reference, because having no object is a valid
    // question here: null and a destroyed object both answer false.
    api.add("bo_isValid", [](BattleObject* bo) { return bo && !bo->isDestroyed(); });
    api.add("bo_getHeight", [](BattleObject& bo) { return bo.height(); });
    api.add("bo_getRadius", [](BattleObject& bo) { return bo.radius(); });
    api.add("bo_getPos", [](BattleObject& bo) { return bo.pos2D(); });
    api.add("bo_getDir", [](BattleObject& bo) { return bo.dir2D(); });
    api.add("bo_setDir", [](BattleObject& bo, Vector2 dir) { bo.setDir2D(dir); });
    // An absent key reads as zero and logs nothing, so a script cannot tell it from a property
    // whose value is zero.
    api.add("bo_getProp",
            [](BattleObject& bo, const OptionalText& key) { return key ? bo.getProp(*key) : Number::N0; });
    api.add("bo_setProp", [](BattleObject& bo, const OptionalText& key, Number value) { setProp(bo, key, value); });
    // Listeners, effects, sounds and timers are named anew at every cast, mostly with the same few names.
    api.add("bo_addEventListener", [](BattleObject& bo, BattleEventType type, ScriptName name, ScriptFunc listener) {
        // ScriptFunc can be moved but not copied, so the listener has to be handed on with
        // std::move.
        bo.addEventListener(type, name, std::move(listener));
    });
    api.add("bo_removeEventListener",
            [](BattleObject& bo, BattleEventType type, ScriptName name) { bo.removeEventListener(type, name); });
    api.add("bo_addVFX", [](BattleObject& bo, ScriptName name, float lifeTime, float offset, bool fixDir) {
        bo.addVFX(name, lifeTime, offset, fixDir);
    });
    api.add("bo_playAudio", [](BattleObject& bo, ScriptName name) { bo.playAudio(name); });
    api.add("bo_removeVFX", [](BattleObject& bo, ScriptName name) { bo.removeVFX(name); });
    api.add("bo_startTimer", [](BattleObject& bo, ScriptName name, Number duration, int times, ScriptFunc callback) {
        bo.startTimer(name, duration, times, std::move(callback));
    });
    api.add("bo_cancelTimer", [](BattleObject& bo, ScriptName name) { bo.cancelTimer(name); });
    const auto typeName = [](BattleObject& bo) { return std::string(bo.asLegion() ? "BattleLegion" : "BattleDynObj"); };
    api.add("bo_getType", "BattleError bo_getType", typeName, "Unknown");
}

void registerDynamicObject(const HostBinder& api) {
    // Captures the field and not `api`, which is a local of registerObjectFunctions and is gone by
    // the time a script calls this.
    api.add("bdo_create", [&field = api.field()](Vector2 pos, Number offset, Vector2 dir, Number lifeTime) {
        return &field.addObject(std::make_unique<BattleDynObj>(field, pos, offset, dir, lifeTime));
    });
    api.add("bdo_destroy", [](BattleDynObj& bdo) { bdo.destroy(); });
    api.add("bdo_moveTo", [](BattleDynObj& bdo, Vector2 dest, Number offset, Number speed, Number gravity) {
        bdo.moveTo(dest, offset, speed, gravity);
    });
}

}  // namespace

void registerObjectFunctions(ScriptEnvironment& environment) {
    const HostBinder api(environment);
    registerAnyObject(api);
    registerDynamicObject(api);
}

}  // namespace legions
