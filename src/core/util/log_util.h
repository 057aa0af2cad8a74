#pragma once

#include <string_view>

#include "base/log.h"
#include "base/text/format_text.h"
#include "engine/math/color.h"

namespace legions {

class Node;

namespace LogUtil {

void Log(std::string_view text);
void LogError(std::string_view text);

/// These write in debug builds only.
void LogDebug(std::string_view text);
void LogWarningDebug(std::string_view text);
void LogErrorDebug(std::string_view text);

void LogColor(std::string_view text, Color color);
void LogFullColour(std::string_view text);
/// As an error.
void LogHierarchyPath(const Node& node);

/// One warning for each element, or for one field of each.
template <class List, class Field = std::identity>
void LogList(const List& list, Field field = {}) {
    for (const auto& element : list) logWarning("{}", FormatArg(std::invoke(field, element)).toString());
}

}  // namespace LogUtil
}  // namespace legions
