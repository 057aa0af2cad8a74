#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/object/node.h"

namespace legions {

/// A tree of nodes read from XML, of which live copies are made. docs/templates.md describes the format.
///
/// Templates lie anywhere under templates/ and are known by their file's name; so the asset path
/// "UI/Prefabs/Windows/UI_Bag" finds templates/player/bag/UI_Bag.xml.
class Template {
public:
    /// Null when there is none. A faulty one throws, naming file and line.
    static std::shared_ptr<Template> loadAsset(const std::string& path);

    /// From text, with the content's blocks and styles at hand. `file` names it in messages, and names its top node.
    static std::shared_ptr<Template> parse(std::string_view xml, const std::string& file = "text");

    /// The names of all template files.
    static std::vector<std::string> names();

    explicit Template(std::unique_ptr<Node> top) : top_(std::move(top)) {}

    /// For reading only: it is in no scene and none of its hooks run.
    const Node& top() const { return *top_; }

    /// A live copy, whose name ends in "(Clone)".
    Node& instantiate(Node* parent = nullptr) const { return top_->copy(parent); }

private:
    std::unique_ptr<Node> top_;
};

}  // namespace legions
