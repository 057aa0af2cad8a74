/*
 * Drives the battle's camera and its sounds in a drawn battle. Drags, double clicks and script
 * calls are checked by the camera's position and distance, and sounds by which sources play and
 * how loudly. Further cases enter battles of their own, to look from the defender's side or to
 * start with sound turned off.
 */
#include "battle/presentation/sound/battle_audio_mgr.h"
#include "core/config/setting_util.h"
#include "engine/ui/screen.h"
#include "flow/game_flow.h"
#include "flow/game_sound.h"
#include "support/game/drawn_battle.h"

namespace legions {
namespace {

using BattleView = DrawnBattle;

TEST_F(BattleView, TheGroundFollowsTheFingerWithinTheBounds) {
    const Vec2 middle = Screen::size() / 2.0f;
    dragBetween(middle, middle + Vec2(100, 0));
    // The camera moves against the finger, so the ground goes along with it: 100 to the right
    // gives -20, or 0.2 for each unit dragged.
    EXPECT_NEAR(camera().pos().x, -20, 1);
    // Four drags of 400 would carry the camera 320 further, so it must stop exactly at the left
    // bound.
    for (int drag = 0; drag < 4; ++drag) dragBetween(middle, middle + Vec2(400, 0));
    EXPECT_EQ(camera().pos().x, camera().asset().RunTimeBattle_xMin);

    camera().setPlayerCtrl(false);
    // Drags back towards the middle, where there is room to move, so only the lost control can
    // hold the camera still.
    dragBetween(middle, middle - Vec2(100, 0));
    EXPECT_EQ(camera().pos().x, camera().asset().RunTimeBattle_xMin);
}

TEST_F(BattleView, LevelsGoFarNearMiddleAndAreRememberedForTheNextBattle) {
    const float farthest = camera().asset().RunTimeBattle_DistMax;
    const float nearest = camera().asset().RunTimeBattle_DistMin;
    // Four distances for a cycle of three levels: the last shows that the middle leads back to the
    // farthest.
    for (const float distance : {farthest, nearest, (farthest + nearest) / 2, farthest}) {
        camera().OnDoubleClick(false, true);
        // Refused, as the first is under way.
        camera().OnDoubleClick(false, true);
        // The move is over within this wait. Without it the next click would be refused as well.
        wait(0.4f);
        EXPECT_FLOAT_EQ(camera().dist(), distance);
    }
    GameFlow::inst().enterHomeTown();
    settle();
    enterBattle(*this);
    EXPECT_EQ(camera().clickNumber(), 3);
}

TEST_F(BattleView, ScriptsSetSinglePartsOfTheRig) {
    const Vec3 before = camera().offsetT().localPosition();
    // A "null" leaves that axis as it was, so only x changes, by 4.
    camera().cam_setting("Offset", "Position", "4", "null", "null", 0.1f);
    wait(0.2f);
    EXPECT_EQ(camera().offsetT().localPosition(), before + Vec3(4, 0, 0));

    // The expected errors are declared before the calls that cause them: the first names an
    // unknown part, the second an unknown change.
    const ExpectedError part("layer not find:Lens");
    const ExpectedError change("change not find:Scale");
    camera().cam_setting("Lens", "Position", "0", "0", "0", 1);
    camera().cam_setting("Axis", "Scale", "0", "0", "0", 1);
}

using DefendersView = Journey;

TEST_F(DefendersView, LooksAndDragsTheOtherWay) {
    logIn();
    cs_battle_field_info record = sampleBattleRecord();
    // Puts the player on the defending side, so the camera stands at the far end and the same drag
    // gives +20 where an attacker gets -20.
    record.isPlayerOff = false;
    enterBattle(*this, record);
    BattleCamera& camera = BattleStage::inst()->camera();
    wait(2.5f);
    EXPECT_GT(camera.offsetT().position().z, 100);
    dragBetween(Screen::size() / 2.0f, Screen::size() / 2.0f + Vec2(100, 0));
    EXPECT_NEAR(camera.pos().x, 20, 1);
}

class BattleSound : public DrawnBattle {
public:
    // Needs a battle whose listeners include this manager, as the result of find is used directly.
    BattleAudioMgr& audio() const { return *field().listeners().find<BattleAudioMgr>(); }
    SoundSource& loop(const std::string& name) const {
        return audio().node().child("AudioSource_" + name).get<SoundSource>();
    }
};

TEST_F(BattleSound, LoopsFollowTheLegionsAndMutingSilencesEverything) {
    wait(0.5f);
    // Half a second in, the legions are marching and have not yet met, so only the marching loop
    // plays.
    EXPECT_TRUE(loop("battle_move_mix").isPlaying() && !loop("battle_Melee_Hit_mix").isPlaying());
    waitUntil([&] { return loop("battle_Melee_Hit_mix").isPlaying() && loop("battle_Arrow_Flying_mix").isPlaying(); });

    GameSound::MuteBattleMusic(true);
    GameSound::MuteBattleSoundEffects(true);
    // Started while muted on purpose: the track has to begin in silence and be heard once the
    // music is unmuted below.
    audio().PlayBGM_Lastminute();
    for (const auto& source : audio().node().findAllDown<SoundSource>()) EXPECT_EQ(source->loudness(), 0);
    GameSound::MuteBattleMusic(false);
    EXPECT_EQ(loop("BGM_battle_lastminute2").loudness(), 0.25f);

    audio().battleFinish();
    step();
    EXPECT_FALSE(loop("battle_Roar_loop").isPlaying() || loop("battle_Melee_Hit_mix").isPlaying());
}

TEST_F(BattleSound, VariantsTakeTurnsAndOnlyTheFixedPoolDropsSounds) {
    audio().load3D("hit");
    std::vector<std::shared_ptr<SoundClip>> clips;
    for (int i = 0; i < 5; ++i) clips.push_back(audio().play3D_extend("hit", Vec3(0), {})->clip);
    // The sound has three variants, played in turn, so the fourth play returns to the first clip.
    EXPECT_TRUE(clips[0] != clips[1] && clips[1] != clips[2] && clips[0] == clips[3]);

    const auto playing = [&] {
        return std::ranges::count_if(audio().node().findAllDown<SoundSource>(), [](const auto& source) {
            // The minimum distance of 7, given in the play3D calls below, tells their sources from
            // the others under the same node.
            return source->minDistance == 7 && source->isPlaying();
        });
    };
    for (int i = 0; i < 20; ++i) audio().play3D("hit", Vec3(0), 1, 7, 70);
    // Of 20 sounds asked for together, 16 play and 4 are dropped.
    EXPECT_EQ(playing(), 16);
    // By now the earlier sounds have ended, so the pool has room again and exactly the new one
    // plays.
    wait(2);
    audio().play3D("hit", Vec3(0), 1, 7, 70);
    EXPECT_EQ(playing(), 1);
}

using SilentBattle = Journey;

TEST_F(SilentBattle, MakesNoSources) {
    logIn();
    // Here true turns the sound off. Both settings are made before the battle is entered, so that
    // the manager finds them when it starts.
    SettingUtil::SetBool(SettingUtil::System_Music, true);
    SettingUtil::SetBool(SettingUtil::System_Sound, true);
    const BattleField& field = enterBattle(*this);
    wait(4);
    // The manager itself still exists; it just has no sources beneath it, not even silent ones.
    EXPECT_FALSE(field.listeners().find<BattleAudioMgr>()->node().findDown<SoundSource>());
}

}  // namespace
}  // namespace legions
