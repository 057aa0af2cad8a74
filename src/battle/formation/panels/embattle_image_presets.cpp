/*
 * Applies a preset's shape to an image when its component is created, and tells how far the next
 * image of a number has to move along. The widths come from the presets that the type component
 * refers to, so drawing and spacing share one set of values.
 */
#include "battle/formation/panels/embattle_image_presets.h"

#include "engine/ui/layout/ui_rect.h"

namespace legions {

LEGIONS_COMPONENT(Battle_EmBattle_PowerImageInfo);
LEGIONS_COMPONENT(Battle_EmBattle_RelationImageInfo);
LEGIONS_COMPONENT(Battle_EmBattle_Image_Type);

void EmbattleImagePreset::describe(Fields& f) {
    f.optional("tr", tr_);
    f.field("scale", scale_);
    f.field("sizeDelta", sizeDelta_);
    f.field("offsetMin", offsetMin_);
    f.field("offsetMax", offsetMax_);
    f.field("pivot", pivot_);
}

void EmbattleImagePreset::onCreate() {
    UiRect& rect = tr_ ? *tr_ : UiRect::of(node());
    rect.setOffsets(offsetMin_, offsetMax_);
    rect.setPivot(pivot_);
    rect.node().setLocalScale(scale_);
    rect.setSizeDelta(sizeDelta_);
}

void Battle_EmBattle_Image_Type::describe(Fields& f) {
    f.field("type", type_);
    f.optional("m_PowerImageInfo", m_PowerImageInfo_);
    f.optional("m_RelationImageInfo", m_RelationImageInfo_);
}

// The type picks which preset is read, and a preset that is not set counts as width 0. With the
// default width of 33.6, a digit advances 16.8 and a PowerMyriadImage the full 33.6.
float Battle_EmBattle_Image_Type::offsetX() const {
    const auto width = [](const EmbattleImagePreset* preset) { return preset ? preset->size().x : 0.f; };
    switch (type_) {
        case Type::PowerNumberImage: return width(m_PowerImageInfo_.get()) / 2;
        case Type::PowerMyriadImage: return width(m_PowerImageInfo_.get());
        case Type::RelationAddImage: return width(m_RelationImageInfo_.get());
        case Type::RelationNumberImage:
        case Type::RelationPercentImage: return width(m_RelationImageInfo_.get()) / 2;
    }
    return 0;
}

}  // namespace legions
