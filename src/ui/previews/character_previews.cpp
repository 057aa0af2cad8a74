/*
 * Builds players' characters on a preview stage and has them drawn into its texture, one per call
 * for PlayerShowRenderTexture and up to three for the champions. Both ways place the models first,
 * then reset the layer and prepare the texture.
 */
#include "ui/previews/character_previews.h"

#include "protocol/messages/social.h"
#include "tables/rows/display_unit.h"

namespace legions {

LEGIONS_COMPONENT(PlayerShowRenderTexture);
LEGIONS_COMPONENT(ChampionPlayerShowRenderTexture);

void CharacterRenderTexture::describe(Fields& f) {
    ModelRenderTexture::describe(f);
    f.field("playerParent", playerParent);
    f.field("weaponParent", weaponParent);
}

Ref<Component> CharacterRenderTexture::place(const cs_room_du_info& duInfo, float x) {
    Node& spot = Node::create("ForRendertexture" + std::to_string(duInfo.du_id), playerParent.get());
    spot.setLocalPosition({x, 0, 0});
    spot.setRotation(lookRotation({0, 0, -1}));
    return buildPreviewCharacter(duInfo, spot);
}

Ref<Component> PlayerShowRenderTexture::show(uint32_t duId) {
    const cs_room_du_info* duInfo = findRoomCharacter(duId);
    return duInfo ? show(*duInfo) : nullptr;
}

Ref<Component> PlayerShowRenderTexture::show(const cs_room_du_info& duInfo) {
    Ref<Component> model = place(duInfo, 0);
    // Only after placing, so that the new model too is moved to the layer that the camera sees.
    resetLayer();
    prepareRT(1485, 1080);
    return model;
}

void PlayerShowRenderTexture::setMountParent(Node& mountTransform, uint16_t mountId) {
    const std::string& name = g_displayunit_mount_k.at(mountId).parent_name_inPlayerShow;
    const Ref<Node> parent = node().child(0).findChild(name);
    if (!parent) logMissingMountParent(mountId, name);
    mountTransform.setParent(parent.get(), Placement::World);
}

void ChampionPlayerShowRenderTexture::show(const std::map<int, cs_room_du_info>& duInfos) {
    // Each place has its own fixed x, so a missing one leaves a gap: with only 1 and 3 given, the
    // models stand at -2.18 and 0.61. Other keys are ignored.
    for (const auto& [rank, x] : {std::pair{1, -2.18f}, {2, -0.77f}, {3, 0.61f}}) {
        if (duInfos.contains(rank)) place(duInfos.at(rank), x);
    }
    resetLayer();
    prepareRT(1485, 664);
}

}  // namespace legions
