#pragma once

#include <deque>

#include "battle/interface/tools/view_pool.h"
#include "engine/math/color.h"
#include "simulation/legion/legion_enums.h"

namespace legions {

class Image;
class Sprite;
class SpriteDatabase;
class UIText;
struct UITextStyle;

/// The popup that rises over the buff row when something is added to it.
class BattleHUDLegion_Buff_Effect final : public Component {
public:
    void describe(Fields& f) override;

    /// Without a style the text keeps the look it last had.
    void refresh(const std::string& text, std::shared_ptr<Sprite> sprite, std::shared_ptr<UITextStyle> style);

private:
    void updateWidth(const std::string& text);

    Ref<UIText> m_Text_;
    Ref<Image> m_Image_;
};

/// The icons of a legion's changed stats and named states.
class BattleHUDLegion_Buff final : public Component {
public:
    /// The places of the stat icons; the names are the stems of their sprites.
    LEGIONS_MEMBER_ENUM(Tpye, int, _1, _2, _3, _4, _5);

    void describe(Fields& f) override;

    static Tpye TpyeMap(BattleStateID id);
    void change(bool isAdd, BattleStateID id, bool isBenefic, const std::string& textKey);
    /// The key names the sprite and the popup's text. It is shown at most once.
    void addIcon(const std::string& key);
    void removeIcon(const std::string& key);

    /// For the formation screen, which only borrows the pictures and colours below.
    bool isNotNeedAwake = false;
    std::vector<Ref<Image>> m_BuffImages;
    std::shared_ptr<SpriteDatabase> m_BuffDB;
    Color m_NoneColor;
    Color m_PossessColor;

private:
    struct NamedStyle {
        std::string key;
        std::shared_ptr<UITextStyle> look;
        void describe(Fields& f);
    };
    struct Info {
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<UITextStyle> style;
        std::string text;
    };
    struct MoveInfo {
        Ref<BattleHUDLegion_Buff_Effect> effect;
        float timer = 0;
    };

    void onCreate() override;
    void update() override;

    void sprite(Tpye place, bool isBenefic, bool isAdd);
    Image& arrowAt(std::size_t index) const;
    std::shared_ptr<UITextStyle> getStyle(const std::string& key) const;
    void effect(const std::string& textKey, std::shared_ptr<UITextStyle> style, std::shared_ptr<Sprite> sprite);
    void updateEffectPosition(float seconds);
    void startNextEffect();
    void showEffectAnim();

    std::vector<Ref<Image>> new_buffs_;
    Ref<BattleHUDLegion_Buff_Effect> m_Effect_;
    std::shared_ptr<UITextStyle> m_BuffStyle_;
    std::shared_ptr<UITextStyle> m_DeBuffStyle_;
    std::vector<NamedStyle> namedStyles_;

    ViewPool<BattleHUDLegion_Buff_Effect> effects_;
    std::deque<Info> Infos_;
    std::deque<MoveInfo> moveInfos_;
    float timer_ = 0;
};

}  // namespace legions
