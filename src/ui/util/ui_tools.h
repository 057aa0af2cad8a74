#pragma once

// The tips and questions that windows all over the game share.

#include <functional>
#include <memory>
#include <string>

#include "engine/math/vectors.h"
#include "protocol/enums.h"
#include "tables/enums.h"
#include "ui/dialogs/dlg_type_with_ignore.h"

namespace legions {

class HintSystem;
class Material;
class Node;
class Template;
class UIText;

namespace UITools {

inline constexpr bool IsSpecialVIP = false;
inline constexpr bool IsPre = false;

/// Real diamonds ask whether to open the store; money also opens the window that tells where to get some.
void NotEnoughTipsRes(E_g_res_type resType);
void NotEnoughTipsRes(uint8_t resType);
void NotEnoughTipsItem(uint32_t itemId);
void LockedTipsFunc(E_g_function function);
void LockedTipsFunc(uint8_t function);
/// "Not enough" of the thing with this finished name.
void FailTips(const std::string& name);

/// For a player who is short of `needResType`: diamonds may be paid in real ones after a question; else a tip.
void TryCostByDiamondReal(std::function<void()> cb, DlgTypeWithIgnore viewType, E_g_res_type needResType,
                          uint32_t needResValue);

/// Runs the action once, when the next window closes. A later one takes its place.
void ExecuteWhenAnyWindowClose(std::function<void()> action);

/// A large count as a number and its unit, each in a text of its own.
void convertResourceCnt(UIText& cnt, UIText& retract, uint32_t count, const std::string& color = {});

/// The child's scale, size and centre as they are in the ancestor's space.
Vec3 GetScale(const Node& ancestor, const Node& child);
Vec2 GetSizeDelta(const Node& ancestor, Node& child);
Vec3 GetPosition(const Node& ancestor, Node& child);

/// Null when there is none.
std::shared_ptr<Material> ResourcesLoadRawDatabase(const std::string& modelName, const std::string& material);
std::shared_ptr<Template> ResourcesLoadModelDatabase(const std::string& model);

template <class Properties>
void multiplyCoeffOfType(E_g_battle_prop propType, float coeff, Properties& property) {
    if (property.contains(propType)) property[propType] *= coeff;
}

}  // namespace UITools

namespace UIUtil {

/// These go on when the player can pay, offering the second resource if the first does not reach, and real diamonds
/// for diamonds. Otherwise they show a tip.
void TryCostRes(E_g_res_type type, uint32_t costValue, std::function<void()> continueCallback);
void TryCostDiamond(uint32_t costValue, std::function<void()> continueCallback);
void TryCostRes(E_g_res_type firstType, uint32_t firstValue, E_g_res_type secondType, uint32_t secondValue,
                std::function<void()> continueCallback);

/// Makes the node tappable, with this as its only action.
void EventPointerClick(Node& node, std::function<void()> action);

/// Through the node's `IHintHandler`. A null hint does nothing.
void HS_ListenHint(Node& node, std::shared_ptr<HintSystem> hintSystem);
void HS_RemoveHint(Node& node);

}  // namespace UIUtil
}  // namespace legions
