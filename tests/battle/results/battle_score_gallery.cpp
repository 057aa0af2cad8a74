/*
 * Plays a scored battle up to its first kill and takes pictures of the score panel and of both
 * statistics tabs; a second visit stops at the same moment under another battle id.
 */
#include "support/game/gallery.h"
#include "support/game/shown_statistics.h"

namespace legions {
namespace {

BattleField& fight(Gallery& g, const cs_battle_field_info& record) {
    BattleField& field = enterBattle(g, record);
    waitForPanels(g, field);
    fightToFirstKill(g, field);
    g.wait(0.3f);
    return field;
}

void visitStatistics(Gallery& g) {
    g.logIn();
    BattleField& field = fight(g, scoredBattleRecord());
    g.picture("score");
    showStatistics(g, field, cs_battle_result_type::off_win);
    g.picture("dealt");
    g.tap("m_Dfn");
    g.picture("taken");
}

void visitKillCounter(Gallery& g) {
    g.logIn();
    cs_battle_field_info record = scoredBattleRecord();
    // The rest of the record stays as scored; the id alone comes from the sample battle.
    record.battle_id = sampleBattleRecord().battle_id;
    fight(g, record);
}

const GalleryEntry entries[] = {{"BattleStatistics", visitStatistics}, {"BattleTopPanel", visitKillCounter}};

}  // namespace
}  // namespace legions
