#pragma once

#include <fmt/format.h>

#include <string>

namespace legions {

/// The elements of a window with 300 images and 150 labels, all on the screen.
inline std::string crowdedWindow() {
    std::string cells;
    for (int i = 0; i < 150; ++i) {
        cells += fmt::format(R"(<Image sprite="frame_rarity_{}"><Image sprite="icon_mail" size="40" grey="{}"/>
                                <Label text="军团 {}" fontSize="14" outline="#000"/></Image>)",
                             i % 5 + 1, i % 7 == 0, i);
    }
    return R"(<Clip><Grid columns="15" cell="70 60" gap="2">)" + cells + "</Grid></Clip>";
}

}  // namespace legions
