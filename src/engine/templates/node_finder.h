#pragma once

#include <string>
#include <unordered_map>

#include "engine/templates/field_values.h"

namespace legions {

/// Finds the nodes that a template's references name. The nearest wins, but one named in the referring file comes
/// before any inside a block, so that a block's own names never shadow the window's.
class NodeFinder {
public:
    void note(const Node& node, std::string file) { fileOf_[&node] = std::move(file); }

    /// From `from` down. Null when there is none.
    Node* below(Node& from, std::string_view path, const std::string& file, FieldSource::NodeTest fits) const;

    /// From `from` down, then from each ancestor down. "." is the node itself and ".." its parent.
    Node* around(Node& from, std::string_view path, const std::string& file, FieldSource::NodeTest fits) const;

private:
    /// With an empty `file`, any will do.
    Node* search(Node& from, std::string_view path, const std::string& file, FieldSource::NodeTest fits) const;

    std::unordered_map<const Node*, std::string> fileOf_;
};

}  // namespace legions
