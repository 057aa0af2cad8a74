/*
 * Picks one of two child panels when the battle starts and passes later calls on to it. A battle
 * with a score box row gets the score line, and the others get a bare kill count. The choice is
 * made once in init and kept in a flag that the frame update and the result query both read, so
 * init has to run before either of them.
 */
#include "battle/interface/panels/battle_panel_top.h"
#include "battle/results/score/battle_panel_top_collection1.h"
#include "battle/results/score/battle_score.h"
#include "simulation/field/battle_field.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The plain kill counter.
class BattlePanel_Top_Collection0 final : public Component {
public:
    void describe(Fields& f) override { f.field("killHeroText", killHeroText_); }

    void init(const BattleField& field) {
        bf_ = &field;
        // Writes the starting 0, because updateFrame leaves the text alone while the count is
        // still 0.
        killHeroText_->setText(killHeroNum_);
    }

    void updateFrame() {
        const int kills = bf_->getPlayerBSAllKillNum(true);
        // The exchange stores the new count and returns the old one, so the text is rewritten only
        // when they differ: 3 then 3 does nothing, 3 then 4 writes 4.
        if (std::exchange(killHeroNum_, kills) != kills) killHeroText_->setText(kills);
    }

private:
    Ref<UIText> killHeroText_;
    const BattleField* bf_ = nullptr;
    int killHeroNum_ = 0;
};

/// The score panel: the score line in a battle with reward boxes, and else the kill counter.
class BattleCollectionMgr final : public Component, public IBattleScorePanel {
public:
    void describe(Fields& f) override {
        f.field("collection0", collection0_);
        f.field("collection1", collection1_);
    }

    void init(BattleField& field) override {
        const g_battle_score_box* boxes = scoreBoxesOf(field.info().battle_id);
        hasBoxes_ = boxes != nullptr;
        collection0_->setActive(!hasBoxes_);
        collection1_->setActive(hasBoxes_);
        // The row lookup with at() runs only when boxes were found, and that already proved that
        // the battle's id has a row.
        hasBoxes_ ? collection1_->init(field, g_battle_k.at(field.info().battle_id), *boxes)
                  : collection0_->init(field);
    }

    void updateFrame(float seconds) override {
        hasBoxes_ ? collection1_->updateFrame(seconds) : collection0_->updateFrame();
    }

    std::pair<std::string, std::string> collected() const override {
        // Without boxes the score line was never initialised, so the caller gets two empty
        // strings.
        if (!hasBoxes_) return {};
        return {collection1_->str(), collection1_->value()};
    }

private:
    Ref<BattlePanel_Top_Collection0> collection0_;
    Ref<BattlePanel_Top_Collection1> collection1_;
    bool hasBoxes_ = false;
};

}  // namespace

LEGIONS_COMPONENT(BattlePanel_Top_Collection0);
LEGIONS_COMPONENT(BattleCollectionMgr);

}  // namespace legions
