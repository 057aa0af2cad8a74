/*
 * Runs the bar that floats over one legion, from its setup to its removal after death. Health,
 * fury, texts and speech come in through calls and go on to the active gauge layout, to pooled
 * texts or to the skill cell. Each frame lateUpdate moves the bar and then lays out the speech
 * bubble against the bars. Moves end in place(), which carries along the text, image and speech
 * nodes. initialize must run first, as it sets the legion, manager and gauges that the rest relies
 * on.
 */
#include "battle/interface/hud/battle_hud_legion.h"

#include <algorithm>

#include "base/log.h"
#include "base/text/unicode.h"
#include "battle/interface/hud/battle_hero_name_color_asset.h"
#include "battle/interface/hud/battle_hud.h"
#include "battle/interface/hud/battle_hud_gauges.h"
#include "battle/interface/hud/battle_hud_legion_buff.h"
#include "battle/interface/hud/battle_hud_legion_show_skill.h"
#include "battle/interface/hud/battle_hud_mgr.h"
#include "battle/interface/hud/battle_speech.h"
#include "battle/interface/hud/hud_placement.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "battle/interface/skills/legions_skill_bar.h"
#include "battle/interface/skills/legions_skill_cell.h"
#include "battle/interface/texts/battle_hud_attachment.h"
#include "battle/interface/tips/battle_ui_tips_mgr.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/camera.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// Counted in UTF-16 units: a name of three Chinese characters takes the short layout, one of four
// the long one.
constexpr int longNameLength = 4;
constexpr float fadeSeconds = 0.5f;
constexpr Vec3 textStart{0, 5, 0};
/// Long enough for a line of a few words to be read in a running battle.
constexpr float speechSeconds = 2.5f;
constexpr float speechFadeSeconds = 0.3f;
constexpr float speechPauseSeconds = 4;
/// Above the bar's top edge.
constexpr Vec2 speechPlace{0, 8};
/// Kept between a line and another legion's bar, in design units.
constexpr float speechMargin = 4;

std::string soldierIconOf(const cs_battle_legion_info& record) {
    if (const g_soldiers_type* row = g_soldiers_type_k.find(record.soldier_type)) return row->icon;
    logWarning("cs_battle_legion_info={} g_soldiers_type={}", record.template_id, record.soldier_type);
    return fmt::format("{}_1", record.prof);
}

bool isBoss(const BattleLegion& legion) {
    const uint16_t army = legion.player().info().legions_id;
    if (army == 0) return false;
    return std::ranges::any_of(g_battle_legions_k.rowsOf(army), [&](const g_battle_legions* row) {
        return row->pos == BattleUITools::placeOf(legion.info()) && row->hero_id == legion.info().template_id &&
               row->hero_isShowkilledAnim != 0;
    });
}

// Decides whether the legion gets a skill cell: it must be the local player's own, not a mirror,
// with an active skill above level 0 whose row marks it as active. A skill without a row counts as
// no.
bool takesCommands(const BattleLegion& legion) {
    const E_g_battle_type type = battleTypeOf(legion.bf());
    if (type == E_g_battle_type::first_battle || type == E_g_battle_type::juezhan) return false;
    const cs_battle_skill* skill = legion.activeSkill();
    if (!legion.player().isLocal() || legion.isMirrorLegion() || !skill || skill->level == 0) return false;
    const g_hero_skill* row = g_hero_skill_k.find(skill->id);
    return row && row->skill_classify == E_g_hero_skill_classify_of_actively::active_skill;
}

/// The height at which `place`, moved straight up or down, lies on none of `bars`, a gap away from those it passed.
float clearOf(const std::vector<Rect>& bars, Rect place, bool upward, float gap) {
    // Each pass clears one bar and may land on the next, so the search repeats, at most once per
    // bar. Upward with a gap of 8, a place 20 high at 100 meets a bar from 90 to 130 and moves to
    // 138; there it meets one from 135 to 160 and ends at 168. It keeps one direction, so it does
    // not come back to a bar it has passed.
    for (size_t moved = 0; moved < bars.size(); ++moved) {
        const auto hidden = std::ranges::find_if(bars, [&](const Rect& bar) { return bar.overlaps(place); });
        if (hidden == bars.end()) break;
        place.y = upward ? hidden->yMax() + gap : hidden->y - gap - place.height;
    }
    return place.y;
}

}  // namespace

LEGIONS_COMPONENT(BattleHUDLegion);

void BattleHUDLegion::describe(Fields& f) {
    f.field("body", body_);
    f.field("shortLayout", shortLayout_);
    f.field("longLayout", longLayout_);
    f.field("HeroIcon", HeroIcon_);
    f.field("m_BossBox", m_BossBox_);
    f.field("m_Fighting_01", m_Fighting_01_);
    f.field("m_Fighting_02", m_Fighting_02_);
    f.field("m_Buff", m_Buff);
    f.field("m_SelectTarget", m_SelectTarget);
    f.field("m_SelectSelf", m_SelectSelf);
    f.field("m_IndicatingArrow", m_IndicatingArrow);
    f.field("m_NodePos", m_NodePos_);
    f.field("m_TextNode", m_TextNode);
    f.field("m_SpeechNode", m_SpeechNode);
    f.field("m_ImageNode", m_ImageNode);
    f.field("m_cg", m_cg_);
    f.field("m_EffectDieAnim", m_EffectDieAnim_);
    f.field("m_Ka_touxiang", m_Ka_touxiang_);
    f.field("m_Speech", m_Speech_);
    f.field("m_SpeechText", m_SpeechText_);
    f.required("jiedisu_off", jiedisu_off_);
    f.required("jiedisu_on", jiedisu_on_);
    f.required("hudHeroNameColorAsset", hudHeroNameColorAsset_);
}

// The order matters: showHero picks gauges_, which the fury calls need, and setPos comes last
// because it also moves the three nodes that have just been given new parents.
void BattleHUDLegion::initialize(BattleLegion& legion, BattleHUDMgr& mgr, Node& textLayer, Node& speechLayer) {
    bl_ = &legion;
    hudMgr_ = mgr;
    setActive(true);
    showHero();
    readSkillNames();
    gauges_->setFury(0);
    gauges_->showFury(legion.activeSkill() != nullptr);
    m_Fighting_02_->setActive(legion.info().prof == E_g_profession::infantry);
    refreshIndicators();
    m_BossBox_->setActive(isBoss(legion));
    m_TextNode->setParent(&textLayer);
    m_ImageNode->setParent(&textLayer);
    m_SpeechNode->setParent(&speechLayer);
    createSkillCell();
    setPos(legion.topPos());
}

void BattleHUDLegion::showHero() {
    const cs_battle_legion_info& record = bl_->info();
    const g_hero& hero = g_hero_k.at(record.template_id);
    const uint16_t army = bl_->isReinforcement() ? 0 : bl_->player().info().legions_id;

    heroName_ = BattleUITools::GetHeroFullName(record, army);
    const bool isLong = utf16Length(heroName_) >= longNameLength;
    shortLayout_->setActive(!isLong);
    longLayout_->setActive(isLong);
    gauges_ = isLong ? longLayout_ : shortLayout_;
    gauges_->m_Hero_Name->setText(heroName_);
    gauges_->m_Hero_Name->setStyle(hudHeroNameColorAsset_->getUITextStyle(hero.init_rarity));
    gauges_->SoldierType->setSprite(Sprite::find(soldierIconOf(record)));

    HeroIcon_->setSprite(BattleUITools::heroSprite(BattleUITools::GetHeroIcon(record, army)));
    m_Ka_touxiang_->setSprite(BattleUITools::heroSprite(hero.icon));
    startRoutine(*this, BattleUITools::loadHeroPortrait_337424_sprite(
                            hero.icon, [this](std::shared_ptr<Sprite> sprite) { skillHeroIcon_ = std::move(sprite); }));
}

void BattleHUDLegion::readSkillNames() {
    // Keyed by script because skillTipsEffect is given one. If two skills share a script the first
    // name stays, and a skill without a row is left out and so gets no banner.
    for (const cs_battle_skill& skill : bl_->info().skills) {
        if (const g_hero_skill* row = g_hero_skill_k.find(skill.id)) {
            skills_.try_emplace(skill.script, StringUtil::ToLocal(row->name));
        } else if (isDebugBuild()) {
            logWarning("template_id :{}not find skill:{}", bl_->info().template_id, skill.id);
        }
    }
}

void BattleHUDLegion::createSkillCell() {
    const auto* panel = bl_->bf().listeners().find<BattlePanel_Bottom>();
    if (panel && takesCommands(*bl_)) legionSkillCell_ = panel->legionSkill->createOneCell(*this);
}

Ref<BattleInputPanel_LegionsSkill_Cell> BattleHUDLegion::legionSkillCell() const {
    return legionSkillCell_;
}

void BattleHUDLegion::updateHP(float fraction) {
    gauges_->setHealth(fraction);
}

void BattleHUDLegion::updateFury(float fraction) {
    if (bl_->isOutOfBattle()) return;
    gauges_->setFury(fraction);
    if (legionSkillCell_) legionSkillCell_->updateFury(fraction);
}

void BattleHUDLegion::updateTenacity(float fraction) {
    if (!bl_->isOutOfBattle()) gauges_->setTenacity(fraction);
}

void BattleHUDLegion::onDamage() {
    gauges_->startTrail();
}

void BattleHUDLegion::setDisableActiveSkill() {
    if (legionSkillCell_) legionSkillCell_->setDisableActiveSkill();
}

void BattleHUDLegion::setInterceptedInfo(BattleLegion& interceptor) {
    // A legion counts once however often it is reported, or one interceptor could light both
    // marks.
    if (std::ranges::count(intercept_, &interceptor) == 0) intercept_.push_back(&interceptor);
    refreshIndicators();
}

void BattleHUDLegion::setInterceptInfo(BattleLegion& interceptor, bool isRemove) {
    if (isRemove) std::erase(intercept_, &interceptor);
    refreshIndicators();
}

void BattleHUDLegion::refreshIndicators() {
    // No interceptor leaves both marks off, one lights the first, two or more light both.
    m_Fighting_01_->setSprite(intercept_.empty() ? jiedisu_off_ : jiedisu_on_);
    m_Fighting_02_->setSprite(intercept_.size() < 2 ? jiedisu_off_ : jiedisu_on_);
}

void BattleHUDLegion::skillTipsEffect(const std::string& script) {
    const auto skill = skills_.find(script);
    auto* tips = bl_->bf().listeners().find<BattleUITipsMgr>();
    if (skill == skills_.end() || !tips) return;
    tips->initTipsHeroSkill(bl_->player().isOffensive(), skillHeroIcon_, skill->second, heroName_);
}

void BattleHUDLegion::showText(const std::string& textKey, const std::string& color) {
    UIText& text = hudMgr_->getOneText();
    text.setText("<color=" + color + ">" + StringUtil::ToLocal(textKey) + "</color>");
    // Under m_TextNode the text follows the bar while it climbs from 5 to 50. The callback holds
    // the manager and the text, not this bar, so returning the text does not lean on the bar.
    text.node().setParent(m_TextNode.get());
    text.node().setLocalPosition(textStart);
    text.setActive(true);
    tweenLocalPosition(text.node(), {0, 50, 0}, 2).onComplete([mgr = hudMgr_, &text] { mgr->returnText(text); });
}

/// A hero has his say and then holds his tongue a while, so that a melee does not drown in words; only his fall
/// speaks over a line of his still shown. While another hero's line is shown, he says nothing.
void BattleHUDLegion::speak(BattleSpeech occasion) {
    // A fall skips both tests here but must still win the floor. takeTheFloor is asked only once
    // there is a line to say, so a hero with nothing to say does not claim it, and a refusal
    // starts no silence.
    if (occasion != BattleSpeech::killed && (speechQuiet_ > 0 || m_Speech_->node().activeSelf())) return;
    const std::string line = battleSpeech(g_hero_k.at(bl_->info().template_id), occasion);
    if (line.empty() || !hudMgr_->takeTheFloor(*this)) return;
    // Counted from the start of the line: 2.5 + 4 = 6.5 seconds, with the fade of 0.3 inside the
    // pause.
    speechQuiet_ = speechSeconds + speechPauseSeconds;
    m_SpeechText_->setText(line);
    // A fall may replace a line still shown or half faded. Its tween is killed and the alpha put
    // back, and the old routine is stopped below, as it would otherwise hide the new line when the
    // old one's time ran out.
    killTweens(*m_Speech_);
    m_Speech_->setAlpha(1);
    m_Speech_->setActive(true);
    speaking_.stop();
    speaking_ = start(hideSpeechLater());
}

bool BattleHUDLegion::isSpeaking() const {
    return m_Speech_->node().activeInTree();
}

Routine BattleHUDLegion::hideSpeechLater() {
    co_await seconds(speechSeconds);
    co_await tweenAlpha(*m_Speech_, 0, speechFadeSeconds);
    m_Speech_->setActive(false);
}

void BattleHUDLegion::showSkillName(const g_hero_skill& skill) {
    BattleHUDLegionShowSkill& plate = hudMgr_->getOneSkowSkillName();
    plate.node().setParent(m_ImageNode.get());
    plate.node().setLocalPosition(textStart);
    plate.Init(skill);
    plate.setActive(true);
    callLater(plate, 2, [&plate] { plate.End(); });
}

void BattleHUDLegion::saveInfo(BattleHUDAttachment& attachment) {
    infos_.emplace_back(attachment);
}

void BattleHUDLegion::removeInfo(const BattleHUDAttachment& attachment) {
    std::erase(infos_, &attachment);
}

void BattleHUDLegion::removeInfos() {
    if (bl_->bf().result()) return;
    // The list is emptied before the walk, so a removeInfo call made by an attachment meanwhile
    // cannot change the vector in use.
    for (const auto& attachment : std::exchange(infos_, {})) {
        if (attachment) attachment->collocation();
    }
}

void BattleHUDLegion::lateUpdate() {
    if (!bl_) return;
    speechQuiet_ -= Time::delta();
    if (isDestroyedHero_) fadeAway();
    if (!hudMgr_->isLegionInJoin(*bl_)) setPos(bl_->topPos() + Vec3(0, hudClearance, 0));
    keepSpeechInView();
}

/// A line goes over its bar, drawn inward at an edge of the screen or under a panel, so that it is read whole. Where it
/// would lie on a bar there, its own or another legion's, it goes beside its own bar, level with its top: toward the
/// middle of the screen, else away from it; or up or down, clear of the bars that it would hide. The first of these
/// that hides no bar and stays in view is taken, else the one that hides least.
void BattleHUDLegion::keepSpeechInView() {
    if (!m_Speech_->node().activeSelf()) return;
    UiRect& bubble = UiRect::of(m_Speech_->node());
    // The bounds are read from the standard place each time; otherwise last frame's shift would be
    // built on.
    bubble.setAnchoredPosition(speechPlace);
    const Vec2 over = speechPlace + shiftIntoView(bubble.worldBounds(), Screen::size(), hudMgr_->coveredAreas());
    bubble.setAnchoredPosition(over);
    const Rect said = bubble.worldBounds();
    const std::vector<Rect> kept = barsKeptReadable();
    // The two lists grow together, because the index found in places is used on offsets. The first
    // entry is the place over the bar, so there is a choice even when every other is turned down.
    std::vector<Vec2> offsets{over};
    std::vector<Rect> places{said};
    const auto consider = [&](Vec2 shift) {
        const Rect place{said.x + shift.x, said.y + shift.y, said.width, said.height};
        if (shiftIntoView(place, Screen::size(), hudMgr_->coveredAreas()) != Vec2(0)) return;
        offsets.push_back(over + shift);
        places.push_back(place);
    };
    const Rect own = drawnBounds();
    const float gap = speechPlace.y * Screen::scale();
    const bool middleIsRight = own.center().x < static_cast<float>(Screen::width()) / 2;
    // At scale 1, a bar from 200 to 300 on a screen 1280 wide has its centre at 250, left of 640,
    // so the right side is tried first. A bubble whose left edge is at 220 is shifted by 300 + 8 -
    // 220 = 88 and begins at 308, the gap clear of the bar.
    for (const bool toTheRight : {middleIsRight, !middleIsRight})
        consider({toTheRight ? own.xMax() + gap - said.x : own.x - gap - said.xMax(), own.yMax() - said.yMax()});
    // clearOf gives a height, so the present one is taken off to make a shift. If the bubble hides
    // nothing the shift is 0, which only repeats the first entry.
    for (const bool upward : {true, false}) consider({0, clearOf(kept, said, upward, gap) - said.y});
    bubble.setAnchoredPosition(offsets[leastHidingPlace(places, kept)]);
}

/// Its own bar and those of the other legions that are shown. Those move after this one in a frame, so they are kept
/// with a margin.
std::vector<Rect> BattleHUDLegion::barsKeptReadable() const {
    const float margin = speechMargin * Screen::scale();
    std::vector<Rect> bars{drawnBounds()};
    for (const Ref<BattleHUDLegion>& bar : hudMgr_->herosHUD()) {
        if (!bar || bar.get() == this || !bar->node().activeInTree()) continue;
        const Rect drawn = bar->drawnBounds();
        bars.push_back({drawn.x - margin, drawn.y - margin, drawn.width + 2 * margin, drawn.height + 2 * margin});
    }
    return bars;
}

void BattleHUDLegion::setPos(Vec3 worldPoint) {
    if (!hudMgr_->hudCamera()) return;
    // Without a camera, or with a world point that yields no screen point, the bar stays where it
    // was.
    if (const auto point = barScreenPoint(*hudMgr_->hudCamera(), worldPoint)) moveTo(*point);
}

void BattleHUDLegion::moveTo(Vec3 screenPoint) {
    // Each call goes at most speed times frame time: at 600 pixels a second and 0.02 seconds, 12
    // pixels. Once the timer has run out, the next call jumps to its point.
    if (graduallyMoveTimer_ > 0) {
        screenPoint = moveTowards(screenPoint_, screenPoint, Time::delta() * graduallyMoveSpeed_);
        graduallyMoveTimer_ -= Time::delta();
    }
    // Kept as it was before any shift into view or rise, so the next glide starts from it and
    // giveRoom can place the bar again without a new point.
    screenPoint_ = screenPoint;
    place();
}

Rect BattleHUDLegion::ownBounds() const {
    // The name can reach beyond the bar, so both are joined and then measured from the node: with
    // the node at 500 and a name from 430 to 570, the result starts at -70 and is 140 wide. This
    // lets keptInView test a point before the node goes there.
    const Rect bar = UiRect::of(node()).worldBounds();
    const Rect name = gauges_ ? UiRect::of(gauges_->m_Hero_Name->node()).worldBounds() : bar;
    const Vec2 low = glm::min(bar.min(), name.min()) - Vec2(node().position());
    const Vec2 high = glm::max(bar.max(), name.max()) - Vec2(node().position());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect BattleHUDLegion::drawnBounds() const {
    const Rect own = ownBounds();
    const Vec2 at(node().position());
    return {at.x + own.x, at.y + own.y, own.width, own.height};
}

Rect BattleHUDLegion::shownBounds() const {
    const Rect own = ownBounds();
    // Takes off the rise that place() added, so making room does not change the spot reported: a
    // bar drawn at 340 with a rise of 40 reports 300.
    const Vec2 kept = Vec2(node().position()) - Vec2(0, room_.rise());
    return {kept.x + own.x, kept.y + own.y, own.width, own.height};
}

Vec2 BattleHUDLegion::keptInView(Vec2 point) const {
    const Rect own = ownBounds();
    return shiftIntoView({point.x + own.x, point.y + own.y, own.width, own.height}, Screen::size(),
                         hudMgr_->coveredAreas());
}

void BattleHUDLegion::place() {
    // The shift into view is worked out without the rise, which is added after it, so a rising bar
    // is not pulled back down at the edge.
    const Vec2 kept = Vec2(screenPoint_) + keptInView(Vec2(screenPoint_));
    const Vec2 point = kept + Vec2(0, room_.rise());
    node().setPosition({point.x, point.y, 0});
    // These nodes hang in other layers and do not move with the bar, so they are set after it.
    m_TextNode->setPosition(m_NodePos_->position());
    m_ImageNode->setPosition(m_NodePos_->position());
    m_SpeechNode->setPosition(m_NodePos_->position());
}

void BattleHUDLegion::giveRoom(const LabelRoom& room, float seconds) {
    room_.follow(room, seconds);
    // After death fadeAway sets this alpha, and the two would overwrite each other.
    if (!isDestroyedHero_) m_cg_->setAlpha(room_.alpha());
    place();
}

void BattleHUDLegion::startGraduallyMove(float seconds, float pixelsPerSecond) {
    graduallyMoveTimer_ = seconds;
    graduallyMoveSpeed_ = pixelsPerSecond;
}

void BattleHUDLegion::destroyedHero() {
    hudMgr_->removeBar(*this);
    m_Fighting_01_->setActive(false);
    m_Fighting_02_->setActive(false);
    m_EffectDieAnim_->setActive(true);
    m_EffectDieAnim_->play("LocalLegion_01");
    for (const auto& other : hudMgr_->herosHUD()) other->setInterceptInfo(*bl_, true);
    // Emptied first, so later fury updates no longer reach a destroyed cell.
    if (const auto cell = std::exchange(legionSkillCell_, nullptr)) cell->destroyed();
    isDestroyedHero_ = true;
    bl_->bf().listeners().stage->shake(0.5f, 0.5f);
    gauges_->finishTrail();
    // Out of the sorted bars, and above them.
    node().setParent(node().parent()->parent(), Placement::World);
}

void BattleHUDLegion::fadeAway() {
    destroyedTimer_ -= Time::delta();
    // The timer starts at 1.5, so the bar stays opaque for one second and then fades; with 0.25
    // left the alpha is 0.5.
    m_cg_->setAlpha(std::clamp(destroyedTimer_ / fadeSeconds, 0.0f, 1.0f));
    if (destroyedTimer_ > 0 || isDoKillHeroEffect_) return;
    removeInfos();
    remove();
}

void BattleHUDLegion::onDisable() {
    if (isDestroyedHero_) remove();
}

void BattleHUDLegion::remove() {
    // Destroying the node can lead back here through onDisable, so the flag is raised before
    // anything is destroyed.
    if (std::exchange(isDoKillHeroEffect_, true)) return;
    for (const Ref<Node>& part : {m_TextNode, m_ImageNode, m_SpeechNode, Ref<Node>(node())}) {
        if (part) part->destroy();
    }
}

}  // namespace legions
