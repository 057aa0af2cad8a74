/*
 * Builds character models from cs_room_du_info records and checks the node tree and the clips that
 * result. One test passes a single model a series of changed records through syncInfo, each step
 * starting from the state the last one left, so their order matters. The other builds from records
 * that name unusable parts and expects a default body.
 */
#include "town/characters/du_model.h"

#include "engine/world/models/clip_player.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"

namespace legions {
namespace {

class CharacterModel : public Journey {
protected:
    CharacterModel() { startManager(); }

    DUModel& build(const cs_room_du_info& duInfo) {
        Node& spot = Node::create("spot");
        DUModel& model = spot.add<DUModel>();
        model.createModel(duInfo, spot, DUModel::Type::RoomDu);
        return model;
    }
};

TEST_F(CharacterModel, FollowsItsRecordOntoAMountAndOffAgain) {
    cs_room_du_info duInfo{.role_id = 1, .model = "role_man", .sections = {102, 0}, .attachments = {1}};
    DUModel& model = build(duInfo);
    Node& body = model.transform_role();
    // Exactly one child is wanted, so a second weapon on the joint fails as a missing one does.
    const auto weaponIsOn = [&](const char* joint) { return body.findDescendant(joint)->childCount() == 1; };
    const auto plays = [&](const char* clip) { return body.get<ClipPlayer>().isPlaying(clip); };
    EXPECT_TRUE(body.child("Man_head_2").activeSelf());
    EXPECT_FALSE(body.child("Man_head_1").activeSelf());
    EXPECT_TRUE(body.child("Man_Equip_1").activeSelf());
    model.playAnim_run();
    EXPECT_TRUE(plays("move") && weaponIsOn("gripR"));

    duInfo.mount_id = 1;
    model.syncInfo(duInfo);
    const Ref<Node> saddle = body.parent();
    EXPECT_EQ(saddle->name(), "saddle");
    EXPECT_TRUE(plays("mt_move") && weaponIsOn("back"));
    EXPECT_FALSE(body.child("CharShadow").activeSelf());

    // An unchanged record must keep the same saddle, while a new mount_prefab_name_index replaces
    // the mount, so the old saddle's Ref is empty after a step.
    model.syncInfo(duInfo);
    EXPECT_EQ(body.parent(), saddle.get());
    duInfo.mount_prefab_name_index = 1;
    model.syncInfo(duInfo);
    step();
    EXPECT_FALSE(saddle);

    // The run asked for once carries through each change: move with the weapon, mt_move in the
    // saddle, unmove with neither.
    model.syncInfo({.role_id = 1});
    EXPECT_TRUE(plays("unmove"));
    EXPECT_EQ(body.parent(), &model.node());
    EXPECT_TRUE(body.child("CharShadow").activeSelf());
}

TEST_F(CharacterModel, WhatIsMissingOrNoModelIsLeftOut) {
    const ExpectedError model("there is no model"), mount("there is no mount"), section("Invalid section id:999"),
        attachment("there is no attachment");
    for (const char* name : {"../Scenery/house", "ui_main", "nobody", ""}) {
        DUModel& built = build({.role_id = 3, .model = name, .sections = {999}, .attachments = {999}, .mount_id = 999});
        EXPECT_TRUE(built.transform_role().findChild("Woman_head_1")) << name;
        EXPECT_FALSE(built.isOnMount() || built.isWithWeapon());
    }
}

}  // namespace
}  // namespace legions
