/*
 * Raises and takes away a full-screen cover made of a grid of tile copies, by scaling the tiles
 * between 0 and 1. The tiles are made once on creation and kept in holds_, whose order also sets
 * how long each one takes. Show and Hide both go through begin, which replaces the routine in
 * running_ with a new animate, so one animation is followed at a time and the callback of a
 * replaced one is lost. Lower skips the animation. Mask_ being active is what counts as up, so it
 * is switched on first and off last.
 */
#include "hegemony/windows/ui_hegemony_camp_loading.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/interface_panel.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

const InterfacePanel panel(InterfacePanel::Host::Main, "UI_Hegemony_CampLoading");

// Inst is tested because a reset may come before the panel is created or after it is destroyed.
const auto resetting = windowHooks::reset.fill([] {
    if (UI_Hegemony_CampLoading::Inst) UI_Hegemony_CampLoading::Inst->Lower();
});

}  // namespace

void UI_Hegemony_CampLoading::describe(Fields& f) {
    f.field("Mask", mask_);
    f.field("Loading", loading_);
    f.field("Tile", tile_);
    f.field("Size", size_);
    f.field("Spacing", spacing_);
    f.field("Padding", padding_);
    f.field("row", row_);
    f.field("col", col_);
    f.field("tweenScaleDur", tweenScaleDur_);
    f.field("gap", gap_);
}

void UI_Hegemony_CampLoading::onCreate() {
    buildTiles();
    Inst = this;
}

void UI_Hegemony_CampLoading::onDestroy() {
    // Inst is emptied only if it still names this panel, so a newer one that has taken its place
    // stays reachable.
    if (Inst.get() == this) Inst = nullptr;
}

/// Rows three quarters of a tile apart, the even ones shifted right by half a tile, so that the hexagons interlock.
void UI_Hegemony_CampLoading::buildTiles() {
    holds_.assign(static_cast<size_t>(row_ * col_), nullptr);
    for (int i = 0; i < row_; ++i) {
        for (int j = 0; j < col_; ++j) {
            Node& tile = tile_->copy(loading_.get());
            tile.setActive(true);
            const float shift = i % 2 == 0 ? size_.x * 0.5f : 0;
            const float x = padding_.x + size_.x * j + spacing_.x * j + shift;
            // Y grows upwards, so the rows go down by negative steps: with a height of 138 and no
            // spacing, row 2 lies at -207.
            const float y = -(padding_.y + spacing_.y * i + size_.y * i * 0.25f * 3);
            UiRect::of(tile).setAnchoredPosition({x, y});
            const int index = i + j * row_;
            tile.setName(std::to_string(index));
            holds_[index] = &tile;
        }
    }
}

void UI_Hegemony_CampLoading::Show(float delay, std::function<void()> covered) {
    mask_->setActive(true);
    loading_->setActive(true);
    begin(0, 1, delay, std::move(covered));
}

void UI_Hegemony_CampLoading::Hide(float delay) {
    if (!isUp()) return;
    begin(1, 0, delay, [mask = mask_, loading = loading_] {
        loading->setActive(false);
        mask->setActive(false);
    });
}

void UI_Hegemony_CampLoading::Lower() {
    // Lowering advances the turn too, so whoever compares turns sees that its cover is gone.
    ++turn_;
    running_.stop();
    for (const Ref<Node>& tile : holds_) {
        if (tile) killTweens(*tile);
    }
    loading_->setActive(false);
    mask_->setActive(false);
}

bool UI_Hegemony_CampLoading::isUp() const {
    return mask_->activeSelf();
}

void UI_Hegemony_CampLoading::begin(float from, float to, float delay, std::function<void()> done) {
    ++turn_;
    running_.stop();
    for (const Ref<Node>& tile : holds_) {
        if (tile) tile->setLocalScale(Vec3(from));
    }
    running_ = start(animate(from, to, delay, std::move(done)));
}

/// Each tile takes longer than the one before, so the cover sweeps across column by column; `done` comes once the
/// slowest has finished.
Routine UI_Hegemony_CampLoading::animate(float from, float to, float delay, std::function<void()> done) {
    co_await seconds(delay);
    std::vector<Tween> tweens;
    for (size_t k = 0; k < holds_.size(); ++k) {
        Node& tile = *holds_[k];
        killTweens(tile);
        tile.setLocalScale(Vec3(from));
        // With 0.1 and 0.5, tile 10 takes 1 second and tile 40 takes 2; the minimum keeps tile 0,
        // whose power is 0, from a span of zero.
        const float span = std::max(std::pow(tweenScaleDur_ * static_cast<float>(k), gap_), 0.001f);
        tweens.push_back(tweenScale(tile, Vec3(to), span));
    }
    co_await until([tweens] { return std::ranges::all_of(tweens, [](const Tween& t) { return t.isDone(); }); });
    if (done) done();
}

LEGIONS_COMPONENT(UI_Hegemony_CampLoading);

}  // namespace legions
