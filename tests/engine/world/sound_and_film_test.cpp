/*
 * Checks playback by mixing into memory and measuring the peaks, and checks films by reading the
 * picture on show. Sounds are a generated tone or files cut short, and films are assembled byte by
 * byte in the test, so their length and brightness are known beforehand. The film cases use the
 * sound fixture, because a film's sound goes through a sound source and is measured in the same
 * way.
 */
#include "engine/audio/sound_source.h"
#include "engine/film/film_player.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/time.h"
#include "support/base/expected_error.h"
#include "support/engine/asset_folder.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

class SoundTest : public EngineFixture {
protected:
    /// A source with one second of a steady tone.
    static SoundSource& addSource() {
        auto& source = Node::create("Source").add<SoundSource>();
        source.clip = std::make_shared<SoundClip>();
        // As many samples as the rate make exactly one second, which the timing in the tests below
        // depends on.
        for (int i = 0; i < source.clip->rate; ++i)
            source.clip->samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.1)));
        return source;
    }

    /// The peaks of the left and right speakers, once changes have settled.
    static Vec2 listen(SoundDevice& device) {
        // The frame passes on what the test has changed, and the first 0.06 seconds are thrown
        // away so that a volume still on its way does not count. The samples alternate between
        // left and right, hence the index modulo 2.
        runFrames();
        device.mix(0.06f);
        const std::vector<int16_t> samples = device.mix(0.02f);
        Vec2 peaks(0);
        for (size_t i = 0; i < samples.size(); ++i) peaks[i % 2] = std::max<float>(peaks[i % 2], samples[i]);
        return peaks;
    }
};

TEST_F(SoundTest, WithoutADeviceSourcesStillKeepRealTime) {
    SoundSource& source = addSource();
    // With the game's clock stopped, progress can come only from real time. From 0.5 the clip has
    // 0.5 seconds left, so it still plays after 0.4 and is over after 0.6.
    Time::setScale(0);
    source.setTime(0.5f);
    source.play();
    runFor(0.4);
    EXPECT_TRUE(source.isPlaying());
    runFor(0.2);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    runFor(2.5);
    // 2.5 seconds of a looped clip of one second end halfway through the third round.
    EXPECT_NEAR(source.time(), 0.5f, 0.05f);
    source.setActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SoundTest, VolumeDistanceSideAndMuteAreHeard) {
    SoundDevice device(SoundDevice::Output::Memory);
    make("<SoundListener/>");
    SoundSource& source = addSource();
    source.loop = source.spatial = true;
    source.minDistance = 50;
    source.maxDistance = 150;
    source.node().setPosition({0, 0, 40});
    source.play();
    const float full = listen(device).x;
    EXPECT_GT(full, 2000);

    // A distance of 100 is halfway from 50 to 150 and halves the sound, and the volume halves it
    // again, which gives 0.25. The first place, at 40, was nearer than the minimum distance and so
    // gave the full level.
    source.volume = 0.5f;
    source.node().setPosition({0, 0, 100});
    EXPECT_NEAR(listen(device).x / full, 0.25f, 0.02f);
    source.node().setPosition({40, 0, 0});
    const Vec2 fromTheRight = listen(device);
    EXPECT_GT(fromTheRight.y, fromTheRight.x * 2);
    source.mute = true;
    EXPECT_LE(listen(device).y, 2);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(SoundTest, TheLeastImportantSourceLosesItsVoice) {
    SoundDevice device(SoundDevice::Output::Memory);
    SoundSource& tone = addSource();
    tone.priority = 200;
    tone.play();
    SoundSource& crowd = addSource();
    // The crowd is silent, so whatever is heard comes from the tone. Its one-shots ask for as many
    // voices as there are.
    std::ranges::fill(crowd.clip->samples, 0);
    for (size_t i = 0; i < SoundSource::mostVoices; ++i) crowd.playOneShot(crowd.clip);
    EXPECT_LE(listen(device).x, 2);
    // A lower number is more important. The tone does not loop, but the two measurements mix only
    // 0.16 seconds of its one second, so it still has something to play.
    tone.priority = 0;
    EXPECT_GT(listen(device).x, 2000);
}

TEST_F(SoundTest, PackedSoundsLoadAndDamagedOnesAreSilent) {
    EXPECT_NEAR(Assets::load<SoundClip>("BattleAudio/BGM/battle_move_mix")->length(), 2, 0.01);
    const std::string whole = *Assets::read("Sound/2D/ui_sound_button.wav");
    const AssetFolder assets;
    // The cuts run from an empty file, through one that ends inside the 12 bytes that open a RIFF
    // file, to one of 100 bytes. Each must log an error and still give a clip, of length 0.
    for (const size_t length : {0, 11, 20, 40, 100}) {
        const std::string name = fmt::format("cut{}", length);
        assets.put(name + ".wav", whole.substr(0, length));
        const ExpectedError error(name + ".wav");
        EXPECT_EQ(Assets::load<SoundClip>(name)->length(), 0);
    }
}

using FilmTest = SoundTest;

// The values are copied in the machine's own byte order, while RIFF files are little-endian, so
// this relies on a little-endian machine.
std::string words(std::initializer_list<uint32_t> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(uint32_t)};
}

// The size counts the body without the name and the size itself. RIFF pads odd bodies to an even
// length, which is not done here, so bodies must be even.
std::string chunk(const char* name, const std::string& body) {
    return name + words({static_cast<uint32_t>(body.size())}) + body;
}

/// An AVI file of one grey picture that lasts a second, with 8000 mono samples of a square wave.
std::string filmWithSound() {
    const auto stream = [](const char* kind, uint32_t rate, uint32_t sampleSize, const std::string& format) {
        // The rate is also given as the stream's length, so both streams last one second: one
        // picture at 1 a second, and 8000 samples at 8000 a second.
        const std::string header = kind + words({0, 0, 0, 0, 1, rate, 0, rate, 0, 0, sampleSize, 0, 0});
        return chunk("LIST", "strl" + chunk("strh", header) + chunk("strf", format));
    };
    const std::string headers = chunk("avih", words({1000000, 0, 0, 0, 1, 0, 2, 0, 16, 16, 0, 0, 0, 0})) +
                                stream("vids", 1, 0, words({40, 16, 16, 1 | 24 << 16, 0, 768, 0, 0, 0, 0})) +
                                stream("auds", 8000, 2, words({1 | 1 << 16, 8000, 16000, 2 | 16 << 16}));
    std::string wave;
    // A period is 20 samples of two equal bytes, ten high (0x2020 = 8224) and ten low (0xE0E0 =
    // -8096). 400 periods make the 8000 samples.
    for (int period = 0; period < 400; ++period) wave += std::string(20, '\x20') + std::string(20, '\xE0');
    const std::string body = chunk("00db", std::string(768, '\x80')) + chunk("01wb", wave);
    return chunk("RIFF", "AVI " + chunk("LIST", "hdrl" + headers) + chunk("LIST", "movi" + body));
}

TEST_F(FilmTest, ItsSoundIsHeardUntilItIsStopped) {
    SoundDevice device(SoundDevice::Output::Memory);
    const AssetFolder assets;
    assets.put("horn.avi", filmWithSound());
    auto& player = make(R"(<FilmPlayer clip="horn"/>)").get<FilmPlayer>();
    EXPECT_GT(listen(device).x, 2000);
    EXPECT_NEAR(player.node().get<SoundSource>().clip->length(), 1, 0.02);
    player.stop();
    EXPECT_LE(listen(device).x, 2);
}

TEST_F(FilmTest, PicturesFollowInTimeAndTheEndIsAnnounced) {
    std::string film = "YUV4MPEG2 W18 H10 F2:1 Ip A1:1 C444\n";
    // At two pictures a second the dark one shows until 0.5 and the bright one until 1. Each has
    // 180 bytes of brightness, then two colour planes of 180 at the neutral value.
    for (const int brightness : {16, 235})
        film += "FRAME\n" + std::string(180, static_cast<char>(brightness)) + std::string(360, '\x80');
    const AssetFolder assets;
    assets.put("dawn.y4m", film);
    auto& player = make(R"(<FilmPlayer clip="dawn"/>)").get<FilmPlayer>();
    int endings = 0;
    player.eventEnded.subscribe(&player, [&] {
        // Playing again from inside the event must work. Only the first ending does so, which
        // makes the second, at about 2 seconds, the last.
        if (++endings == 1) player.play();
    });
    // This is the last pixel of the 18 by 10 picture, so a picture that is not filled to its
    // corner is noticed.
    const auto shade = [&] { return player.texture()->picture().at(17, 9).g; };

    runFor(0.4);
    EXPECT_LT(shade(), 5);
    runFor(0.5);
    EXPECT_GT(shade(), 250);
    EXPECT_EQ(endings, 0);
    runFor(0.3);
    EXPECT_LT(shade(), 5);
    runFor(2);
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(player.isPlaying());

    assets.put("torn.mp4", "not a film");
    const ExpectedError error("torn.mp4");
    player.setClip(Assets::load<FilmClip>("torn"));
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace
}  // namespace legions
