#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"

namespace legions {

class Fields;

/// A stored table of cuts by the name of their texture.
class TextureCutRects {
public:
    struct Info {
        std::string TextureName;
        Rect CutRect{};

        void describe(Fields& f);
    };

    std::string name;
    std::vector<Info> Infos;

    static std::shared_ptr<TextureCutRects> loadAsset(const std::string& path);

    const std::map<std::string, Rect>& Rects();
    /// Throws when the name is in the table.
    void Add(const std::string& textureName, const Rect& cut);
    /// Throws when it is not.
    void Change(const std::string& textureName, const Rect& cut);
    /// Rebuilds `Rects` from `Infos`.
    void ResetDir();
    void describe(Fields& f);

private:
    std::optional<std::map<std::string, Rect>> rects_;
};

}  // namespace legions
