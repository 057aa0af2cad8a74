/*
 * Forward-declares simulation classes, so that headers can name them by pointer or reference.
 */
#pragma once

namespace legions {

class BattleDynObj;
class BattleField;
class BattleLegion;
class BattleLegionData;
class BattleLine;
class BattleNetwork;
class BattleObject;
class BattlePlayer;
class ScriptEnvironment;
class StateDigest;

}  // namespace legions
