#pragma once

#include <map>

#include "engine/object/component.h"
#include "protocol/messages/social.h"

namespace legions {

class Template;

/// Turns a display record into a visible character: a body with one piece of each family, its weapons and its mount.
class DUModel final : public Component {
public:
    enum class Type : int32_t { RoomDu, Npc, ForRendertexture };
    enum class AnimState : int32_t { none, idle, run };

    void createModel(const cs_room_du_info& duInfo, Node& parent, Type type);
    /// Changes only what differs from the record shown so far.
    void syncInfo(const cs_room_du_info& duInfo);

    /// A mount id of 0 dismounts.
    void ride(uint16_t mountId, uint8_t variant);
    void resetAtt(const std::vector<uint16_t>& attachmentIds);

    /// False when that was the state already, and nothing is forced.
    bool playAnim_idle(bool isForce = false, bool isCrossFade = true);
    bool playAnim_run(bool isForce = false, bool isCrossFade = true);

    AnimState animState() const { return animState_; }
    bool isOnMount() const { return static_cast<bool>(transform_mount_); }
    bool isWithWeapon() const { return !attachments_.empty(); }
    Node& transform_role() const { return *transform_role_; }

    /// Shows the section's piece of the body, and hides the others of its family. Section 0 does nothing.
    static void applySection(uint16_t sectionId, Node& body);
    /// The piece that any model has shown last.
    static Ref<Node> GetBacke();
    static std::string getMountPrefabName(uint16_t mountId, uint8_t variant);

    /// Null unless the name is a plain one, and that of a model: records from the server name models too.
    static std::shared_ptr<Template> getModelPrefab(const std::string& name);

private:
    bool isPreview() const { return type_ == Type::ForRendertexture; }
    void createBody();
    void dismount();
    void mount(uint16_t mountId, uint8_t variant);
    void addAtt(uint16_t attachmentId);
    void attachAtt(Node& attachment, const std::string& jointName);
    void holdPreviewWeapons();
    const std::string& jointOf(uint16_t attachmentId) const;
    void resetRoleShadow();
    void resetAnim(bool isCrossFade);
    void playAnim_mount();
    Routine npcIdle(bool isCrossFade);

    Type type_ = Type::RoomDu;
    cs_room_du_info duInfo_;
    Ref<Node> transform_parent_;
    Ref<Node> transform_role_;
    Ref<Node> transform_mount_;
    std::map<uint16_t, Ref<Node>> attachments_;
    AnimState animState_ = AnimState::none;
    RoutineHandle npcIdle_;
};

}  // namespace legions
