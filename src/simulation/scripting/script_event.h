#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/containers/kept_blocks.h"
#include "base/text/enum_names.h"
#include "simulation/scripting/script_func.h"

namespace legions {

/// Scripts know it as `EventType`, with exactly these spellings.
LEGIONS_ENUM(BattleEventType, int, CreateReinforcement, StartStun, StopStun, ActiveSkillClosed, StopActiveSkillClosed,
             EvadeDamag, Destroy, NormalAttack, Damage, Heal, Death, Kill, Reach, SeekEnemy, Attacked, AttackedCancle,
             NormalAttackStart, NormalAttackCancel, CastActiveSkill, BattleResult);

/// The listeners of one event. They may come and go while it is raised: one that is added is called in the same
/// round, and when one at or before the current place leaves, the next one is passed over.
class ScriptEvent {
public:
    /// A second listener under one name takes the name over; the first stays, and can no longer be removed.
    void addListener(std::string name, ScriptFunc listener);
    /// Keeps room for `count` events to get their first listener.
    static void keepRoom(KeptRoom& room, std::size_t count) { room.add(sizeof(Observer), count); }
    void removeListener(const std::string& name);
    void trigger(const ScriptArguments& arguments) const;
    void clear() { observers_.clear(); }
    std::size_t size() const { return observers_.size(); }

private:
    struct Observer {
        std::string name;
        ScriptFunc func;
    };

    std::vector<Observer, KeptAllocator<Observer>> observers_;
};

/// All the script listeners of one owner. A type that is no event is accepted, and never raised.
class ScriptEventTrigger {
public:
    void addListener(BattleEventType type, std::string name, ScriptFunc listener);
    void removeListener(BattleEventType type, const std::string& name);
    void trigger(BattleEventType type, const ScriptArguments& arguments);
    /// Whether anybody listens to the event; false for a type that is no event.
    bool isHeard(BattleEventType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < events_.size() && events_[index].size() > 0;
    }
    void clear();
    void digest(StateDigest& digest) const;

private:
    ScriptEvent* find(BattleEventType type);

    std::array<ScriptEvent, static_cast<std::size_t>(BattleEventType::BattleResult) + 1> events_;
};

}  // namespace legions
