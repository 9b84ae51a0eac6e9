/*
 * Tests sound from the clip file up to the mixer: the length read from a WAV, how sources keep
 * time, and what they ask of the sound device. The fixture writes a half-second clip, puts its
 * folder first in the asset search and moves an engine on in small frames, so playing time follows
 * the engine and not real time. Many tests need no device, as a source keeps its time without one.
 * Others install a RecordingDevice and read its voices, and the last two open the real mixer.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClips.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/MixerAudioDevice.h"
#include "Engine/Audio/WavInfo.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Tests/Engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Lowest byte first, as WAV stores its numbers: 8000 is 0x1F40 and becomes 40 1F 00 00.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

// A mono 16-bit 8000 Hz WAV: 16000 bytes per second. `claimed` is what the data chunk's
// header says, `present` how many sample bytes follow.
std::string Wav(std::uint32_t claimed, std::uint32_t present, bool extraChunk = false) {
    std::string s = "RIFF";
    Put32(s, 0);
    s += "WAVE";
    if (extraChunk) {
        s += "LIST";
        // The chunk says 3 bytes but takes up 4. A reader that moves on by the stated size alone
        // would miss the start of the next chunk by one byte.
        Put32(s, 3);
        s += "abc";
        s.push_back('\0');  // odd chunks are padded
    }
    s += "fmt ";
    Put32(s, 16);
    // The format fields in order: PCM, one channel, 8000 samples a second, 16000 bytes a second
    // (8000 times 2), 2 bytes per sample frame, 16 bits per sample.
    Put16(s, 1);
    Put16(s, 1);
    Put32(s, 8000);
    Put32(s, 16000);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, claimed);
    s.append(present, '\0');
    return s;
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(WavLengthTest, MeasuresTheDataChunkAgainstTheByteRate) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> length;
    };
    // Lengths are data bytes over 16000 bytes a second, so 8000 bytes give 0.5 s. The truncated
    // file claims 64000 bytes, or 4 s, but holds 8000, and what is present counts. A file with no
    // data has length 0, which differs from having no length at all.
    const Case cases[] = {
        {"half", Wav(8000, 8000), 0.5},
        {"after-other-chunk", Wav(16000, 16000, true), 1.0},
        {"truncated", Wav(64000, 8000), 0.5},
        {"empty-data", Wav(0, 0), 0.0},
        {"not-riff", "JUNKxxxxWAVE", std::nullopt},
        {"header-only", "RIFF", std::nullopt},
        {"no-format", "RIFF\0\0\0\0WAVEdata\x04\0\0\0abcd", std::nullopt},
    };
    for (const Case& c : cases) {
        Write(folder / c.name, c.bytes);
        const auto length = zk::WavLength(folder / c.name);
        // Must agree before the lengths are compared, since *c.length may be read only when it
        // holds a value.
        ASSERT_EQ(length.has_value(), c.length.has_value()) << c.name;
        if (length) {
            EXPECT_DOUBLE_EQ(*length, *c.length) << c.name;
        }
    }
    EXPECT_FALSE(zk::WavLength(folder / "missing.wav"));
}

// Records what sources ask of the sound device.
class RecordingDevice final : public zk::AudioDevice {
public:
    // One sound as the device was last told about it. Stopped voices stay in the list, so a test
    // can look at them afterwards.
    struct Voice {
        std::string file;
        bool loop = false;
        float gain = 0;
        bool held = false;
        bool stopped = false;
    };
    // The voice number is the index in `voices`. Entries are not removed, so a number stays valid
    // for the life of the device and at() throws for one that was not handed out.
    int Start(const fs::path& file, bool loop, float gain) override {
        voices.push_back({file.filename().string(), loop, gain});
        return static_cast<int>(voices.size()) - 1;
    }
    void Stop(int voice) override { voices.at(voice).stopped = true; }
    void SetHeld(int voice, bool held) override { voices.at(voice).held = held; }
    void SetGain(int voice, float gain) override { voices.at(voice).gain = gain; }
    std::vector<Voice> voices;
};

class AudioSourceTest : public ::testing::Test {
protected:
    // The temporary folder goes in front of the saved ones, so the test clip is found there while
    // the game's own clips can still be found behind it. The clips are reset after the folders
    // change, here and in the destructor, so that no lookup made through the former folders is
    // carried over.
    AudioSourceTest() : saved_(zk::Assets::SearchDirs()) {
        Write(folder_ / "Audio/Test/Half.wav", Wav(8000, 8000));
        std::vector<fs::path> dirs{folder_.path()};
        dirs.insert(dirs.end(), saved_.begin(), saved_.end());
        zk::Assets::SetSearchDirs(dirs);
        zk::AudioClips::Reset();
    }
    ~AudioSourceTest() override {
        zk::Assets::SetSearchDirs(saved_);
        zk::AudioClips::Reset();
    }

    zk::AudioSource& Source(const std::string& clip = "Test/Half") {
        zk::GameObject& o = engine_.world().CreateObject("Speaker");
        auto& source = o.AddComponent<zk::AudioSource>();
        source.setClip(clip);
        return source;
    }
    // Runs the engine in frames of 0.02 s. Times are therefore checked with a tolerance of just
    // over one frame.
    void Advance(float seconds) { engine_.Advance(seconds, 0.02f); }

    TempFolder folder_;
    std::vector<fs::path> saved_;
    // Declared before the engine and so destroyed after it: a test may leave this device
    // installed, and the engine's sources can still reach it while they go.
    RecordingDevice device_;
    zk::Engine engine_;
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAfterItsLength) {
    zk::AudioSource& source = Source();
    source.Play();
    // The clip lasts 0.5 s: at 0.44 s it still plays, at 0.54 s it has ended by itself and its
    // time is back at 0.
    Advance(0.44f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.42f, 0.021f);
    Advance(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    zk::AudioSource& source = Source();
    source.setLoop(true);
    source.Play();
    // 1.3 s is two full rounds of 0.5 s and part of a third, so the time must have wrapped to
    // below the clip's length.
    Advance(1.3f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 0.5f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSoundEffectsButNotMusic) {
    zk::AudioSource& effect = Source();
    zk::AudioSource& music = Source();
    music.setIgnoreListenerPause(true);
    effect.Play();
    music.Play();
    Advance(0.1f);
    zk::AudioListener::setPause(true);
    Advance(1.0f);
    // Held by the listener, the effect still counts as playing and its time stands near 0.1 s. The
    // music ignored the pause, so its 0.5 s ran out during the second that passed.
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.time(), 0.08f, 0.021f);
    EXPECT_FALSE(music.isPlaying());
    zk::AudioListener::setPause(false);
    // The effect had about 0.4 s left, so another 0.5 s takes it past its end.
    Advance(0.5f);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(AudioSourceTest, OwnPauseResumesWhereItWas) {
    zk::AudioSource& source = Source();
    source.Play();
    Advance(0.2f);
    source.Pause();
    // Unlike the listener's pause, a source's own pause makes isPlaying() false. Play() then
    // carries on from the kept time instead of starting over.
    EXPECT_FALSE(source.isPlaying());
    const float at = source.time();
    Advance(1.0f);
    EXPECT_FLOAT_EQ(source.time(), at);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), at);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenSwitchedOnAndSwitchingOffStops) {
    zk::GameObject& o = engine_.world().CreateObject("Music");
    // Switched off before the source is added, so that clip and loop are set by the time it wakes.
    // No Play() follows: switching the object on is what starts it.
    o.SetActive(false);
    auto& source = o.AddComponent<zk::AudioSource>();
    source.setClip("Test/Half");
    source.setLoop(true);
    EXPECT_FALSE(source.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    o.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, GainAndHoldReachTheDevice) {
    zk::AudioDevice::Install(&device_);
    const auto& device = device_;
    zk::AudioSource& effect = Source();
    effect.setVolume(0.5f);
    zk::AudioSource& music = Source();
    music.setIgnoreListenerVolume(true);
    music.setIgnoreListenerPause(true);
    music.setVolume(0.5f);
    zk::AudioListener::setVolume(0.5f);
    effect.Play();
    music.Play();
    ASSERT_EQ(device.voices.size(), 2u);
    // The source's volume times the listener's: 0.5 * 0.5 = 0.25. The music leaves out the
    // listener's factor and stays at 0.5.
    EXPECT_FLOAT_EQ(device.voices[0].gain, 0.25f);
    EXPECT_FLOAT_EQ(device.voices[1].gain, 0.5f);
    music.setMute(true);
    // Muting reaches the voice already sounding as gain 0 and does not stop it.
    EXPECT_FLOAT_EQ(device.voices[1].gain, 0.0f);
    EXPECT_TRUE(music.isPlaying());
    zk::AudioListener::setPause(true);
    EXPECT_TRUE(device.voices[0].held);
    EXPECT_FALSE(device.voices[1].held);
    effect.Stop();
    EXPECT_TRUE(device.voices[0].stopped);
    EXPECT_EQ(device.voices[0].file, "Half.wav");
}

// The first scene is loaded, and its music started, before the sound card opens.
TEST_F(AudioSourceTest, ClipsPlayingWhenADeviceOpensSoundOnIt) {
    zk::AudioSource& music = Source();
    music.setLoop(true);
    music.setMute(true);
    music.Play();
    zk::AudioSource& held = Source();
    held.Play();
    held.Pause();
    Source().Play();
    // Stopped and never played, so it must get no voice when the device opens.
    Source().Stop();
    // Short enough that the clip without a loop, 0.5 s long, is still playing when the device is
    // installed.
    Advance(0.3f);
    zk::AudioDevice::Install(&device_);
    const auto& device = device_;
    ASSERT_EQ(device.voices.size(), 3u) << "the two playing and the paused one";
    EXPECT_TRUE(device.voices[0].loop);
    EXPECT_FLOAT_EQ(device.voices[0].gain, 0.0f) << "still muted";
    // The new voice begins at the start of the file, so the source's time goes back to 0 to match
    // what is heard.
    EXPECT_FLOAT_EQ(music.time(), 0.0f) << "the clip starts afresh with its sound";
    EXPECT_TRUE(device.voices[1].held);
    EXPECT_FALSE(device.voices[2].held);

    RecordingDevice next;
    zk::AudioDevice::Install(&next);
    EXPECT_TRUE(device.voices[0].stopped && device.voices[1].stopped && device.voices[2].stopped)
        << "the old device keeps no voice";
    EXPECT_EQ(next.voices.size(), 3u);
    // `next` is a local and goes before the engine does, so it must be taken out of use first.
    // Installing null stops its voices.
    zk::AudioDevice::Install(nullptr);
    for (const RecordingDevice::Voice& voice : next.voices) EXPECT_TRUE(voice.stopped);
}

// A run made while another plays starts silent, and a device it installs takes none of the
// other run's sources; the run it stood in for sounds on its own device again.
TEST_F(AudioSourceTest, TheDeviceAndTheSourcesAreTheirRuns) {
    zk::AudioDevice::Install(&device_);
    Source().Play();
    ASSERT_EQ(device_.voices.size(), 1u);
    {
        RecordingDevice innerDevice;
        // Declared after innerDevice, so the inner run ends before the device it plays on is
        // destroyed.
        const zk::Engine inner;
        EXPECT_NE(&zk::AudioDevice::Current(), &device_) << "a run starts silent";
        zk::AudioDevice::Install(&innerDevice);
        EXPECT_TRUE(innerDevice.voices.empty()) << "the other run's source stays where it is";
    }
    EXPECT_EQ(&zk::AudioDevice::Current(), &device_);
    EXPECT_FALSE(device_.voices[0].stopped);
}

TEST_F(AudioSourceTest, ApplicationPauseHoldsEverySource) {
    zk::AudioDevice::Install(&device_);
    const auto& device = device_;
    zk::AudioSource& music = Source();
    // Even a source exempt from the listener's pause is held when the whole application pauses.
    music.setIgnoreListenerPause(true);
    music.setLoop(true);
    music.Play();
    Advance(0.1f);
    engine_.SetPaused(true);
    EXPECT_TRUE(device.voices[0].held);
    engine_.SetPaused(false);
    EXPECT_FALSE(device.voices[0].held);
}

TEST_F(AudioSourceTest, OneShotPlaysAtItsPointAndGoesWhenDone) {
    zk::AudioSource::PlayClipAtPoint("Test/Half", {1, 2, 3});
    zk::GameObject* shot = zk::GameObject::Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().position(), (zk::Vec3{1, 2, 3}));
    EXPECT_TRUE(shot->GetComponent<zk::AudioSource>()->isPlaying());
    // The object must outlive the clip and no more: at 0.4 s of 0.5 s it is still there, at 0.6 s
    // it is gone.
    Advance(0.4f);
    EXPECT_NE(zk::GameObject::Find("One shot audio"), nullptr);
    Advance(0.2f);
    EXPECT_EQ(zk::GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, MissingClipWarnsOnceAndNeverPlays) {
    zk::LogCapture log;
    zk::AudioSource& source = Source("Test/NoSuchClip");
    source.Play();
    source.Play();
    // A third request for the same missing clip, by another route; the count of 1 below covers all
    // three.
    zk::AudioSource::PlayClipAtPoint("Test/NoSuchClip", {0, 0, 0});
    EXPECT_FALSE(source.isPlaying());
    // Gives the engine one frame, so an object removed at the frame's end would be gone as well.
    Advance(0.02f);
    EXPECT_EQ(zk::GameObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(log.count(zk::LogLevel::Info,
                        "warning: audio clip \"Test/NoSuchClip\" cannot be loaded: no file "
                        "Audio/Test/NoSuchClip.wav"),
              1);
}

// The mixer converts every clip to its own format when it loads it; in the clips' own format
// the copy is no larger than the file.
TEST_F(AudioSourceTest, MixerMixesInTheFormatOfTheGamesClips) {
    const auto music = zk::Assets::Find("Audio/Music/Menu.wav");
    ASSERT_TRUE(music) << "the build makes the music";
    std::ifstream in(*music, std::ios::binary);
    // The first 36 bytes reach through the bits-per-sample field at offset 34, provided the format
    // chunk comes first. The check for "fmt " at offset 12 guards the fixed offsets used below.
    std::string header(36, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    ASSERT_EQ(header.substr(12, 4), "fmt ");
    // The cast to unsigned keeps a byte of 0x80 or more from turning negative and spoiling the
    // number put together from it.
    const auto byte = [&](int i) { return static_cast<unsigned char>(header[i]); };
    const int clipChannels = byte(22) | byte(23) << 8;
    const int clipFrequency = byte(24) | byte(25) << 8 | byte(26) << 16;
    const int clipBits = byte(34) | byte(35) << 8;

    const auto mixer = zk::MixerAudioDevice::Open();
    ASSERT_NE(mixer, nullptr);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Returns how many times the mixer has been opened, so 1 also shows that no earlier opening is
    // still in force with a format of its own.
    ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
    EXPECT_EQ(frequency, clipFrequency);
    EXPECT_EQ(channels, clipChannels);
    EXPECT_EQ(SDL_AUDIO_BITSIZE(format), clipBits);
}

TEST_F(AudioSourceTest, MixerPlaysPausesAndStopsThroughTheDummyDriver) {
    // Nothing installs the mixer here, yet the source's voice shows up in its count: Open() also
    // puts the device to use.
    const auto mixer = zk::MixerAudioDevice::Open();
    ASSERT_NE(mixer, nullptr) << "SDL_AUDIODRIVER=dummy should always open";
    zk::AudioSource& source = Source();
    source.setLoop(true);
    source.Play();
    EXPECT_EQ(mixer->playingCount(), 1);
    zk::AudioListener::setPause(true);
    // The count leaves out held voices, so a pause brings it to 0 although the voice still exists
    // and comes back afterwards.
    EXPECT_EQ(mixer->playingCount(), 0);
    zk::AudioListener::setPause(false);
    EXPECT_EQ(mixer->playingCount(), 1);
    source.Stop();
    EXPECT_EQ(mixer->playingCount(), 0);
}

}  // namespace
