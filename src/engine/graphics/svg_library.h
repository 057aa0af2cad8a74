#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace legions {

/// Sheets of SVG symbols that may use each other's drawings and gradients by id.
class SvgLibrary {
public:
    struct Symbol {
        std::string id;
        glm::vec2 size{0};
        /// Left, bottom, right, top.
        glm::vec4 border{0};
    };

    SvgLibrary();
    ~SvgLibrary();

    /// Returns the sheet's symbols. Throws when it is malformed or repeats an id.
    std::vector<Symbol> addSheet(std::string_view svg);

    /// One symbol as a document of its own, in the plain SVG that the rasteriser knows: without references to other
    /// elements or to the current colour. Throws when a reference leads nowhere.
    std::string document(std::string_view id) const;

private:
    struct Sheets;
    std::unique_ptr<Sheets> sheets_;
};

}  // namespace legions
