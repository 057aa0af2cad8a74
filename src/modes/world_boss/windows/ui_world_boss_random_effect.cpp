// Smoke and fire that flare up at random places behind the world boss's bosses, never two at one place.
#include <algorithm>

#include "base/math/random.h"
#include "engine/ui/layout/ui_rect.h"
#include "tables/rows.h"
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
        f.field("fireSeconds", fireSeconds_);
        f.field("smokeSeconds", smokeSeconds_);
    }

private:
    void onCreate() override {
        for (const g_world_boss_randomEffect& row : g_world_boss_randomEffect_k) {
            if (row.type == Kind::fire) keysFires_.push_back(row.id);
            if (row.type == Kind::langYan) keysYan_.push_back(row.id);
        }
    }

    void onEnable() override {
        effects_.clear();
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
            std::ranges::all_of(keys, [&](uint8_t id) { return std::ranges::find(effects_, id) != effects_.end(); });
        if (keys.empty() || allTaken) return std::nullopt;
        while (true) {
            const uint8_t id = keys[static_cast<size_t>(Random::shared().range(0, static_cast<int>(keys.size())))];
            if (std::ranges::find(effects_, id) == effects_.end()) return id;
        }
    }

    Routine flare(bool isFire, float shortest, float longest) {
        bool first = true;
        while (true) {
            std::optional<uint8_t> id = pick(isFire ? keysFires_ : keysYan_);
            while (!id) {
                co_await nextFrame();
                id = pick(isFire ? keysFires_ : keysYan_);
            }
            if (!std::exchange(first, false)) co_await seconds(Random::shared().range(shortest, longest));
            show(*id, isFire);
            co_await nextFrame();
        }
    }

    void show(uint8_t id, bool isFire) {
        const g_world_boss_randomEffect& row = g_world_boss_randomEffect_k.at(id);
        Node& effect = addCell(*grid_, isFire ? *fire_ : *smoke_);
        UiRect::of(effect).setAnchoredPosition(Vec2(row.x, row.y));
        effects_.push_back(id);
        const float lasts = (isFire ? fireSeconds_ : smokeSeconds_) + 0.2f;
        effect.destroy(lasts);
        start([self = keep(this), id, lasts]() -> Routine {
            co_await seconds(lasts);
            std::erase(self->effects_, id);
        });
    }

    Ref<Node> grid_, fire_, smoke_;
    float fireSeconds_ = 2, smokeSeconds_ = 3;
    std::vector<uint8_t> keysFires_, keysYan_, effects_;
};
LEGIONS_COMPONENT(UI_WorldBoss_RandomEffect);

}  // namespace
}  // namespace legions
