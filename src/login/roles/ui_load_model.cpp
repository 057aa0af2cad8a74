/*
 * Builds an icon for each role row and keeps the chosen role's model on the stage. A toggle
 * turning on leads to OnButtonChooseRole, which hides the former model, makes or reuses the new
 * one and plays its clips. onCreate works through those same toggles while the stage is hidden, so
 * that reveal has only to switch icons and stage on. Other classes read the result through
 * chosen().
 */
#include "login/roles/ui_load_model.h"

#include "base/containers/sort.h"
#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/toggle.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/models/clip_player.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows/role.h"
#include "town/characters/du_model.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

constexpr float kModelScale = 0.765f;
constexpr Vec3 kModelPosition{-0.03f, 0.18f, 0};

class UI_CreateplayerIcon final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Icon", icon_);
        f.field("Mask", mask_);
        f.field("Title", title_);
    }

    void init(std::function<void()> action, const g_role_info& role) {
        icon_->setSprite(Sprite::named(role.player_icon));
        title_->setText(role.desc);
        // The toggle reports both ways: turning on runs the action and lifts the mask, turning off
        // only puts the mask back.
        node().get<Toggle>().onValueChanged.replace(this, [this, action](bool on) {
            if (on) action();
            mask_->setActive(!on);
        });
    }

private:
    Ref<Image> icon_;
    Ref<Node> mask_;
    Ref<UIText> title_;
};
LEGIONS_COMPONENT(UI_CreateplayerIcon);

/// The close view has finer materials than the town.
bool giveCloseUpMaterial(Node& piece) {
    // The material is found by the node's name: a piece called "head" takes "Materials/head_1".
    const auto material = AssetBundleMgr::Load<Material>("Materials/" + piece.name() + "_1");
    if (!material) {
        logError("找不到Materials:{}", piece.name());
        return false;
    }
    // A piece without a renderer still counts as a success, so dress goes on to its children.
    if (const Ref<MeshRenderer> renderer = piece.find<MeshRenderer>()) renderer->material = material;
    return true;
}

void dress(Node& model, const g_role_info& role) {
    for (const uint16_t section : {role.create_head_section, role.create_body_section}) {
        if (section == 0) continue;
        // GetBacke takes no argument, so it has to be asked before the next section is applied.
        DUModel::applySection(section, model);
        const Ref<Node> piece = DUModel::GetBacke();
        if (!piece || !piece->isWithin(model)) {
            logError("the model {} has no piece for the section {}", role.model, section);
        } else if (giveCloseUpMaterial(*piece)) {
            // Only direct children are visited, and one without a material does not stop the
            // others.
            for (Node* part : piece->children()) giveCloseUpMaterial(*part);
        }
    }
}

}  // namespace

LEGIONS_COMPONENT(UI_LoadModel);

void UI_LoadModel::describe(Fields& f) {
    f.field("roleIcon", icon_);
    f.field("Group", group_);
    f.field("modelGrid", modelGrid_);
}

void UI_LoadModel::onCreate() {
    // Hidden before any toggle is set, because playEntrance looks at the stage to choose between
    // entrance and loop.
    modelGrid_->setActive(false);
    // The entries point into the table, so its rows must stay where they are while this component
    // lives.
    for (const g_role_info& row : g_role_info_k) roles_.push_back({&row});
    // Rows with the same index keep the order of the table.
    stableSort(roles_, [](const RoleInfo& a, const RoleInfo& b) { return a.Data->index < b.Data->index; });

    // Choosing the first role of each gender once has both models ready.
    std::vector<Ref<Toggle>> firstOfGender;
    for (size_t index = 0; index < roles_.size(); ++index) {
        const g_role_info& role = *roles_[index].Data;
        Node& icon = addCell(*group_, *icon_);
        icon.get<UI_CreateplayerIcon>().init(whileAlive(this, [this, index] { OnButtonChooseRole(index); }), role);
        // Only the neighbour before is compared: genders 1, 1, 2, 2 turn on icons 0 and 2. Roles
        // of one gender must therefore stand together in display order.
        if (index > 0 && role.gender == roles_[index - 1].Data->gender) continue;
        firstOfGender.emplace_back(&icon.get<Toggle>())->setOn(true);
    }
    // The loop ends on the last gender's role; this returns to the first in display order. With no
    // rows at all, at throws.
    firstOfGender.at(0)->setOn(true);
    group_->setActive(false);
}

/// The first role made its entrance behind the closed stage; the player finds it standing in its loop.
void UI_LoadModel::reveal() {
    group_->setActive(true);
    modelGrid_->setActive(true);
}

void UI_LoadModel::OnButtonChooseRole(size_t index) {
    // This must precede the change of chosen_, since chosen() would then give the new role.
    // Nothing is there to hide before the first model is made.
    if (chosen().Model) chosen().Model->setActive(false);
    chosen_ = index;
    RoleInfo& role = roles_.at(index);
    // A model is kept once made, so coming back to a role reuses it.
    if (!role.Model) role.Model = &createModel(*role.Data);
    if (!node().activeInTree()) return logError("error:1");
    role.Model->setActive(true);
    // Undoes the turning the player gave this model when it was last shown.
    role.Model->setLocalRotation(noRotation);
    playEntrance();
}

Node& UI_LoadModel::createModel(const g_role_info& role) {
    const auto source = AssetBundleMgr::Load<Template>("Model/" + role.model);
    if (!source) fail("there is no model {}", role.model);
    Node& model = source->instantiate(modelGrid_.get());
    model.setLocalScale(Vec3(kModelScale));
    model.setLocalPosition(kModelPosition);
    dress(model, role);
    return model;
}

/// The entrance, then the loop; while the stage is hidden nobody would see the entrance, so the loop begins at once.
void UI_LoadModel::playEntrance() {
    ClipPlayer& player = chosen().Model->get<ClipPlayer>();
    if (!modelGrid_->activeSelf()) {
        player.play(chosen().Data->anim_show_out, ClipPlayer::Wrap::Loop);
        return;
    }
    player.play(chosen().Data->anim_show_in);
    player.queue(chosen().Data->anim_show_out, ClipPlayer::Wrap::Loop, ClipPlayer::usualFade);
}

}  // namespace legions
