// The result of a real-time duel: the two rank titles, the score's change, the rank level and the new rank; or,
// after a duel that counts for nothing, only who won.
#include <map>

#include "battle/results/versus/versus_result_panels.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr const char* kWinColour = "#36C723FF";
constexpr const char* kLoseColour = "#FE5A5AFF";
constexpr const char* kCountedLoseColour = "#C90F0FFF";
constexpr float kCountSeconds = 0.5f;
/// The duels' titles among the stair titles.
constexpr uint16_t kDuelTitles = 6;

/// The duels' titles by their index, which is the rank level that wears them.
std::map<uint8_t, const g_title*> duelTitles() {
    std::map<uint8_t, const g_title*> titles;
    for (const g_title& row : g_title_k) {
        if (row.type == E_g_title_type::stair && row.id == kDuelTitles) titles[row.index] = &row;
    }
    return titles;
}

void showTitle(Image& image, const std::map<uint8_t, const g_title*>& titles, uint8_t level) {
    const auto found = titles.find(level);
    image.setActive(found != titles.end());
    if (found == titles.end()) return;
    image.setSprite(Sprite::named(found->second->icon));
    image.setNativeSize();
}

}  // namespace

LEGIONS_COMPONENT(BattleStopping_PVP);

void BattleStopping_PVP::describe(Fields& f) {
    VersusResultPanel::describe(f);
    f.field("m_PeerageAnim", m_PeerageAnim_);
    f.field("m_LeftTitleImage", m_LeftTitleImage_);
    f.field("m_RightTitleImage", m_RightTitleImage_);
    f.field("m_ScoreText", m_ScoreText_);
    f.field("m_ScoreDeltaImage", m_ScoreDeltaImage_);
    f.field("m_ScoreDeltaText", m_ScoreDeltaText_);
    f.field("m_RankText", m_RankText_);
    f.field("m_PeerageText", m_PeerageText_);
    f.field("m_ScoreDesc", m_ScoreDesc_);
}

BattleStopping_PVP& BattleStopping_PVP::create(Node& place) {
    return Template::loadAsset("BattleStopping_PVP")->instantiate(&place).get<BattleStopping_PVP>();
}

void BattleStopping_PVP::result(const cs_pvp_finish& f, const PvpStanding& standing) {
    pvpResult_ = f;
    isRanked_ = true;
    showTitles(standing);
    m_RankText_->format("ui_battle_versus_rank", f.rank == 0 ? std::string("-") : std::to_string(f.rank));
    showScore();
    m_ScoreText_->setText(standing.score);
    const g_pvp_level* level = g_pvp_level_k.find(standing.level);
    m_PeerageText_->setTranslate(true);
    m_PeerageText_->setText(level ? level->level_name : std::string());
    hideTheRanks();
    fillCommon(*BattleField::inst(), f.isWin);
}

void BattleStopping_PVP::result(const cs_pvp_finish& f) {
    pvpResult_ = f;
    isRanked_ = false;
    m_LeftTitleImage_->setActive(false);
    m_RightTitleImage_->setActive(false);
    hideTheRanks();
    fillCommon(*BattleField::inst(), f.isWin);
}

/// Until the title has played; for good after a duel that counts for nothing.
void BattleStopping_PVP::hideTheRanks() {
    m_RankText_->setActive(false);
    m_PeerageText_->setActive(false);
    m_ScoreDesc_->setActive(false);
}

/// Each side wears its own title: the attacker's on the left, beside the attacker's name.
void BattleStopping_PVP::showTitles(const PvpStanding& standing) {
    const auto titles = duelTitles();
    showTitle(*m_LeftTitleImage_, titles, standing.offLevel);
    showTitle(*m_RightTitleImage_, titles, standing.defLevel);
}

void BattleStopping_PVP::showScore() {
    const bool isWin = pvpResult_.isWin;
    m_ScoreDeltaImage_->setColor(isWin ? Color::white() : Color{1, 0, 0, 1});
    m_ScoreDeltaImage_->node().setLocalEuler(isWin ? Vec3(0, 0, 90) : Vec3(180, 0, 90));
    showColoured(*m_ScoreDeltaText_, "0", isWin ? kWinColour : kLoseColour);
    m_ScoreDeltaText_->node().setLocalEuler(Vec3(0));
}

Routine BattleStopping_PVP::afterTitle() {
    if (!isRanked_) co_return;
    m_ScoreDesc_->setActive(true);
    const char* colour = pvpResult_.isWin ? kWinColour : kCountedLoseColour;
    showColoured(*m_ScoreDeltaText_, "0", colour);
    const int32_t delta = pvpResult_.scoreDelta;
    co_await tweenValue(*this, 0.0f, static_cast<float>(delta), kCountSeconds, [this, colour](float value) {
        showColoured(*m_ScoreDeltaText_, std::to_string(static_cast<int32_t>(value)), colour);
    }).onComplete([this, colour, delta] { showColoured(*m_ScoreDeltaText_, std::to_string(delta), colour); });
    m_PeerageText_->setActive(true);
    m_PeerageAnim_->playDefault();
    co_await until([this] { return m_PeerageAnim_->isDone(); });
    m_RankText_->setActive(true);
}

}  // namespace legions
