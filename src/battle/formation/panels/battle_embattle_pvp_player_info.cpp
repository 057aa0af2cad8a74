/*
 * Fills one duelist's panel from the duel state and the level table, and shows emoticons in a
 * timed bubble. Init must come first, because it sets the side and the screen that the later calls
 * test. The player's own panel opens the picker and sends the choice through the screen, while the
 * rival's panel shows what push_pvp_chat brings in.
 */
#include "battle/formation/panels/battle_embattle_pvp_player_info.h"

#include "base/log.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/battle_embattle_phiz.h"
#include "battle/formation/pvp/pvp_ban_pick.h"
#include "battle/formation/screen/battle_embattle.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_player_icon.h"
#include "resources/caches/sprite_database.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

constexpr float kPhizSeconds = 3;

const g_pvp_level* levelRow(uint8_t level) {
    const g_pvp_level* row = g_pvp_level_k.find(level);
    if (!row) logError("g_pvp_level not find lv:{}", level);
    return row;
}

}  // namespace

LEGIONS_COMPONENT(Battle_Embattle_PVP_PlayerInfo);

void Battle_Embattle_PVP_PlayerInfo::describe(Fields& f) {
    f.field("m_PlyaerIcon", m_PlyaerIcon_);
    f.field("m_PlyaerExpBar", m_PlyaerExpBar_);
    f.field("m_PlyaerName", m_PlyaerName_);
    f.field("m_PlyaerTitle", m_PlyaerTitle_);
    f.field("m_PlayerExp", m_PlayerExp_);
    f.required("m_PhizDB", m_PhizDB_);
    f.field("m_PhizGo", m_PhizGo_);
    f.field("m_PhizImage", m_PhizImage_);
    f.field("m_PhizText", m_PhizText_);
    f.field("m_Mask", m_Mask_);
    f.method("OnClick", &Battle_Embattle_PVP_PlayerInfo::OnClick);
}

uint32_t Battle_Embattle_PVP_PlayerInfo::needExp(uint8_t level) {
    // Looked up even when the next level has a row, so that an unknown level is logged.
    const g_pvp_level* own = levelRow(level);
    if (const g_pvp_level* next = g_pvp_level_k.find(level + 1)) return next->need_score;
    // Neither row: nothing to reach, and the bar stays empty.
    return own ? own->need_score : 0;
}

std::string Battle_Embattle_PVP_PlayerInfo::title(uint8_t level) {
    const g_pvp_level* row = levelRow(level);
    return row ? StringUtil::ToLocal(row->level_name) : std::string{};
}

// The tests run from the global state down to the widgets, and Init relies on a null result before
// it uses any of them. It reads isMine_, which therefore has to be set beforehand.
const char* Battle_Embattle_PVP_PlayerInfo::missingPart(const PvpBanPickLink* state) const {
    if (!GameMgr::inst()) return "error:-1";
    if (!GameMgr::findPlayerState()) return "error:0";
    if (!state) return "error:1";
    // A rival's panel needs both his rank and his identity. The player's own rank may be absent,
    // and Init then shows level 0 with score 0.
    if (!isMine_ && (!state->rank(false) || !state->rival())) return "error:2";
    if (!m_PlyaerIcon_) return "error:3";
    if (!m_PlyaerName_) return "error:4";
    if (!m_PlyaerTitle_) return "error:5";
    if (!m_PlyaerExpBar_) return "error:6";
    if (!m_PlayerExp_) return "error:7";
    return nullptr;
}

void Battle_Embattle_PVP_PlayerInfo::Init(Battle_Embattle& screen, bool isMine, const PvpBanPickLink* state) {
    be_ = &screen;
    isMine_ = isMine;
    // Done before the check for missing parts, so the bubble is hidden even when the rest of the
    // panel can't be filled.
    if (m_PhizGo_) m_PhizGo_->setActive(false);
    if (const char* missing = missingPart(state)) return logError("{}", missing);
    const std::optional<PvpBanPickLink::Rank> rank = state->rank(isMine);
    const uint8_t level = rank ? rank->level : 0;
    const uint32_t score = rank ? rank->score : 0;
    const uint32_t need = needExp(level);
    if (isMine) {
        m_PlyaerIcon_->initializeSelf();
        m_PlyaerName_->setPlainText(PlayerState::current().feature<MineInfo>().name());
    } else {
        m_PlyaerIcon_->initializeOther(*state->rival());
        m_PlyaerName_->setPlainText(state->rival()->name);
    }
    m_PlyaerTitle_->setPlainText(title(level));
    // A need of 0 would divide by zero, so the bar is set empty; otherwise a score of 30 out of
    // 120 fills 0.25 of it.
    m_PlyaerExpBar_->setFillAmount(need == 0 ? 0 : static_cast<float>(score) / static_cast<float>(need));
    m_PlayerExp_->setPlainText(std::to_string(score) + "/" + std::to_string(need));
    if (m_Mask_ && isMine) m_Mask_->getOrAdd<UIClickable>().target = &node();
}

void Battle_Embattle_PVP_PlayerInfo::OnClick() {
    if (!isMine_ || !be_) return;
    // The choice arrives later, so the lambda holds its own reference to the screen and tests it
    // again. An id of 0 means the picker was closed without a choice and sends nothing.
    be_->phiz().Show([screen = be_](uint8_t id) {
        if (id != 0 && screen) screen->sendEmoticon(id);
    });
}

void Battle_Embattle_PVP_PlayerInfo::push_pvp_chat(uint8_t emoticon) {
    if (!isMine_) ShowPhiz(emoticon);
}

void Battle_Embattle_PVP_PlayerInfo::ShowPhiz(uint8_t id) {
    const g_pvp_phiz* row = g_pvp_phiz_k.find(id);
    if (!row || !m_PhizImage_ || !m_PhizDB_ || !m_PhizText_ || !m_PhizGo_) return;
    // No bubble appears once the battle has started or while the panel is inactive in the tree.
    if (EmbattleInfo::current().isStart() || !node().activeInTree()) return;
    m_PhizImage_->setSprite(m_PhizDB_->find(row->icon));
    m_PhizText_->setTranslateText(row->name);
    // The earlier countdown has to stop first. Otherwise an emoticon that arrives two seconds
    // after another would be hidden one second later by the old routine.
    doShowPhizRoutine_.stop();
    doShowPhizRoutine_ = start(doShowPhiz());
}

Routine Battle_Embattle_PVP_PlayerInfo::doShowPhiz() {
    m_PhizGo_->setActive(true);
    co_await seconds(kPhizSeconds);
    m_PhizGo_->setActive(false);
}

}  // namespace legions
