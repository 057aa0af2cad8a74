#pragma once

#include <cstdint>
#include <functional>

#include "base/text/enum_names.h"
#include "engine/object/component.h"
#include "protocol/records_fwd.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class SoundClip;
class Sprite;
class Texture;
class UiRect;

/// The words that are flashed as pictures, numbered as scripts know them: charge, brace, heavy blow, grave wound,
/// volley, great damage, spear thrust and running shot.
LEGIONS_ENUM(ImageWord, int, TuJi, YingJi, DaDaJi, ZhongChuang, QiShe, DaShangHai, QiangJi, BengShe);

/// The resources and small look-ups that the parts of the battle interface share.
class BattleUITools final : public Component {
public:
    void describe(Fields& f) override;

    /// Empty outside the battle scene.
    static Ref<BattleUITools> inst();

    /// A legion's place in its formation, as g_battle_legions counts it.
    static int placeOf(const cs_battle_legion_info& record);
    /// The army `legionsId` (0 for none) may give the hero at a place another icon and name.
    static std::string GetHeroIcon(const cs_battle_legion_info& record, std::uint16_t legionsId);
    static std::string GetHeroFullName(const cs_battle_legion_info& record, std::uint16_t legionsId);
    /// The hero icon of that name, or else the picture for a missing hero.
    static std::shared_ptr<Sprite> heroSprite(const std::string& icon);
    /// `loaded` gets null when there is no such portrait.
    static Routine loadHeroPortrait_337424_sprite(std::string name,
                                                  std::function<void(std::shared_ptr<Sprite>)> loaded);
    static Routine loadHeroPortrait_337424_texture(std::string name,
                                                   std::function<void(std::shared_ptr<Texture>)> loaded);
    /// `frame` is 0, 1 or 2.
    static std::shared_ptr<Sprite> imageWordFrame(ImageWord word, int frame);

    /// The key of one of the logged-in player's preferences; empty when nobody is logged in.
    static std::string preferenceKey(std::string_view name);

    /// Rendered frames since the scene was made.
    std::uint32_t frame = 0;
    std::shared_ptr<Sprite> m_SpriteNullHero;
    /// Where a double tap steers the camera.
    Ref<UiRect> CameraDoubleClickRect;
    std::shared_ptr<SoundClip> sound_drum;
    /// Three battle cries, and last the horses.
    std::vector<std::shared_ptr<SoundClip>> sound_armyCharges;

private:
    void onCreate() override;
    void update() override { ++frame; }
};

}  // namespace legions
