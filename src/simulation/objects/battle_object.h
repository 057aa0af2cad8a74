#pragma once

#include <map>
#include <memory>
#include <string>

#include "script/fixed/vector2.h"
#include "simulation/scripting/script_event.h"
#include "simulation/scripting/script_timer.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class IObjectNode;

/// Whatever scripts address by id: it has a place, named properties, event listeners and timers. The field owns it.
class BattleObject {
public:
    virtual ~BattleObject();
    BattleObject(const BattleObject&) = delete;
    BattleObject& operator=(const BattleObject&) = delete;

    /// Counted from 1 in every battle.
    int guid() const { return guid_; }
    /// Stays valid after `destroy`.
    BattleField& bf() const { return bf_; }
    bool isDestroyed() const { return isDestroyed_; }
    virtual BattleLegion* asLegion() { return nullptr; }
    /// Whether its timers must stop at once: it is destroyed, or a legion that has died.
    virtual bool isOutOfBattle() const { return isDestroyed_; }

    virtual FP::Vector2 pos2D() const = 0;
    virtual FP::Vector2 dir2D() const = 0;
    virtual void setDir2D(FP::Vector2 dir) = 0;
    virtual FP::Number height() const { return {}; }
    virtual FP::Number radius() const { return {}; }

    /// One logic frame: runs the timers.
    virtual void updateFrame();
    /// One rendered frame that lasts `deltaScale` logic frames.
    virtual void updateRender(float deltaScale);
    virtual void digest(StateDigest& digest) const;

    /// 0 for a key that was never set.
    FP::Number getProp(const std::string& key) const;
    void setProp(const std::string& key, FP::Number value) { scriptProperties_[key] = value; }

    /// These three do nothing once the object is destroyed. `arguments` includes the object, where it is wanted.
    void addEventListener(BattleEventType type, std::string name, ScriptFunc listener);
    void removeEventListener(BattleEventType type, const std::string& name);
    void triggerEvent(BattleEventType type, const ScriptArguments& arguments);
    /// The same with the arguments as values, which are put together only when somebody listens: most events of a
    /// battle, such as each blow, have nobody to hear them.
    template <class... Values>
        requires(!std::is_same_v<std::remove_cvref_t<Values>, ScriptArguments> && ...)
    void triggerEvent(BattleEventType type, Values&&... values) {
        if (eventTrigger_.isHeard(type)) triggerEvent(type, ScriptArguments(std::forward<Values>(values)...));
    }

    void startTimer(std::string name, FP::Number duration, int times, ScriptFunc callback);
    void cancelTimer(const std::string& name) { timer_.cancel(name); }
    void cancelAllTimers() { timer_.cancelAll(); }

    /// Effects need a render node, which only a dynamic object has.
    void addVFX(const std::string& name, float lifeTime, float offect_y, bool fixDir);
    void removeVFX(const std::string& name);
    /// Plays a 3D sound once, at the object's place on the ground.
    void playAudio(const std::string& name) const;

    /// Raises `Destroy` and takes the object out of the battle. The object itself lasts at least to the next frame.
    void destroy();

protected:
    explicit BattleObject(BattleField& field);

    IObjectNode* renderNode() const { return renderNode_.get(); }
    void createRenderNode(float offect_y);

private:
    void destroyRenderNode();

    BattleField& bf_;
    int guid_;
    bool isDestroying_ = false;
    bool isDestroyed_ = false;
    std::map<std::string, FP::Number> scriptProperties_;
    ScriptEventTrigger eventTrigger_;
    ScriptTimer timer_;
    std::shared_ptr<IObjectNode> renderNode_;
};

}  // namespace legions
