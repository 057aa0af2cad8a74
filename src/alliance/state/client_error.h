#pragma once

#include "base/text/enum_names.h"

namespace legions {

/// The result of the alliance's local checks, and of operations that report an answer as a plain result: `none` means
/// that the check passed and the request went out; `serverOK` and `serverError` tell the answer; the rest name a
/// local refusal. Refusals are told by their names, so compare by name, never with 0.
LEGIONS_ENUM(client_error, int, allianceRankLow, serverOK, serverError, none, alreadyJoinAlliance, allianceMemberLimit,
             allianceRankNotEnough, notEnoughResource, charLengthExcessive, buildingLevelMax, notEnoughBuildingLvl,
             isHaveTask, NotReceiveTask, clientError, notEnoughTimes, notEnoughItems, notEnoughPlayerLevel,
             notEnoughFunds, vicePresidentMax, playerRankNotEnough);

}  // namespace legions
