/*
 * Checks that a clip's length is read from an Ogg Vorbis file's pages, and that the clip lookup
 * falls back to such files. The helpers build small files byte by byte: Identification gives the
 * sample rate, Page wraps it with a granule position, and Write puts the bytes on disk. The pages
 * hold no real audio, because the length needs only the rate and the last granule.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "Engine/Audio/AudioClips.h"
#include "Engine/Audio/OggInfo.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/Log.h"
#include "Tests/Engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Writes the lowest byte first: 44100, which is 0xAC44, becomes 44 AC 00 00 when four bytes are
// asked for.
void PutLittleEndian(std::string& s, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An Ogg page header: capture pattern, version, flags, granule position, serial, sequence,
// checksum, no segments; what follows it is the page's body.
std::string Page(std::uint64_t granule, const std::string& body) {
    std::string s = "OggS";
    // Zero bytes are appended as single characters, because appending a string literal would stop
    // at its first zero.
    s += '\0';
    s += '\0';
    PutLittleEndian(s, granule, 8);
    PutLittleEndian(s, 1, 4);
    PutLittleEndian(s, 0, 4);
    PutLittleEndian(s, 0, 4);
    s += '\0';
    return s + body;
}

// The identification packet: "\x01vorbis", version, channels, sample rate.
std::string Identification(std::uint32_t rate) {
    std::string s = "\x01vorbis";
    PutLittleEndian(s, 0, 4);
    s += '\x02';
    PutLittleEndian(s, rate, 4);
    return s + std::string(15, '\0');
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read at once.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(OggInfoTest, LengthIsTheLastGranuleOverTheSampleRate) {
    const TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> length;
    };
    // Worked through, 88200 / 44100 gives 2.0 and 24000 / 48000 gives 0.5. The page cut short ends
    // before its granule is complete, which must give no length at all rather than the length up
    // to the page before. Its text is built with an explicit size of 7 to keep the zeros.
    const Case cases[] = {
        {"two seconds at 44.1 kHz",
         Page(0, Identification(44100)) + Page(44100, "audio") + Page(88200, "audio"), 2.0},
        {"one page only", Page(24000, Identification(48000)), 0.5},
        {"a WAV file", "RIFF....WAVEfmt ", std::nullopt},
        {"no identification packet", Page(0, "\x03vorbis") + Page(100, "x"), std::nullopt},
        {"a sample rate of 0", Page(0, Identification(0)) + Page(100, "x"), std::nullopt},
        {"a last page cut short", Page(0, Identification(8000)) + std::string("OggS\0\0\x10", 7),
         std::nullopt},
    };
    for (const Case& c : cases) {
        const fs::path file = folder.path() / "clip.ogg";
        Write(file, c.bytes);
        const auto length = zk::OggLength(file);
        // Has to be an ASSERT: the comparison below dereferences the expected length.
        ASSERT_EQ(length.has_value(), c.length.has_value()) << c.name;
        if (length) {
            EXPECT_DOUBLE_EQ(*length, *c.length) << c.name;
        }
    }
    EXPECT_EQ(zk::OggLength(folder.path() / "missing.ogg"), std::nullopt);
}

// The browser build ships Audio/<name>.ogg in place of Audio/<name>.wav.
TEST(OggInfoTest, ClipsAreOggFilesWhereNoWavIs) {
    const TempFolder folder;
    Write(folder.path() / "Audio/Sounds/OggOnly.ogg",
          Page(0, Identification(8000)) + Page(4000, "audio"));
    Write(folder.path() / "Audio/Sounds/BadOgg.ogg", "not an Ogg file");
    zk::Assets::SetOverrideDir(folder.path());
    zk::AudioClips::Reset();
    const zk::LogCapture log;
    const auto clip = zk::AudioClips::Find("Sounds/OggOnly");
    const auto bad = zk::AudioClips::Find("Sounds/BadOgg");
    // The override is undone before the first ASSERT, which on failure would leave the test with
    // the static state still pointing at the temporary folder.
    zk::Assets::ClearOverrideDir();
    zk::AudioClips::Reset();
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->file.filename(), "OggOnly.ogg");
    EXPECT_DOUBLE_EQ(clip->length, 0.5);
    EXPECT_EQ(bad, std::nullopt);
    // Exactly one line means the good clip was found without a complaint.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("is not an Ogg Vorbis file"), std::string::npos)
        << log.lines()[0].text;
}

}  // namespace
