// The formation screen's boxes and totals.
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/panels/battle_embattle_power.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/runtime/battle_mgr.h"
#include "core/game_mgr.h"
#include "heroes/model/hero_state.h"
#include "player/guide_line/guide_line.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// The cost cap that maxCost() gives when no player state is loaded.
constexpr int costWithoutPlayer = 100;
// The guide's stages below this one keep the outer lines closed, so stages 0 and 1 close them and
// stage 2 opens them.
constexpr int firstStageWithAllLines = 2;

// An empty box holds a null hero and adds 0. `value` may be a lambda or a pointer to a member
// function, since std::invoke takes both, and a bool result counts as 1.
template <class Value>
int sumOver(const LineUp& heroes, Value value) {
    int sum = 0;
    for (const HeroPtr& hero : heroes) sum += hero ? static_cast<int>(std::invoke(value, *hero)) : 0;
    return sum;
}

// `except` is compared as a pointer, so another hero object with the same template id stays in the
// list. The default null leaves nobody out, as empty boxes are skipped anyway.
TemplateIds idsOf(const LineUp& heroes, const HeroPtr& except = nullptr) {
    TemplateIds ids;
    for (const HeroPtr& hero : heroes) {
        if (hero && hero != except) ids.push_back(hero->hero_id());
    }
    return ids;
}

}  // namespace

// Gives null for an index outside the side's boxes, so callers must test the result.
Ref<Battle_Embattle::Box> Battle_Embattle::getBoxInfo(bool isOffensive, int index) const {
    const Boxes& side = boxesOf(isOffensive);
    if (index >= 0 && index < std::ssize(side)) return side[index];
    if (isDebugBuild()) logInfo("not find Legion index :{}", index);
    return nullptr;
}

int Battle_Embattle::CurrentLocalHerosCount() const {
    return sumOver(info().localHeros(), [](const HeroState&) { return 1; });
}

int Battle_Embattle::HelpHeroNumber() const {
    return sumOver(info().localHeros(), &HeroState::isMineNpcHero);
}

int Battle_Embattle::currentCost() const {
    return sumOver(info().localHeros(), &HeroState::cost);
}

int Battle_Embattle::maxCost() {
    return GameMgr::findPlayerState() ? BattleArrays::current().GetCurrentMaxCost() : costWithoutPlayer;
}

// Tells whether the outer lines are closed. A study battle decides by its own table row, closing
// them for a 3 by 3 field, and ignores the guide. Elsewhere the current guide task decides, and
// with no player or no task the lines are open.
bool Battle_Embattle::CheckFirstAndLastLineLock() {
    if (info().type == E_g_battle_type::study) {
        const g_battle_study& study = g_battle_study_k.at(info().battleId);
        return study.line_num == 3 && study.row_num == 3;
    }
    const auto player = GameMgr::findPlayerState();
    const GuideState* task = player ? player->feature<GuideLine>().curGuideState() : nullptr;
    return task && task->stage() < firstStageWithAllLines;
}

bool Battle_Embattle::isClosed(const Box& box) {
    return (box.lineId() == 0 || box.lineId() == EmbattleInfo::lines - 1) && CheckFirstAndLastLineLock();
}

// Moves each hero out of a closed line into the first empty open box. If none is left he stays
// where he is. Cards and totals are not redrawn here; that takes a refresh().
void Battle_Embattle::clearClosedLines() {
    const Boxes& own = local_BoxsInfo();
    for (const Ref<Box>& box : own) {
        if (!box->hero() || !isClosed(*box)) continue;
        const auto free = std::ranges::find_if(own, [](const Ref<Box>& to) { return !to->hero() && !isClosed(*to); });
        if (free != own.end()) exchange(*box, **free);
    }
}

// During a drag all boxes show their drag look. Otherwise a box is offered for adding only if it
// is the player's own, is empty, and the line-up is below its limit: with 5 of 5 placed, no empty
// box is offered.
void Battle_Embattle::RefreshAllBoxState(bool isDrag) {
    const bool hasRoom = CurrentLocalHerosCount() < localHeroCnMaxNum_;
    for (const bool isOffensive : {true, false}) {
        for (const Ref<Box>& box : boxesOf(isOffensive)) {
            box->setActive(!isClosed(*box));
            isDrag ? box->ShowO() : box->setState(hasRoom && box->isLocal() && !box->hero());
            box->placeCard();
        }
    }
}

// The order matters: RefreshLocalRelation() brings each hero's line-up power up to date, and
// RefreshNumericals() then sums those powers. The event comes last, so that listeners find the new
// totals.
void Battle_Embattle::refresh() {
    RefreshAllBoxState(false);
    RefreshLocalRelation();
    UpdateCost();
    RefreshNumericals();
    eventLineUpChanged.raise();
}

void Battle_Embattle::UpdateCost() {
    m_Cost_->format("{0}/{1}", currentCost(), maxCost());
    m_HeroCost_->format("{0}/{1}", CurrentLocalHerosCount(), localHeroCnMaxNum_);
}

void Battle_Embattle::RefreshLocalRelation() {
    const TemplateIds lineUp = idsOf(info().localHeros());
    for (const Ref<Box>& box : local_BoxsInfo()) {
        const HeroPtr& hero = box->hero();
        if (!hero) continue;
        // The bond's names need the hero's companions without himself, while his power below is
        // worked out from the whole line-up, himself included.
        box->card().showOneFate(*hero, idsOf(info().localHeros(), hero));
        hero->updateEmbattlePower(lineUp);
        box->card().Init(hero->EmbattlePower(), hero->EmbattlePowerRelationPercent());
    }
}

// Shows both sides' power and hands the player's own figures to BattleMgr. Relies on the line-up
// powers already being up to date.
void Battle_Embattle::RefreshNumericals() {
    EmbattleInfo& record = info();
    m_MinePower_->Initialize(record.isOffensive, sumOver(record.localHeros(), &HeroState::EmbattlePower));
    BattleMgr& mgr = *BattleMgr::inst();
    BattleMgr::Powers& forResult = record.isOffensive ? mgr.offLegionsPower() : mgr.defLegionsPower();
    // Cleared first, or heroes taken out of the line-up would keep their entries.
    forResult.clear();
    for (const HeroPtr& hero : record.localHeros()) {
        if (hero) forResult[hero->hero_id()] = hero->EmbattlePower();
    }
    // The enemy's power comes from the tips if there are any, else from the remote heroes. A
    // remotePower other than 0 overrides both: tips of 300 and 200 show 500, but with a
    // remotePower of 800 the panel shows 800.
    int64_t remote = record.remoteTipsInfo.empty() ? sumOver(record.remoteHeros(), &HeroState::power) : 0;
    for (const auto& tips : record.remoteTipsInfo) remote += tips ? tips->power : 0;
    m_EnemyPower_->Initialize(!record.isOffensive, record.remotePower != 0 ? record.remotePower : remote);
}

}  // namespace legions
