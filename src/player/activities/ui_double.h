#pragma once

#include "engine/object/component.h"
#include "tables/enums.h"

namespace legions {

/// The badge of a mode's window, shown while the activity that doubles that mode's rewards runs.
class UIDouble final : public Component {
public:
    /// Until then the badge stays as its template has it.
    void Initialized(E_g_activity_type type) { type_ = type; }

private:
    void onCreate() override;
    void update() override;
    void Double(E_g_activity_type opened);
    void showDouble() { setActive(isStart()); }
    bool isStart() const;

    E_g_activity_type type_{};
};

}  // namespace legions
