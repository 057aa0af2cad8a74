/*
 * Runs passive skills through their whole course: replacing and raising them from another hero,
 * the reasons for a refusal, the chances, the sky eye and the skill tower. Checks such as
 * canReplacePassivelySkill() answer at once, while requests go to the local server and report
 * through a callback, which accepted() or ending() turns into a value. Two ways of counting meet
 * here: records and teachers are addressed by slot, while the place that receives a skill is given
 * by position. The two agree only for the first three, so mixing them up reaches the wrong skill.
 */
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/skills/skill_tower.h"
#include "localserver/features/activities/activities.h"
#include "support/game/hero_journey.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Consume = E_g_hero_skill_consume_type;
using Replace = E_CanReplacePassivelySkill;

constexpr uint16_t kWeiLord = 15001;
constexpr uint16_t kBlue = 13052;

class HeroSkills : public HeroJourney {
public:
    // Takes a slot counted from 1, not a position; 0 would index before the start of the list. The
    // write goes through change(), so that the hero's state follows the record.
    void setSkill(const HeroPtr& hero, uint8_t slot, cs_hero_passively_skill skill) {
        change(hero->hero_guid(), [&](cs_hero& record) { record.passively_skill_l[slot - 1] = skill; });
    }
};

TEST(HeroSkillSlots, PositionsSlotsAndPages) {
    // Each page has three slots numbered in sequence and a fourth from 10 to 12. Position 8, for
    // example, is slot 11, and (8 - 1) / 4 puts it on page 1, counting from 0. The flag tells
    // getPageBySlot() that it is given a position.
    const uint8_t slots[] = {1, 2, 3, 10, 4, 5, 6, 11, 7, 8, 9, 12};
    for (uint8_t position = 1; position <= 12; ++position) {
        EXPECT_EQ(HeroState::analysis_slot(position), slots[position - 1]);
        EXPECT_EQ(HeroSkill::getPageBySlot(position, true), (position - 1) / 4);
        EXPECT_EQ(HeroSkill::getPageBySlot(slots[position - 1]), (position - 1) / 4);
    }
}

TEST_F(HeroSkills, ReplacingAndRaisingASkillRaisePower) {
    const HeroPtr hero = giveHero(kWeiLord, 30, 2), teacher = giveHero(kBlue), second = giveHero(kBlue);
    const auto skills = hero->growth<HeroPassiveSkills>();
    const uint32_t power = hero->power();
    // A copy, taken while the slot is empty. It must still show skill 0 after the replacement, so
    // a SkillItem keeps what it was made from and does not follow the record.
    const SkillItem before = *skills.get_skill_item(2);

    EXPECT_TRUE(accepted(
        [&](auto done) { skills.passivelySkillReplace(2, teacher->hero_guid(), 1, Consume::money, false, 0, done); }));
    EXPECT_EQ(hero->getHeroPassivelySkill(2).skill_id, 3003u);
    EXPECT_EQ(before.skill_id(), 0u);
    EXPECT_EQ(hero->power(), power + 60);

    EXPECT_EQ(skills.canPassivelySkillLevelup(2, second->hero_guid(), Consume::money, false),
              E_CanPassivelySkillLevelup::OK);
    EXPECT_TRUE(
        accepted([&](auto done) { skills.passivelySkillLevelup(2, second->hero_guid(), Consume::money, done); }));
    EXPECT_EQ(hero->power(), power + 120);

    // Only the open page counts. The first page held 60 for the skill the hero came with and 120
    // for the one at level 2, so leaving it takes power + 120 down by 180 to power - 60.
    EXPECT_TRUE(accepted([&](auto done) { skills.RequestChangeSkillPage(1, done); }));
    EXPECT_EQ(hero->power(), power - 60);

    // From here the server answers each attempt to raise a skill with a failed roll, without
    // looking at the teacher, so the guid of 1 does not matter. accepted() is false for a failed
    // roll as well as for a refusal.
    server.serve<cs_request_type::hero_passively_skill_levelup>([](localserver::Player&) { return cs_bool{false}; });
    EXPECT_FALSE(accepted([&](auto done) { skills.passivelySkillLevelup(2, 1, Consume::money, done); }))
        << "the roll failed";
    EXPECT_FALSE(
        accepted([&](auto done) { skills.passivelySkillReplace(2, 999999, 1, Consume::money, false, 0, done); }));
}

TEST_F(HeroSkills, WhyASkillCannotBeReplaced) {
    const HeroPtr hero = giveHero(kWeiLord, 30, 2), teacher = giveHero(kBlue);
    const auto skills = hero->growth<HeroPassiveSkills>();
    setSkill(hero, 1, {3001, 1});
    // Slot 1 holds 3001, and several rows turn on that. Offering 3001 again at position 1 is
    // refused, but position 5 is on the next page and may hold it too. 3011 clashes with 3001 from
    // position 2, yet may take its place at position 1. 3012 fails its condition, being only for
    // Shu. Two stones are accepted and a third is too many.
    const struct {
        uint8_t position;
        uint32_t offered;
        uint16_t stones;
        Replace expected;
    } cases[] = {
        {3, 3003, 0, Replace::SlotIsLock},
        {2, 0, 0, Replace::SourceNotHaveThieSkill},
        {2, 3021, 0, Replace::IsMonsterSkill},
        {1, 3001, 0, Replace::NotAllowSameSkillId},
        {5, 3001, 0, Replace::OK},
        {2, 3012, 0, Replace::NotEnoughCondition},
        {2, 3003, 2, Replace::OK},
        {2, 3003, 3, Replace::StoneOverflow},
        {2, 3011, 0, Replace::SameTemplateId},
        {1, 3011, 0, Replace::OK},
    };
    for (const auto& [position, offered, stones, expected] : cases) {
        // Each round overwrites the teacher's first slot, and the last one leaves 3011 there. The
        // checks after the loop depend on it: at position 1 that skill is allowed, so only the
        // missing diamonds stand in the way.
        setSkill(teacher, 1, {offered, 1});
        EXPECT_EQ(
            skills.canReplacePassivelySkill(position, teacher->hero_guid(), 1, Consume::money, false, stones, false),
            expected)
            << offered << " at " << int{position};
    }
    EXPECT_EQ(skills.canReplacePassivelySkill(2, teacher->hero_guid(), 4, Consume::money, false, 0, false),
              Replace::NotHaveSlot);
    EXPECT_EQ(skills.canReplacePassivelySkill(2, 999999, 1, Consume::money, false, 0, false), Replace::NotHaveHero);
    setResource(E_g_res_type::diamond, 0);
    EXPECT_EQ(skills.canReplacePassivelySkill(1, teacher->hero_guid(), 1, Consume::diamond_real, false, 0, false),
              Replace::NotEnoughRes);
    // The same call as before with only the last argument changed: when it is true, the lack of
    // diamonds is not reported.
    EXPECT_EQ(skills.canReplacePassivelySkill(1, teacher->hero_guid(), 1, Consume::diamond_real, false, 0, true),
              Replace::OK);
}

TEST_F(HeroSkills, APropertyConditionCountsAMissingPropertyAsNone) {
    using enum E_g_battle_prop;
    // The row is copied, changed and put back, because the check is given only the skill's id and
    // takes the condition from the table.
    g_hero_skill skill = g_hero_skill_k.at(3003);
    skill.replace_condition_type = idOf(E_g_hero_skill_replace_condition_type::property);
    skill.replace_condition_value0 = idOf(atk);
    skill.replace_condition_value1 = 100;
    g_hero_skill_k.put(skill);
    const struct {
        PropertyMap properties;
        bool meets;
    } cases[] = {
        {{}, false}, {{{hp_max, 500}}, false}, {{{atk, 99.5f}}, false}, {{{atk, 100}}, true}, {{{atk, 101}}, true},
    };
    // The bound is inclusive and nothing is rounded: 99.5 fails and 100 passes. An absent attack
    // counts as 0, even when other properties are there.
    for (const auto& [properties, meets] : cases) {
        EXPECT_EQ(HeroPassiveSkills::conformSkillReplaceCondition(3003, kBlue, properties), meets)
            << properties.size() << " properties, attack " << properties.valueOr0(atk);
    }
}

TEST_F(HeroSkills, ChancesAndTheGuarantee) {
    g_hero_skill_levelup_prob_k.put({3, 1, 0.5f, 0.1f});
    g_hero_skill_rarity_prob_k.put({3, 1, 0.04f, 0.02f});
    const HeroPtr hero = giveHero(kBlue), teacher = giveHero(kBlue, 60);
    const auto skills = hero->growth<HeroPassiveSkills>();
    EXPECT_FLOAT_EQ(skills.getSkillLevelupProb(Consume::money, *teacher, 1), 0.65f);
    setSkill(teacher, 5, {3003, 1});
    EXPECT_EQ(skills.getUseSkill(1, *teacher)->Slot(), 5);
    // The skill used is now the one in slot 5, and since that slot is locked the chance is halved,
    // from 0.65 to 0.325.
    EXPECT_FLOAT_EQ(skills.getSkillLevelupProb(Consume::money, *teacher, 1), 0.325f) << "from a locked slot";

    change(hero->hero_guid(), [](cs_hero& record) { record.passively_skills_guarantee_replace = {{3003, 90, 1, 1}}; });
    // The activity doubles the guarantee, so its state has to be set before any chance is read.
    // While it is closed a value of 90 leaves the chance at 0.04 + 0.02 = 0.06 and 94 makes it
    // certain; once it is open, 90 is enough. Paying with money gets the bare 0.04 even at 94.
    localserver::closeActivity(server.world(), E_g_activity_type::hero_skill_replace_double_activity);
    deliver();
    EXPECT_FLOAT_EQ(skills.getSkillReplaceProb(Consume::diamond_real, *teacher, 1, 5), 0.06f);
    change(hero->hero_guid(),
           [](cs_hero& record) { record.passively_skills_guarantee_replace[0].guarantee_value = 94; });
    EXPECT_EQ(skills.getSkillReplaceProb(Consume::diamond_real, *teacher, 1, 5), 1);
    EXPECT_FLOAT_EQ(skills.getSkillReplaceProb(Consume::money, *teacher, 1, 5), 0.04f);
    EXPECT_FLOAT_EQ(skills.getSkillReplaceProb(Consume::diamond_real, *teacher, 1, 1), 0.06f) << "on another page";
    localserver::openActivity(server.world(), E_g_activity_type::hero_skill_replace_double_activity);
    change(hero->hero_guid(),
           [](cs_hero& record) { record.passively_skills_guarantee_replace[0].guarantee_value = 90; });
    EXPECT_EQ(skills.getSkillReplaceProb(Consume::diamond_real, *teacher, 1, 5), 1) << "the guarantee counts twice";
    EXPECT_FALSE(hero->is_initial());
}

TEST_F(HeroSkills, TheSkyEyeOpensTheFourthSlots) {
    using Can = SkyEyeTask::can_sky_eye;
    const HeroPtr hero = giveHero(kWeiLord, 50, 6);
    const auto task = hero->getSkyEyeTask();
    EXPECT_EQ(giveHero(kWeiLord)->getSkyEyeTask()->can_open(), Can::NotFunction);
    EXPECT_EQ(task->can_open(), Can::DontMeetTask);
    // This refers to the server's own record. Setting it lets the server's side agree with the
    // push, which carries the same counts to the player's side; the request further down needs
    // both.
    cs_sky_eye_task_data& counted = localserver::heroOf(account(), hero->hero_guid()).eye_data;
    counted = {hero->hero_guid(), 10, 15};
    account().push<cs_s_push_type::update_sky_eye_data>(counted);
    deliver();
    EXPECT_EQ(task->can_open(), Can::NotHaveItem);
    giveItem(106, 5);

    // Only the next request is refused. The button must still be offered and the slot stay locked
    // after it, and the same request then succeeds. Position 8 is the fourth of the second page.
    server.refuseNext(cs_request_type::request_hero_open_eye, cs_error::not_have_hero);
    EXPECT_FALSE(accepted([&](auto done) { task->request_ope_eye(done); }));
    EXPECT_TRUE(hero->growth<HeroPassiveSkills>().is_show_sky_eye_button(4));
    EXPECT_FALSE(hero->isUnlockPassivelySlot(8));
    EXPECT_TRUE(accepted([&](auto done) { task->request_ope_eye(done); }));
    EXPECT_TRUE(hero->isUnlockPassivelySlot(8));
    EXPECT_EQ(task->can_force_open(), SkyEyeTask::can_force_sky_eye::AlreadyUnlock);
}

TEST_F(HeroSkills, TheTowerLearnsRaisesAndTeaches) {
    using Skill = TowerHeroSkill;
    using Ended = std::pair<std::string, bool>;
    /// The refusal's code, empty when the attempt went through, and whether the roll succeeded.
    const auto ending = [&](const auto& operation) {
        // Stays empty until the callback runs. If settle() ends without an answer, value() throws,
        // so a lost reply cannot pass for a failed roll.
        std::optional<Ended> ended;
        operation([&](const Verdict& verdict, const cs_bool& roll) {
            ended = {verdict.refused() ? verdict.refusal().code() : std::string(), roll.b};
        });
        settle();
        return ended.value();
    };
    SkillTower& tower = player().feature<SkillTower>();
    const auto riposte = tower.SkillDic().at(3006);
    const uint64_t first = giveHero(13045)->hero_guid(), second = giveHero(13045)->hero_guid();
    const HeroPtr pupil = giveHero(kWeiLord, 30, 2);

    EXPECT_EQ(ending([&](auto done) { riposte->RequestLevelUp(Skill::Levelup::dust, first, 1, done); }),
              Ended("SlotIsLock", false));
    EXPECT_EQ(riposte->canPassivelySkillImport(pupil.get(), 1, Skill::Import::dust), SkillError::CanNotSelectSkill);
    EXPECT_EQ(riposte->getImportConsume(Skill::Import::dust), (cs_resource{idOf(E_g_res_type::purple_dust), 20}));
    // The refusal hits the first of two identical attempts. The hero offered must survive it,
    // because the second attempt names the same guid and has to succeed.
    server.refuseNext(cs_request_type::request_skill_tower_import, cs_error::not_have_hero);
    const auto import = [&](auto done) { riposte->RequestImport(Skill::Import::dust, first, 1, 0, done); };
    EXPECT_EQ(ending(import), Ended("not_have_hero", false));
    EXPECT_EQ(ending(import), Ended("", true));
    EXPECT_EQ(ending([&](auto done) { riposte->RequestLevelUp(Skill::Levelup::diamond, second, 1, done); }),
              Ended("", true));
    // Learning the skill gave level 1 and raising it made 2, which is the level the pupil is
    // taught below.
    EXPECT_EQ(tower.GetSkillLevel(3006), 2);

    EXPECT_EQ(riposte->canPassivelySkillExport(pupil.get(), 6, 3, Skill::Export::dust), SkillError::StoneOverflow);
    // The stones that go with the attempt are spent.
    const ItemState& stones =
        giveItem(static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::skill_replace_stone_item_id)), 3);
    EXPECT_EQ(ending([&](auto done) { riposte->RequestExport(Skill::Export::dust, pupil->hero_guid(), 6, 2, done); }),
              Ended("", true));
    // The item is held by reference, so this reads the count after the lesson: 3 - 2 = 1.
    EXPECT_EQ(stones.count(), 1u);
    EXPECT_EQ(pupil->getHeroPassivelySkill(6), (cs_hero_passively_skill{3006, 2}));
    // Positions 5 and 6 share the second page, and 6 already holds this skill, so a second copy
    // beside it is refused.
    EXPECT_EQ(riposte->canPassivelySkillExport(pupil.get(), 5, 0, Skill::Export::dust), SkillError::SameTemplateId);
    // Slot 5 is position 6, the place just taught. At level 3 the pupil is ahead of the tower's
    // level 2, and teaching must not lower a skill.
    setSkill(pupil, 5, {3006, 3});
    EXPECT_EQ(riposte->canPassivelySkillExport(pupil.get(), 6, 0, Skill::Export::dust),
              SkillError::LessThanCurrentLevel);
}

}  // namespace
}  // namespace legions
