#pragma once

#include <map>

#include "engine/object/component.h"

namespace legions {

class Template;

/// Shows the templates "Battle2DEffect/<name>" on the interface for a while, at the scripts' request.
class Battle2DEffectMgr final : public Component {
public:
    /// Once for each name.
    void load(const std::string& name);
    void create(const std::string& name, float lifeTime, Node& parent, Vec3 worldPos);
    /// Counts the effects' lifetimes down.
    void advance(float deltaTime);
    /// Ends every effect, and forgets what was loaded.
    void clear();

private:
    struct Battle2DEffect {
        Ref<Node> effect;
        float lifeTimer = 0;

        void destroy();
    };

    /// Null for a template that was not found.
    std::map<std::string, std::shared_ptr<Template>> resources_;
    std::vector<Battle2DEffect> effects_;
};

}  // namespace legions
