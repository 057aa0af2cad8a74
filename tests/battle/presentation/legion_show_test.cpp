/*
 * Checks how a legion's soldiers are laid out, moved, thrown and removed on the drawn field. The
 * layout tests call the placing functions directly or build their own battle, while the LegionShow
 * tests share a drawn battle and act on its lancers or riders. Counts of soldiers, motion slots
 * and effects serve as evidence: they must return to a known figure once a throw, rush or death
 * has run its course.
 */
#include "support/game/drawn_battle.h"
#include "tables/rows.h"

namespace legions {
namespace {

using LegionLayout = Journey;

TEST_F(LegionLayout, RanksStandBehindTheHeroMirroredForTheDefender) {
    logIn();
    g_formation_k.put({.id = 200, .row = 1, .column13 = 1, .column14 = 2});
    g_formation_k.put({.id = 200, .row = 3, .column1 = 1});
    // Offsets from the hero as seen by the attacker; multiplying by side turns them round for the
    // defender. With the hero at (10, 20), the first soldier belongs near (10, 14.5) for the
    // attacker and (10, 25.5) for the defender, give or take one unit.
    const Vec2 offsets[] = {{0, -5.5f}, {4.33f, -3}, {-51.96f, -15.5f}};
    for (const float side : {1.0f, -1.0f}) {
        std::vector<int> flags;
        const auto places = getSoldiersClusterPos(3, {10, 20}, side > 0, &flags, true, 200);
        ASSERT_EQ(places.size(), 3U);
        for (int i = 0; i < 3; ++i) EXPECT_LE(glm::distance(places[i], Vec2(10, 20) + offsets[i] * side), 1.001f);
        EXPECT_EQ(flags, std::vector{1});
    }
    EXPECT_TRUE(getSoldiersClusterPos(3, {}, true, nullptr, false, 200).empty());

    // Each tuple holds the row's setting, the profession and the expected number of points. With
    // setting 0 the profession decides: 7 for the first, 3 for the others. Otherwise the setting
    // decides, and 6 gives 7 points.
    const std::tuple<int, int, size_t> sizes[] = {{0, 1, 7}, {0, 3, 3}, {0, 11, 3}, {1, 1, 1}, {3, 1, 3}, {6, 3, 7}};
    for (const auto& [setting, prof, count] : sizes) {
        g_soldiers_type_k.put({.type = 200, .custom_modelNumPerCluster = static_cast<uint8_t>(setting)});
        EXPECT_EQ(getSamplePointList(prof, 200, 1).size(), count);
    }
    // Two rings round a centre make 1 + 6 + 12 = 19 points.
    EXPECT_EQ(Hexagon::sample(2).size(), 19U);
}

TEST_F(LegionLayout, SoldiersOfTheImmovableKindStayWhereTheyStandWhenPushed) {
    logIn();
    // A copy of row 2 under type 18, so the soldiers differ from ordinary ones by their type
    // alone. Both the row and the record must be changed before the battle is entered.
    g_soldiers_type immovable = g_soldiers_type_k.at(2);
    immovable.type = 18;
    g_soldiers_type_k.put(immovable);
    cs_battle_field_info record = sampleBattleRecord();
    for (cs_battle_legion_info& legion : record.off_player.legions) {
        if (legion.template_id == 15005) legion.soldier_type = immovable.type;
    }
    BattleField& field = enterBattle(*this, record);
    BattleLegion& spearmen = *field.getLocalPlayer(true).findLegion(15005);
    BattleLegion& attacker = *field.getLocalPlayer(false).legions().front();
    BattleLegionShow& show = *spearmen.showAs<BattleLegionShow>();
    const size_t all = show.soldierClusters().size();
    ASSERT_GT(all, 0U);

    // Neither a single death nor a push may take a cluster of this kind out of its place.
    show.soldierClusterDie(Vec3(0), *show.soldierClusters().front(), true);
    show.pushed(attacker);
    EXPECT_EQ(show.soldierClusters().size(), all);
    EXPECT_TRUE(std::ranges::none_of(show.soldierClusters(), [](const auto& cluster) { return cluster->isPushed(); }));
}

class LegionShow : public DrawnBattle {
public:
    void wound(BattleLegion& legion, int percent) {
        // Damage is a share of full health: 50 takes half of it, and 1000 takes ten times the
        // whole, which leaves no doubt about the death.
        const FP::Number share = legion.getStat(StatID::hp_max) * FP::Number::fromInt(percent) / FP::Number::N100;
        legion.takeDamage(enemy(), share, false, DamageType::Normal);
    }

    /// Keeps every legion out of the fight.
    void holdStill() {
        // Tests that count soldiers call this first, so that the fight does not change the numbers
        // they compare.
        for (BattleLegion* legion : field().legions()) legion->switchState(SwitchState_Stun{FP::Number::N100});
    }
};

TEST_F(LegionShow, SoldiersKeepRanksOnTheMarchAndFightOnContact) {
    BattleLegionShow& show = showOf(lancers());
    // Measured from the hero, so the march itself cancels out and what is left is the drift within
    // the ranks.
    const auto offset = [&] { return show.soldierClusters().back()->pos2D() - show.heroCluster()->pos2D(); };
    const Vec2 before = offset();
    wait(2);
    EXPECT_LT(glm::distance(offset(), before), 1);

    const auto fights = [](const auto& cluster) { return cluster->instances().front().model->animName == "attack"; };
    waitUntil([&] { return std::ranges::any_of(show.soldierClusters(), fights); }, "a melee");
    EXPECT_EQ(show.state(), BattleLegionShow::State::attack);
    waitUntil([&] { return stage().mcMgr().usedCount() > 20; }, "a volley");
}

TEST_F(LegionShow, ThrownSoldiersComeBackUnlessHealthWasLost) {
    holdStill();
    const int all = soldiersOf(lancers());
    showOf(lancers()).pushed(enemy());
    EXPECT_LT(soldiersOf(lancers()), all / 2);
    waitUntil([&] { return soldiersOf(lancers()) == all; }, "their return");
    EXPECT_EQ(showOf(lancers()).clusters().back()->instances().front().model->animName, "idle");

    showOf(lancers()).pushed(enemy());
    // The wound has to fall between the throw and the return, because the losses are settled when
    // the soldiers come back.
    wait(2.2f);
    wound(lancers(), 50);
    wait(8);
    // Half the health costs a third of the soldiers, rounded down: of 21, 0.33 * 21 = 6.93 drops 6
    // and 15 return.
    EXPECT_EQ(soldiersOf(lancers()), all - static_cast<int>(0.33f * all));
    EXPECT_EQ(stage().mcMgr().usedCount(), 0);
}

TEST_F(LegionShow, RidersRushAheadExceptAtSpearsFromWhichTheyBounceForGood) {
    holdStill();
    BattleLegion& riders = *field().getLocalPlayer(true).findLegion(15002);
    BattleLegionShow& show = showOf(riders);
    const int all = soldiersOf(riders);
    // Against spears the rush does not start, so no soldier leaves the ranks.
    show.riderRush({0, 1}, lancers());
    EXPECT_EQ(soldiersOf(riders), all);

    const auto first = show.soldierClusters().front();
    const float from = first->pos2D().y;
    // The riders serve as their own target here, being a legion without spears. All of them leave
    // the ranks at once and are back within half a second.
    show.riderRush({0, 1}, riders);
    EXPECT_EQ(soldiersOf(riders), 0);
    wait(0.5f);
    EXPECT_EQ(soldiersOf(riders), all);
    EXPECT_NEAR(first->pos2D().y - from, 1.6f * show.moveSpeed(), 5);
    EXPECT_GT(first->instances().front().model->animSpeed(), 0);

    show.pushed_riderRushLancer({0, 1});
    // Ordinary thrown soldiers would have returned by now; these stay thrown.
    wait(10);
    EXPECT_TRUE(first->isPushed());
}

TEST_F(LegionShow, NothingOfADeadLegionStaysOnTheField) {
    holdStill();
    BattleLegion& legion = lancers();
    BattleLegionShow& show = showOf(legion);
    // Shared ownership keeps the models readable after the legion has dropped its show.
    std::vector<std::shared_ptr<LegionCluster::Model>> models;
    for (const auto& cluster : show.clusters()) {
        cluster->addVFX("skill_buff", 0, 0, false);
        for (const auto& figure : cluster->instances()) models.push_back(figure.model);
    }
    // One effect was added to each cluster, so taking away the number of clusters leaves the
    // effects that belong to others. The final check allows one more for each legion on the field.
    const size_t othersEffects = stage().vfxMgr().liveCount() - show.clusters().size();
    show.soldierClusterDie(Vec3(0), *show.soldierClusters().front(), true);
    wound(legion, 1000);
    wait(0.5f);
    EXPECT_FALSE(legion.show());
    EXPECT_EQ(models.front()->animName, "die");
    wait(10);
    EXPECT_TRUE(std::ranges::none_of(models, &LegionCluster::Model::show));
    EXPECT_LE(stage().vfxMgr().liveCount(), othersEffects + field().legions().size());
    EXPECT_EQ(stage().mcMgr().usedCount(), 0);
}

TEST_F(LegionShow, SoldiersWithoutModelsCanBeThrownAndDie) {
    g_soldiers_type row = g_soldiers_type_k.at(lancers().info().soldier_type);
    const g_soldiers_type original = row;
    row.custom_modelNumPerCluster = 5;
    g_soldiers_type_k.put(row);
    // Must stand before the show is built, since building it reports the bad setting. The table
    // row is put back straight afterwards, while the show keeps its clusters without models.
    const ExpectedError invalid("Invalid custom_modelNumPerCluster: 5");
    BattleLegionShow show(lancers(), stage());
    g_soldiers_type_k.put(original);

    const auto cluster = show.soldierClusters().front();
    show.soldierClusterDie(Vec3(0), *cluster, true);
    show.startDie();
    show.destroy();
    step(2);
    EXPECT_FALSE(cluster->isPushed());
}

TEST_F(LegionShow, ADanceGathersTheSoldiersAndAnAmbushHidesThem) {
    holdStill();
    BattleLegionShow& show = showOf(lancers());
    show.startDance();
    wait(3);
    for (const auto& cluster : show.soldierClusters()) {
        EXPECT_EQ(cluster->instances().front().model->animName, "idle");
        // A positive product means that the soldier faces the hero to within a quarter turn.
        EXPECT_GT(glm::dot(onPlane(cluster->dir()), show.heroCluster()->pos2D() - cluster->pos2D()), 0);
    }
    show.ambush_enter();
    EXPECT_FALSE(show.randomOneCluster()->instances().front().model->show());
    show.ambush_end();
    EXPECT_TRUE(show.randomOneCluster()->instances().front().model->show());
}

}  // namespace
}  // namespace legions
