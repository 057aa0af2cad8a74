#pragma once

#include <fmt/format.h>

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/ui_driver.h"

namespace legions {

/// A fresh engine with a screen of the design size, and a driver to play it.
class UiFixture : public EngineFixture {
public:
    UiFixture() { Screen::setSize(1136, 640); }
    ~UiFixture() override { Screen::setSize(1136, 640); }

    /// Shows the elements on a canvas of their own, which becomes `screen`.
    Node& show(std::string_view elements) {
        screen = make(fmt::format("<Canvas>{}</Canvas>", elements));
        ui.step();
        return *screen;
    }

    Node& named(std::string_view name) const { return *screen->findDescendant(name); }

    template <class T>
    T& named(std::string_view name) const {
        return named(name).get<T>();
    }

    /// Left, top, width and height, from the upper left corner of another node.
    Vec4 boxOf(const Node& node, std::string_view within) const {
        const Rect box = node.get<UiRect>().worldBounds();
        const Rect frame = named<UiRect>(within).worldBounds();
        return {box.x - frame.x, frame.yMax() - box.yMax(), box.width, box.height};
    }

    Vec4 boxOf(std::string_view name, std::string_view within) const { return boxOf(named(name), within); }

    UiDriver ui;
    Ref<Node> screen;
};

}  // namespace legions
