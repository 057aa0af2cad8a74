#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/engine.h"
#include "engine/templates/template.h"

namespace legions {

/// A fresh engine in stepped time.
class EngineFixture : public testing::Test {
public:
    static constexpr double frameSeconds = 1.0 / 30;

    ~EngineFixture() override { Engine::reset(); }

    static void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::frame(frameSeconds);
    }

    static void runFor(double seconds) { runFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

    /// A live copy of a template written in place.
    static Node& make(std::string_view xml, Node* parent = nullptr) {
        return Template::parse(xml)->instantiate(parent);
    }
};

}  // namespace legions
