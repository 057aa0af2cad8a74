// Smoke and fire that flare up at random places behind the world boss's bosses, never two at one place.
#include <algorithm>
#include <map>

#include "base/math/random.h"
#include "engine/ui/layout/ui_rect.h"
#include "tables/rows.h"
#include "ui/effects/ui_particle.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Kind = E_g_world_boss_randomEffect_type;

class UI_WorldBoss_RandomEffect final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Grid", grid_);
        f.field("fire", fire_);
        f.field("smoke", smoke_);
    }

private:
    void onCreate() override {
        for (const g_world_boss_randomEffect& row : g_world_boss_randomEffect_k) {
            if (row.type == Kind::fire) {
                dic_fires.emplace(row.id, row);
                keys_Fires.push_back(row.id);
            } else if (row.type == Kind::langYan) {
                dic_Yan.emplace(row.id, row);
                keys_Yan.push_back(row.id);
            }
        }
    }

    void onEnable() override {
        effects.clear();
        for (Node* child : grid_->childrenNow()) {
            if (child != fire_.get() && child != smoke_.get()) child->destroyNow();
        }
        start([self = keep(this)] { return self->flare(false, 10, 15); });
        start([self = keep(this)] { return self->flare(true, 7, 11); });
    }

    void onDisable() override { stopRoutines(); }

    /// An id of the kind that is not burning; none while all of them are.
    std::optional<uint8_t> pick(const std::vector<uint8_t>& keys) const {
        const bool allTaken =
            std::ranges::all_of(keys, [&](uint8_t id) { return std::ranges::find(effects, id) != effects.end(); });
        if (keys.empty() || allTaken) return std::nullopt;
        while (true) {
            const uint8_t id = keys[static_cast<size_t>(Random::shared().range(0, static_cast<int>(keys.size())))];
            if (std::ranges::find(effects, id) == effects.end()) return id;
        }
    }

    Routine flare(bool isFire, float shortest, float longest) {
        bool first = true;
        while (true) {
            std::optional<uint8_t> id = pick(isFire ? keys_Fires : keys_Yan);
            while (!id) {
                co_await nextFrame();
                id = pick(isFire ? keys_Fires : keys_Yan);
            }
            if (!std::exchange(first, false)) co_await seconds(Random::shared().range(shortest, longest));
            show(*id, isFire);
            co_await nextFrame();
        }
    }

    /// A copy of the effect at the row's place, gone once its particles have played.
    void show(uint8_t id, bool isFire) {
        const g_world_boss_randomEffect& row = (isFire ? dic_fires : dic_Yan).at(id);
        Node& source = isFire ? *fire_ : *smoke_;
        Node& effect = addCell(*grid_, source);
        UiRect::of(effect).setAnchoredPosition(Vec2(row.x, row.y));
        effects.push_back(id);
        const float lasts = particleDuration(source) + 0.2f;
        effect.destroy(lasts);
        start([self = keep(this), id, lasts]() -> Routine {
            co_await seconds(lasts);
            std::erase(self->effects, id);
        });
    }

    Ref<Node> grid_, fire_, smoke_;
    /// The rows of each kind by id, and their ids in table order.
    std::map<uint8_t, g_world_boss_randomEffect> dic_fires, dic_Yan;
    std::vector<uint8_t> keys_Fires, keys_Yan;
    /// The ids of the effects on screen, of both kinds.
    std::vector<uint8_t> effects;
};
LEGIONS_COMPONENT(UI_WorldBoss_RandomEffect);

}  // namespace
}  // namespace legions
