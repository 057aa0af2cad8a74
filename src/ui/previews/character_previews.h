#pragma once

#include <map>

#include "base/events/hook.h"
#include "protocol/records_fwd.h"
#include "ui/previews/model_render_texture.h"

namespace legions {

/// Filled by the town: adds a character model of the type `ForRendertexture` to the node and builds the record's
/// character with it.
LEGIONS_HOOK(buildPreviewCharacter, Ref<Component>(const cs_room_du_info&, Node&));

/// Filled by the town: the record of a character in the present room; null when there is no room or no such character.
LEGIONS_HOOK(findRoomCharacter, const cs_room_du_info*(uint32_t duId));

/// A preview of players' characters. Those placed earlier stay until the preview is destroyed.
class CharacterRenderTexture : public ModelRenderTexture {
public:
    void describe(Fields& f) override;

    Ref<Node> playerParent;
    /// Where the character model puts the weapons of a preview.
    Ref<Node> weaponParent;

protected:
    /// Gives the character model.
    Ref<Component> place(const cs_room_du_info& duInfo, float x);
};

class PlayerShowRenderTexture final : public SinglePreview<PlayerShowRenderTexture, CharacterRenderTexture> {
public:
    static constexpr const char* templateName = "PlayerShowRenderTexture";
    static constexpr Vec3 parkedAt{0, 1000, 0};

    /// Shows a character of the town room and gives its model; empty when it is not there.
    Ref<Component> show(uint32_t duId);
    Ref<Component> show(const cs_room_du_info& duInfo);

    /// Moves a mount to the spot that its display row names, keeping its place in the world.
    void setMountParent(Node& mountTransform, uint16_t mountId);
};

class ChampionPlayerShowRenderTexture final
    : public SinglePreview<ChampionPlayerShowRenderTexture, CharacterRenderTexture> {
public:
    static constexpr const char* templateName = "ChampionPlayerShowRenderTexture";
    static constexpr Vec3 parkedAt{2000, 2000, 0};

    /// By place, from 1 to 3.
    void show(const std::map<int, cs_room_du_info>& duInfos);
};

}  // namespace legions
