/*
 * Assembles a figure from a body, an optional mount and attachments, and keeps it in step with the
 * record that describes it. createModel has to come first, because it sets the parent and the body
 * that the other methods use unchecked; syncInfo can then follow with each newer record. Being
 * mounted decides which joints hold the attachments and which clips play, so changes to either end
 * by replaying the current state. Previews keep the rider off the mount and take paths of their
 * own.
 */
#include "town/characters/du_model.h"

#include "base/log.h"
#include "base/math/random.h"
#include "engine/physics/collider.h"
#include "engine/templates/template.h"
#include "engine/world/models/clip_player.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows.h"
#include "ui/previews/character_previews.h"

namespace legions {
namespace {

/// The families of pieces: hair, face and equipment.
constexpr std::array<std::string_view, 6> SMNPs = {"Man_head_",   "Man_face_",   "Man_Equip_",
                                                   "Woman_head_", "Woman_face_", "Woman_Equip_"};

// playAnim_idle and playAnim_run pick among these: the mt_ clips are for a rider, and those with
// "un" for a figure without a weapon.
constexpr const char* ANIM_ROLE_IDLE = "idle";
constexpr const char* ANIM_ROLE_IDLE_WEAPON_ONMOUNT = "mt_idle";
constexpr const char* ANIM_ROLE_IDLE_UNWEAPON_ONMOUNT = "mt_unidle";
constexpr const char* ANIM_ROLE_SHOW = "show";
constexpr const char* ANIM_ROLE_RUN_WEAPON = "move";
constexpr const char* ANIM_ROLE_RUN_UNWEAPON = "unmove";
constexpr const char* ANIM_ROLE_RUN_WEAPON_ONMOUNT = "mt_move";
constexpr const char* ANIM_ROLE_RUN_UNWEAPON_ONMOUNT = "mt_unmove";
constexpr const char* ANIM_MOUNT_IDLE = "idle";
constexpr const char* ANIM_MOUNT_RUN = "move";
constexpr const char* ANIM_NPC_RELAX = "Relax";

// Shared by all figures: GetBacke returns the piece shown last by whichever of them was dressed
// last.
Ref<Node> lastShownPiece;

// Puts the node exactly on its parent, with no offset or turn; its scale is not reset here.
void seat(Node& node, Node& parent) {
    node.setParent(&parent, Placement::World);
    node.setLocalPosition(Vec3(0));
    node.setLocalRotation(noRotation);
}

// Searches depth first, starting with the node itself. Inactive branches are passed over, so a
// joint inside a hidden piece is not found.
Node* findJoint(Node& node, std::string_view name) {
    if (!node.activeSelf()) return nullptr;
    if (node.name() == name) return &node;
    for (Node* child : node.children()) {
        if (Node* joint = findJoint(*child, name)) return joint;
    }
    return nullptr;
}

// A model without a ClipPlayer is left as it is.
void playClip(Node& model, const char* clip, bool isCrossFade, ClipPlayer::Wrap wrap = ClipPlayer::Wrap::Loop) {
    const Ref<ClipPlayer> player = model.find<ClipPlayer>();
    if (player) isCrossFade ? player->crossFade(clip, wrap) : player->play(clip, wrap);
}

/// Null, with the name in the log, when there is no such model.
Node* createInstance(const std::string& name) {
    const std::shared_ptr<Template> prefab = DUModel::getModelPrefab(name);
    if (!prefab) logError("there is no model {}", name);
    return prefab ? &prefab->instantiate(nullptr) : nullptr;
}

const auto previews = buildPreviewCharacter.fill([](const cs_room_du_info& duInfo, Node& node) -> Ref<Component> {
    DUModel& model = node.add<DUModel>();
    model.createModel(duInfo, node, DUModel::Type::ForRendertexture);
    return model;
});

}  // namespace

std::shared_ptr<Template> DUModel::getModelPrefab(const std::string& name) {
    // A slash or a dot makes the name invalid, so it cannot lead out of the Model folder.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain)) return nullptr;
    std::shared_ptr<Template> prefab = AssetBundleMgr::Load<Template>("Model/" + name);
    // A model without a ClipPlayer on its top node counts as missing too, which lets createBody
    // fall back to the role's model.
    return prefab && prefab->top().find<ClipPlayer>() ? prefab : nullptr;
}

// Variant 0 is the plain name; variant 2 of "horse" is "horse_2". The mount must have a row, which
// mount() checks beforehand.
std::string DUModel::getMountPrefabName(uint16_t mountId, uint8_t variant) {
    const std::string& name = g_displayunit_mount_k.at(mountId).prefab_name;
    return variant == 0 ? name : name + "_" + std::to_string(variant);
}

Ref<Node> DUModel::GetBacke() {
    return lastShownPiece;
}

void DUModel::createModel(const cs_room_du_info& duInfo, Node& parent, Type type) {
    type_ = type;
    duInfo_ = duInfo;
    transform_parent_ = parent;
    createBody();
    syncInfo(duInfo);
    if (const Ref<Collider> shape = transform_role_->find<Collider>(); shape && isPreview()) shape->destroyNow();
    playAnim_idle();
}

/// A character whose model is missing looks like its role; without even that it is unseen, but still there.
void DUModel::createBody() {
    Node* body = createInstance(duInfo_.model);
    if (const g_role_info* role = g_role_info_k.find(duInfo_.role_id); role && !body)
        body = createInstance(role->model);
    // The empty node keeps transform_role_ from being null, which the rest of the class relies on.
    transform_role_ = body ? *body : Node::create("NoBody");
    seat(*transform_role_, *transform_parent_);
}

void DUModel::syncInfo(const cs_room_du_info& duInfo) {
    // ride compares the new mount with the one in duInfo_, so it must run before the record is
    // replaced. It also precedes resetAtt, whose joints depend on whether the figure is mounted.
    ride(duInfo.mount_id, duInfo.mount_prefab_name_index);
    duInfo_ = duInfo;
    for (const uint16_t section : duInfo.sections) applySection(section, *transform_role_);
    resetAtt(duInfo.attachments);
    if (const Ref<CharacterRenderTexture> preview = node().findUp<CharacterRenderTexture>()) preview->resetLayer();
}

// Shows one piece of a family and hides its siblings: a mesh Man_head_02 turns off the other
// Man_head_ pieces and leaves faces and equipment alone. Section 0 changes nothing.
void DUModel::applySection(uint16_t sectionId, Node& body) {
    if (sectionId == 0) return;
    const g_displayunit_section* section = g_displayunit_section_k.find(sectionId);
    // An unknown section matches no family either, so both cases end in the same log entry.
    const auto family =
        std::ranges::find_if(SMNPs, [&](auto prefix) { return section && section->mesh.starts_with(prefix); });
    if (family == SMNPs.end()) return logError("Invalid section id:{}", sectionId);

    for (Node* piece : body.childrenNow()) {
        if (!piece->name().starts_with(*family)) continue;
        piece->setActive(piece->name() == section->mesh);
        if (piece->activeSelf()) lastShownPiece = piece;
    }
}

void DUModel::ride(uint16_t mountId, uint8_t variant) {
    const bool isSame = mountId == duInfo_.mount_id && variant == duInfo_.mount_prefab_name_index;
    // duInfo_ can name a mount that has not been made yet, as when createModel has just copied the
    // record. Equality therefore counts only for a figure already mounted; on foot, only mount 0
    // ends here.
    if (isOnMount() ? isSame : mountId == 0) return;
    duInfo_.mount_id = mountId;
    duInfo_.mount_prefab_name_index = variant;
    if (isOnMount()) dismount();
    if (mountId != 0) mount(mountId, variant);
    // In a preview the role's clip does not depend on the mount, so just the mount needs its
    // animation.
    if (isPreview()) return playAnim_mount();
    resetAnim(false);
    resetRoleShadow();
}

void DUModel::dismount() {
    // The rider hangs from a joint of the mount and would be destroyed with it, so he goes back to
    // the parent first. A preview's figure was never seated there.
    if (!isPreview()) seat(*transform_role_, *transform_parent_);
    std::exchange(transform_mount_, nullptr)->destroy();
}

void DUModel::mount(uint16_t mountId, uint8_t variant) {
    const g_displayunit_mount* row = g_displayunit_mount_k.find(mountId);
    if (!row) return logError("there is no mount {}", mountId);
    transform_mount_ = createInstance(getMountPrefabName(mountId, variant));
    if (!transform_mount_) return;
    seat(*transform_mount_, *transform_parent_);

    if (isPreview()) {
        const Ref<PlayerShowRenderTexture> preview = node().findUp<PlayerShowRenderTexture>();
        if (preview) preview->setMountParent(*transform_mount_, mountId);
        // setMountParent may have moved the mount under another node, so its place and turn are
        // cleared again.
        transform_mount_->setLocalPosition(Vec3(0));
        return transform_mount_->setLocalRotation(noRotation);
    }
    const g_role_info* role = g_role_info_k.find(duInfo_.role_id);
    // Gender 0, or a role without a row, uses the general joint and any other gender the female
    // one. If the mount lacks the joint, the rider stays where he was.
    const std::string& saddle = role && role->gender != 0 ? row->prefab_joint_name_female : row->prefab_joint_name;
    if (Node* joint = findJoint(*transform_mount_, saddle)) seat(*transform_role_, *joint);
}

void DUModel::resetRoleShadow() {
    if (const Ref<Node> shadow = transform_role_->findChild("CharShadow")) shadow->setActive(!isOnMount());
}

// Brings the held attachments in line with the list: with 3 and 5 held, the list 5, 0, 7 destroys
// 3, keeps 5 and makes 7. Id 0 is an empty place, and an id listed twice is made once.
void DUModel::resetAtt(const std::vector<uint16_t>& attachmentIds) {
    std::erase_if(attachments_, [&](const auto& entry) {
        const bool goes = std::ranges::count(attachmentIds, entry.first) == 0;
        if (goes) entry.second->destroy();
        return goes;
    });
    for (const uint16_t id : attachmentIds) {
        if (id != 0 && !attachments_.contains(id)) addAtt(id);
    }
    if (isPreview()) return holdPreviewWeapons();
    // Attachments that were kept are placed again as well, since getting on or off a mount changes
    // their joints. The clips follow, because they depend on whether a weapon is held.
    for (const auto& [id, attachment] : attachments_) attachAtt(*attachment, jointOf(id));
    resetAnim(true);
}

void DUModel::addAtt(uint16_t attachmentId) {
    const g_displayunit_attachment* row = g_displayunit_attachment_k.find(attachmentId);
    if (!row) return logError("there is no attachment {}", attachmentId);
    Node* attachment = createInstance(isPreview() ? row->perfab_name_show : row->prefab_name);
    if (!attachment) return;
    const Ref<CharacterRenderTexture> preview = node().findUp<CharacterRenderTexture>();
    // Outside a preview this is only a first place; resetAtt then moves the attachment to its
    // joint.
    seat(*attachment, preview ? *preview->weaponParent : *transform_role_);
    // Recorded only once it exists, so an attachment whose model is missing is tried again at the
    // next resetAtt.
    attachments_[attachmentId] = attachment;
}

const std::string& DUModel::jointOf(uint16_t attachmentId) const {
    // Needs an id that is in attachments_, since addAtt has found the row of each of those.
    const g_displayunit_attachment& row = g_displayunit_attachment_k.at(attachmentId);
    return isOnMount() ? row.model_joint_name_ride : row.model_joint_name;
}

void DUModel::attachAtt(Node& attachment, const std::string& jointName) {
    // The parent's name tells whether it hangs there already. If the joint is not found, the
    // attachment stays where it is.
    if (attachment.parent()->name() == jointName) return;
    if (Node* joint = findJoint(*transform_role_, jointName)) seat(attachment, *joint);
}

/// The preview's figure stands on foot, so the holder of its weapons hangs from the joint that holds them on foot in
/// the town: they stay in his hand as he moves and as a drag turns him. The holder keeps its own turn, which is how
/// the weapons lie in the hand of the preview's pose.
void DUModel::holdPreviewWeapons() {
    const Ref<PlayerShowRenderTexture> preview = node().findUp<PlayerShowRenderTexture>();
    if (!preview || !preview->weaponParent || attachments_.empty()) return;
    // One holder carries all the weapons, so the first attachment decides the joint for them all.
    const std::string& joint = g_displayunit_attachment_k.at(attachments_.begin()->first).model_joint_name;
    Node* hand = findJoint(*transform_role_, joint);
    if (!hand) return;
    preview->weaponParent->setParent(hand, Placement::Local);
    preview->weaponParent->setLocalPosition(Vec3(0));
}

bool DUModel::playAnim_idle(bool isForce, bool isCrossFade) {
    // The state is set even when nothing is played. A repeated call returns false and lets the
    // clip run on, unless isForce restarts it.
    if (std::exchange(animState_, AnimState::idle) == AnimState::idle && !isForce) return false;
    if (isPreview()) {
        playClip(*transform_role_, ANIM_ROLE_SHOW, true);
    } else if (type_ == Type::Npc) {
        // The earlier routine must stop first, or two of them would drive the same player.
        npcIdle_.stop();
        npcIdle_ = start(npcIdle(isCrossFade));
    } else {
        // Only a rider has separate idle clips with and without a weapon; on foot there is one for
        // both.
        const char* mounted = isWithWeapon() ? ANIM_ROLE_IDLE_WEAPON_ONMOUNT : ANIM_ROLE_IDLE_UNWEAPON_ONMOUNT;
        playClip(*transform_role_, isOnMount() ? mounted : ANIM_ROLE_IDLE, isCrossFade);
    }
    playAnim_mount();
    return true;
}

bool DUModel::playAnim_run(bool isForce, bool isCrossFade) {
    if (std::exchange(animState_, AnimState::run) == AnimState::run && !isForce) return false;
    const char* mounted = isWithWeapon() ? ANIM_ROLE_RUN_WEAPON_ONMOUNT : ANIM_ROLE_RUN_UNWEAPON_ONMOUNT;
    const char* onFoot = isWithWeapon() ? ANIM_ROLE_RUN_WEAPON : ANIM_ROLE_RUN_UNWEAPON;
    playClip(*transform_role_, isOnMount() ? mounted : onFoot, isCrossFade);
    playAnim_mount();
    return true;
}

void DUModel::playAnim_mount() {
    // Until the figure has begun to idle or run, the mount has no state to follow.
    if (!isOnMount() || animState_ == AnimState::none) return;
    playClip(*transform_mount_, animState_ == AnimState::run ? ANIM_MOUNT_RUN : ANIM_MOUNT_IDLE, true);
}

// At most one of the two plays: playAnim_run leaves the state at run, so the second test then
// fails.
void DUModel::resetAnim(bool isCrossFade) {
    if (animState_ == AnimState::run) playAnim_run(true, isCrossFade);
    if (animState_ == AnimState::idle) playAnim_idle(true, isCrossFade);
}

Routine DUModel::npcIdle(bool isCrossFade) {
    playClip(*transform_role_, ANIM_ROLE_IDLE, isCrossFade);
    // Looks for the player anew each round and ends when the body has none. After 10 to 20 seconds
    // of idling, Relax plays once with idle queued behind it, so the figure does not freeze at its
    // end.
    while (const Ref<ClipPlayer> player = transform_role_->find<ClipPlayer>()) {
        co_await seconds(Random::shared().range(10, 20));
        playClip(*transform_role_, ANIM_NPC_RELAX, isCrossFade, ClipPlayer::Wrap::Once);
        player->queue(ANIM_ROLE_IDLE, ClipPlayer::Wrap::Loop, isCrossFade ? ClipPlayer::usualFade : 0);
    }
}

}  // namespace legions
