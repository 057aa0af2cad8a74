#pragma once

#include "base/text/enum_names.h"
#include "engine/object/component.h"

namespace legions {

class UiRect;

/// The shape that an image of a number panel takes when it is made, whatever its template says.
class EmbattleImagePreset : public Component {
public:
    void describe(Fields& f) override;

    Vec2 size() const { return sizeDelta_; }

protected:
    void onCreate() override;

private:
    /// Its own rectangle unless the template names another.
    Ref<UiRect> tr_;
    Vec3 scale_{1};
    Vec2 sizeDelta_{33.6f};
    Vec2 offsetMin_{0.5f};
    Vec2 offsetMax_{0.5f};
    Vec2 pivot_{0.5f};
};

/// Of a digit or the ten-thousands mark of a power.
class Battle_EmBattle_PowerImageInfo final : public EmbattleImagePreset {};

/// Of the plus, a digit or the percent sign of a relation bonus.
class Battle_EmBattle_RelationImageInfo final : public EmbattleImagePreset {};

/// What an image of a number panel stands for, and so how far the next one follows it.
class Battle_EmBattle_Image_Type final : public Component {
public:
    LEGIONS_MEMBER_ENUM(Type, int, PowerNumberImage, PowerMyriadImage, RelationAddImage, RelationNumberImage,
                        RelationPercentImage);

    void describe(Fields& f) override;

    /// The horizontal advance: a digit or a percent sign fills half its preset's width.
    float offsetX() const;

private:
    Type type_ = Type::PowerNumberImage;
    Ref<Battle_EmBattle_PowerImageInfo> m_PowerImageInfo_;
    Ref<Battle_EmBattle_RelationImageInfo> m_RelationImageInfo_;
};

}  // namespace legions
