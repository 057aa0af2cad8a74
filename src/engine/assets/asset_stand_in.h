#pragma once

#include <memory>
#include <typeinfo>

namespace legions {

/// A static one of these lets the game go on without an asset of its type: where `Assets::load` would throw for a
/// missing one, it logs the error and gives what `make` gives.
struct AssetStandIn {
    using Make = std::shared_ptr<void> (*)();

    AssetStandIn(const std::type_info& type, Make make);
};

}  // namespace legions
