#pragma once

#include <gmock/gmock.h>

#include "base/system/files.h"
#include "support/engine/ui_fixture.h"
#include "support/engine/vector_matchers.h"
#include "tables/index/table_loading.h"

namespace legions {

/// With the sample tables and texts, which the theme's blocks need.
class WidgetFixture : public UiFixture {
public:
    WidgetFixture() { loadAllTables(packedContentFolder() / "resources"); }

    /// A listener that adds a line to `heard`, filled with its arguments.
    auto note(std::string format) {
        return [this, format](const auto&... values) { heard.push_back(fmt::format(fmt::runtime(format), values...)); };
    }

    /// What has been heard since the last call, joined by blanks.
    std::string news() { return fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")); }

    std::vector<std::string> heard;
};

}  // namespace legions
