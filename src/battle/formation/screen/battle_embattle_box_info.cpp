/*
 * Ties one box's ground marks, its legion preview and its hero card together. Init has to come
 * first, since it fixes the place on the field and hands over the card that the later calls draw
 * on. A change of legion ends by refreshing the card's contents and the ground frame, both read
 * from the hero in the legion. Each late update then moves the card over its ground point on the
 * screen and ages the puffs of smoke.
 */
#include "battle/formation/screen/battle_embattle_box_info.h"

#include "battle/battle_targets.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/camera.h"
#include "heroes/model/hero_state.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_line.h"
#include "simulation/view/display_math.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// The soldiers stand behind their hero, so the middle of a box does too.
constexpr float behindSpawn = 20;
constexpr float fumeSeconds = 1;
constexpr int classWithoutFury = 2;

}  // namespace

LEGIONS_COMPONENT(Battle_Embattle_BoxInfo);

Battle_Embattle_BoxInfo::Battle_Embattle_BoxInfo() = default;
Battle_Embattle_BoxInfo::~Battle_Embattle_BoxInfo() = default;

void Battle_Embattle_BoxInfo::describe(Fields& f) {
    f.field("m_CircleIcon", m_CircleIcon_);
    f.field("m_AddIcon", m_AddIcon_);
    f.field("m_Arrow", m_Arrow_);
}

// The id and side are stored first because the line, the row and the spawn point are worked out
// from them. The legion comes last: creating it needs both positions, and refreshing the icon
// needs the card.
void Battle_Embattle_BoxInfo::Init(bool isOffensive, int id, HeroPtr hero, Battle_Embattle_Hero& card) {
    isOffensive_ = isOffensive;
    id_ = id;
    m_EmbattleHero_ = &card;
    card.m_Box = this;
    spawn_ = toPlanePoint(BattleLine(BattleMgr::inst()->bf(), lineId()).getSpawnPos(isOffensive, row()));
    // The two sides face each other, so behind means minus 20 in z for the offensive side and plus
    // 20 for the other.
    pos_ = {spawn_.x, 0, spawn_.y + (isOffensive ? -behindSpawn : behindSpawn)};
    node().setName(fmt::format("Box_{}_{}", isOffensive ? "off" : "def", id));
    // Only the node is raised by half a unit; `pos_` stays at height 0, where legions are placed
    // and pointing is tested.
    node().setPosition(pos_ + Vec3(0, 0.5f, 0));
    node().setEuler({90, isOffensive ? -90 : 90, 0});
    if (isLocal()) card.node().setName(forceGuide::getName_Embattle_HeroIndex(id));
    changeLegion(std::move(hero));
}

bool Battle_Embattle_BoxInfo::isLocal() const {
    return isOffensive_ == EmbattleInfo::current().isOffensive;
}

int Battle_Embattle_BoxInfo::lineId() const {
    return id_ % EmbattleInfo::lines;
}

int Battle_Embattle_BoxInfo::row() const {
    return id_ / EmbattleInfo::lines;
}

bool Battle_Embattle_BoxInfo::covers(Vec3 groundPoint) const {
    // Height is ignored, and the edges count as inside.
    const Vec3 away = glm::abs(groundPoint - pos_);
    return away.x <= BattleField::LINE_SPACE / 2.0f && away.z <= BattleField::LEGION_INIT_SPACE / 2.0f;
}

Battle_Embattle_Hero& Battle_Embattle_BoxInfo::card() const {
    return *m_EmbattleHero_;
}

void Battle_Embattle_BoxInfo::changeLegion(HeroPtr hero) {
    // The old models are destroyed before their record is overwritten, while it can still reach
    // them.
    legion_.destroy();
    legion_ = LegionPreview::create(std::move(hero), isOffensive_, spawn_, pos_);
    RefresHeroIcon();
    updateLineSelection();
}

LegionPreview Battle_Embattle_BoxInfo::takeLegion() {
    // Leaves an empty legion behind, so `hero()` is null from here on and the next late update
    // hides the card. The frame is not redrawn here.
    return std::exchange(legion_, {});
}

void Battle_Embattle_BoxInfo::putLegion(LegionPreview legion) {
    // Overwrites without destroying, so the box must be empty. The legion is set in place before
    // the icon refresh, which reads its centre to place the card.
    legion_ = std::move(legion);
    legion_.placeAt(pos_);
    createFume();
    RefresHeroIcon();
    updateLineSelection();
}

void Battle_Embattle_BoxInfo::createFume() {
    for (const Vec3 cluster : legion_.clusterOffsetPos) {
        auto puff = BattleStage::inst()->makeNode(pos_ + cluster, {0, 0, 1});
        puff->addVFX("BuZhen_fankui", fumeSeconds, 5, false);
        rns_.push_back({std::move(puff), Time::realNow() + fumeSeconds});
    }
}

void Battle_Embattle_BoxInfo::playAnim(std::string_view name, bool loop, bool randomStart) const {
    for (const auto& model : legion_.models) model->playAnim(name, loop, randomStart);
}

void Battle_Embattle_BoxInfo::updateAnimSpeed(float speed) const {
    for (const auto& model : legion_.models) model->setAnimSpeed(speed);
}

void Battle_Embattle_BoxInfo::RefresHeroIcon() {
    // Comes before the null check so that an emptied box also hides its card.
    placeCard();
    if (!hero()) return;
    const EmbattleInfo& info = EmbattleInfo::current();
    const BattleModeRules* mode = BattleMode::find(info.type);
    HeroCondition condition =
        mode && mode->condition ? mode->condition(info, *hero(), isOffensive_, id_) : HeroCondition{};
    const g_hero_skill* skill = g_hero_skill_k.find(hero()->activelySkillId());
    // A hero without a listed skill, or with one of this class, shows an empty fury bar whatever
    // the mode's condition says.
    if (!skill || skill->skill_classify == classWithoutFury) condition.fury = 0;
    // The bar takes a share from 0 to 1, so a fury of 100 fills it.
    card().Initialize(*hero(), !isLocal(), condition.hp, condition.fury / 100, id_);
}

Color Battle_Embattle_BoxInfo::sideColor(int alpha) const {
    const float opacity = static_cast<float>(alpha) / 255;
    return isOffensive_ ? Color(0, 94 / 255.0f, 176 / 255.0f, opacity) : Color(176 / 255.0f, 0, 0, opacity);
}

void Battle_Embattle_BoxInfo::updateLineSelection() {
    // The old pulse runs endlessly and would go on changing the alpha beside the new one.
    killTweens(*m_CircleIcon_);
    m_CircleIcon_->setColor(sideColor(hero() ? 248 : 127));
    if (hero()) tweenAlpha(*m_CircleIcon_, 0.5f, 0.5f).loops(-1, LoopType::Yoyo);
}

void Battle_Embattle_BoxInfo::setState(bool canAdd) {
    isCanAdd_ = canAdd;
    m_AddIcon_->setActive(canAdd);
    m_Arrow_->setActive(hero() != nullptr);
    m_CircleIcon_->setActive(false);
}

// Leaves `isCanAdd_` and the arrow alone; `setState` ends this look and brings the add mark back
// if it is due.
void Battle_Embattle_BoxInfo::ShowO() {
    m_AddIcon_->setActive(false);
    m_CircleIcon_->setActive(true);
    killTweens(*m_CircleIcon_);
    m_CircleIcon_->setColor(sideColor(248));
    tweenColor(*m_CircleIcon_, sideColor(124), 2).loops(-1);
}

void Battle_Embattle_BoxInfo::placeCard() const {
    const bool isShown = hero() && node().activeSelf();
    card().setActive(isShown);
    // A local card follows the legion's centre, and so moves with it during a drag; a remote card
    // stays at the box.
    const Vec3 ground = isShown && isLocal() ? legion_.centre() : pos_;
    const Vec3 point = BattleStage::inst()->camera().cam().worldToScreenPoint(ground);
    card().node().setPosition({point.x, point.y, 0});
}

void Battle_Embattle_BoxInfo::lateUpdate() {
    if (!m_EmbattleHero_) return;
    placeCard();
    // The predicate runs once per puff, so each one is either updated or destroyed once a frame,
    // and a finished node is destroyed before its owner is erased.
    std::erase_if(rns_, [](const Puff& puff) {
        const bool isOver = Time::realNow() >= puff.endsAt;
        isOver ? puff.node->destroy() : static_cast<void>(puff.node->update());
        return isOver;
    });
}

void Battle_Embattle_BoxInfo::onDisable() {
    // A disabled box gets no more late updates, so the card must be hidden here. When only a
    // parent was switched off, the card is left as it is.
    if (m_EmbattleHero_ && !node().activeSelf()) card().setActive(false);
}

void Battle_Embattle_BoxInfo::onDestroy() {
    if (!BattleStage::inst()) return;
    for (const Puff& puff : std::exchange(rns_, {})) puff.node->destroy();
}

}  // namespace legions
