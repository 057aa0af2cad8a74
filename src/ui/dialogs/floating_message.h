#pragma once

#include "base/text/format_text.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"

namespace legions {

class UIText;

/// A short text that pops up, stays for three seconds and fades. A new one replaces it.
class FloatingMessage final : public Component {
public:
    void describe(Fields& f) override;
    void show(std::string_view content, bool translate, const std::vector<FormatArg>& args);

private:
    Ref<UIText> content_;
    Curve curve_;
};

}  // namespace legions
