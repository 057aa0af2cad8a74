#pragma once

#include "engine/object/component.h"

namespace legions {

class UIText;

/// Shows a remaining time that its owner keeps up to date; it does not count by itself. The block is `CountDown`.
class UICountDown final : public Component {
public:
    /// Simplified, it leaves the seconds out once there are days.
    enum class TimeMode { Full, Simplify };

    /// Simplified, hours and minutes are followed by colons.
    enum class UnitMode { Full, Simplify };

    /// The texts of small numbers, made once.
    struct NumStrCacher {
        /// With `fill`, at least two digits.
        static const std::string& Get(int source, bool fill);
    };

    // These show at the next refresh.
    void SetEnable(bool enable) { counting_ = enable; }
    void SetTimeMode(TimeMode mode) { mode_ = mode; }
    void SetUnitMode(UnitMode mode) { unitMode_ = mode; }
    void UpdateRemain(uint32_t remainTs) { remainTs_ = remainTs; }

    void refresh();
    void describe(Fields& f) override;

private:
    struct Part {
        Ref<UIText> number;
        Ref<UIText> unit;
    };

    void lateUpdate() override;
    void show(const Part& part, uint32_t value, bool shown, const char* unitKey, const char* shortUnit) const;

    Part day_, hour_, minute_, second_;
    uint32_t remainTs_ = 0;
    TimeMode mode_ = TimeMode::Simplify;
    UnitMode unitMode_ = UnitMode::Simplify;
    float time_ = 0;
    float gap_ = 1;
    bool counting_ = false;
};

}  // namespace legions
