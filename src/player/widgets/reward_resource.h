#pragma once

#include "engine/object/component.h"
#include "protocol/records_fwd.h"

namespace legions {

class Image;
class UIText;
struct UITextStyle;

enum class RewardResourceType {
    money,
    diamond,
    playerExp,
    heroExp,
    arena_coin,
    hero_skill_coin,
    piece_coin,
    worldBoss_coin,
    diamond_real,
};

/// One amount with its icon, never abbreviated: `<RewardResource/>`.
class RewardResource final : public Component {
public:
    void Set(RewardResourceType type, uint32_t count);
    /// By a row of g_res_type, in that row's colour.
    void Set(uint8_t resType, uint32_t count);
    /// A currency that is no RewardResourceType leaves the cell as it is.
    void Set(const cs_resource& resource);

    void describe(Fields& f) override;

private:
    void show(const std::string& icon, const std::string& text);

    std::shared_ptr<UITextStyle> diamondStyle_, moneyStyle_, playerExpStyle_, heroExpStyle_;
    std::string heroExp_;
    Ref<UIText> text_;
    Ref<Node> playerExpText_;
    Ref<Image> icon_;
};

}  // namespace legions
