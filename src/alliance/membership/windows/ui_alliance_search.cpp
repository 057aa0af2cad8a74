// Finding an alliance by name: a window that holds only the name's input. Searching is done on the list itself, so
// opening this window asks nothing of the server and hands nothing to the opener's callback.
#include "alliance/membership/windows/alliance_open_data.h"
#include "engine/object/component.h"
#include "engine/ui/controls/text_field.h"

namespace legions {
namespace {

class UI_AllianceSearch final : public Component {
public:
    void describe(Fields& f) override { f.field("m_InputField", m_InputField); }

private:
    Ref<TextField> m_InputField;
};
LEGIONS_COMPONENT(UI_AllianceSearch);

}  // namespace
}  // namespace legions
