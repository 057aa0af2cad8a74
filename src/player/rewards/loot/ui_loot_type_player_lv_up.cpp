/*
 * Plays the levels gained one at a time. showLevel takes the next level off the list and starts
 * the entrance animation, whose end event pops in the lines that changed; endLevel then puts
 * everything in its final state. For levels 5 and 6, a tap after 5 has ended starts 6, and when 6
 * has ended the page offers to continue and sets isShowEnd.
 */
#include "engine/tween/tween.h"
#include "player/rewards/loot/loot_type_base.h"
#include "player/rewards/loots.h"
#include "player/rewards/reward_hooks.h"
#include "tables/rows.h"
#include "ui/effects/animation_events.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// The page that shows each level gained, with what it brings.
class UI_LootType_PlayerLvUp final : public LootTypeBase {
public:
    void describe(Fields& f) override {
        f.field("level_", level_);
        f.field("animator_level", animation_);
        f.field("obj_rewards", objRewards_);
        f.field("txt_energy", energy_);
        f.field("m_MaxLevel", maxLevel_);
        f.field("m_MaxCount", maxCount_);
        f.field("m_MaxCost", maxCost_);
    }

    void init(Rewards_Loot& loot) override {
        // A copy, because showLevel erases from it and the loot's own entry must stay whole.
        levels_ = loot.playerLvUp;
        animation_->event_AnimationShowEnd.replace(this, [this] { animation_end(); });
        animation_->setActive(false);
        objRewards_->setActive(false);
    }

    void show() override {
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_PowerUp_1stclass");
        offerSkip();
        showLevel();
    }

    // The same button does two things: while a level is playing it jumps to its end, and once the
    // level has ended it starts the next.
    void skip(bool) override { levelEnded_ ? showLevel() : endLevel(); }

private:
    void showLevel() {
        // Needs a level in the list. A page without levels is dropped by Loots::Find, and after
        // the last level endLevel hides the skip button that leads here.
        const int level = levels_.front();
        levels_.erase(levels_.begin());
        levelEnded_ = false;
        controls().hideNote();
        objRewards_->setActive(false);
        level_->setText(level);
        fillLines(level);
        // Switching it on anew replays its entrance.
        animation_->setActive(false);
        animation_->setActive(true);
    }

    // Compares the row of this level with the one below, so both must be in the table. A cost
    // limit going from 20 to 22 reads "20->22"; an unchanged limit switches its line off.
    void fillLines(int level) {
        const g_player_level& now = g_player_level_k.at(level);
        const g_player_level& before = g_player_level_k.at(level - 1);
        lines_.clear();
        energy_->setText(fmt::format("+{}", now.rwd_energy));
        offerLine(*energy_->node().parent(), now.rwd_energy != 0);
        maxCost_->format("{0}-><color=#00FF56>{1}</color>", before.hero_cost_max, now.hero_cost_max);
        offerLine(*maxCost_->node().parent(), now.hero_cost_max > before.hero_cost_max);
        maxCount_->format("ui_loot_heroMaxCountTo", now.hero_cnt);
        offerLine(maxCount_->node(), now.hero_cnt > before.hero_cnt);
        maxLevel_->format("ui_loot_heroMaxLvTo", RewardHooks::heroMaxLevel(level));
        offerLine(maxLevel_->node(), RewardHooks::heroMaxLevel(level) > RewardHooks::heroMaxLevel(level - 1));
    }

    void offerLine(Node& line, bool applies) {
        line.setActive(applies);
        // Scaled to nothing until its turn comes. Only lines that apply enter lines_, so the
        // pop-in spends no time on hidden ones, and their order there is the order of appearance.
        line.setLocalScale(Vec3(0));
        if (applies) lines_.emplace_back(line);
    }

    void animation_end() {
        // The entrance may report its end after a skip has already finished the level; playing the
        // lines again would then undo the final state.
        if (levelEnded_) return;
        objRewards_->setActive(true);
        sequence_ = Sequence(*this);
        for (const Ref<Node>& line : lines_)
            sequence_.append(
                tweenValue(*line, 3.0f, 1, 0.16f, [line](float scale) { line->setLocalScale(Vec3(scale)); }));
        sequence_.appendCallback([this] { endLevel(); });
    }

    void endLevel() {
        // Reached from the sequence's last step as well as from a skip. In the second case the
        // tweens must stop first, or they would go on changing the scales set below.
        sequence_.kill();
        objRewards_->setActive(true);
        for (const Ref<Node>& line : lines_) line->setLocalScale(Vec3(1));
        levelEnded_ = true;
        // More levels to come: the skip button stays, now with the note, and its next press leads
        // to showLevel.
        if (!levels_.empty()) return offerSkip(true);
        offerContinue();
        isShowEnd = true;
    }

    Ref<UIText> level_, energy_, maxLevel_, maxCount_, maxCost_;
    Ref<UI_AnimatorEvent> animation_;
    Ref<Node> objRewards_;
    /// Those still to show.
    std::vector<uint8_t> levels_;
    std::vector<Ref<Node>> lines_;
    Sequence sequence_;
    bool levelEnded_ = false;
};
LEGIONS_COMPONENT(UI_LootType_PlayerLvUp);

}  // namespace
}  // namespace legions
