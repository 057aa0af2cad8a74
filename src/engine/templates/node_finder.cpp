/*
 * Resolves slash-separated paths to nodes, level by level, so that a shallow match is tried before
 * a deeper one. The outward lookup climbs the ancestors and searches below each; every such step
 * tries the given file's nodes first, then all nodes.
 */
#include "engine/templates/node_finder.h"

namespace legions {

Node* NodeFinder::search(Node& from, std::string_view path, const std::string& file, FieldSource::NodeTest fits) const {
    const size_t slash = path.find('/');
    std::vector<Node*> queue{&from};
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* const node = queue[i];
        queue.insert(queue.end(), node->children().begin(), node->children().end());
        // at throws for a node of this name that was never noted, so note must come before any
        // search with a file.
        if (node->name() != path.substr(0, slash) || (!file.empty() && fileOf_.at(node) != file)) continue;
        // For "a/b", each node named "a" is searched for "b" with no file limit. A miss moves on
        // to the next "a".
        Node* const found = slash == path.npos ? node : search(*node, path.substr(slash + 1), "", fits);
        if (found && fits(*found)) return found;
    }
    return nullptr;
}

Node* NodeFinder::below(Node& from, std::string_view path, const std::string& file, FieldSource::NodeTest fits) const {
    Node* const own = search(from, path, file, fits);
    return own ? own : search(from, path, "", fits);
}

Node* NodeFinder::around(Node& from, std::string_view path, const std::string& file, FieldSource::NodeTest fits) const {
    if (path == ".") return fits(from) ? &from : nullptr;
    if (path == ".." || path.starts_with("../")) {
        return from.parent() ? around(*from.parent(), path == ".." ? "." : path.substr(3), file, fits) : nullptr;
    }
    for (Node* top = &from; top; top = top->parent()) {
        if (Node* const found = below(*top, path, file, fits)) return found;
    }
    return nullptr;
}

}  // namespace legions
