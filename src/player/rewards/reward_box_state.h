#pragma once

namespace legions {

/// A one-off reward: claimable, not earned yet, or claimed.
enum class RewardBoxState { Open, Close, AlreadyRwd };

}  // namespace legions
