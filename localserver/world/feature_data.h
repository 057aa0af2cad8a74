#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace legions::localserver {

/// Room for what a feature must remember beyond the snapshot, so that no shared header names any feature.
class FeatureData {
public:
    /// The one `T` here, made at its first use.
    template <class T>
    T& data() {
        std::shared_ptr<void>& slot = slots_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace legions::localserver
