#pragma once

namespace legions {

/// What the entry server says of the local resource package.
enum class ResourceCheckResult { NeedUpdate, NoNeed, Exception };

}  // namespace legions
