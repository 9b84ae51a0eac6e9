/*
 * Checks the reader of recorded pointer input, in which each event line holds a time, a kind and a
 * position. Most tests hand text straight to Parse with a made-up file name, which comes back in
 * the error messages. The tests of Read use real paths and cover what only a file system can
 * bring: missing files, folders, pipes and links. Errors arrive as std::runtime_error, with the
 * file named first and, for a bad line, its number next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "Engine/Input/ReplayFile.h"
#include "Tests/Engine/TempFolder.h"

namespace {

using Kind = zk::ReplayEvent::Kind;

// Gives the message of the parse error, or a fixed text when parsing succeeds, so that a line
// wrongly accepted shows up as a plain mismatch. An exception of another type is not caught here
// and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        zk::ReplayFile::Parse(text, "replay.txt");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ReplayFileTest, ReadsEventsSkippingBlankAndCommentLines) {
    const auto events = zk::ReplayFile::Parse(
        "# a tap and a drag\n"
        "\n"
        "0.5 down 100 200\r\n"
        "  0.5\tmove 110.5 -3  \n"
        "   # indented comment\n"
        "1 up 1079 1919",
        "replay.txt");
    // Stops the test on a wrong count, since the checks below index the events.
    ASSERT_EQ(events.size(), 3u) << "expected 3 events, got " << events.size();
    EXPECT_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[0].position.x, 100.0f);
    EXPECT_EQ(events[0].position.y, 200.0f);
    EXPECT_EQ(events[0].line, 3);
    EXPECT_EQ(events[1].kind, Kind::Move);
    EXPECT_EQ(events[1].position.x, 110.5f);
    EXPECT_EQ(events[1].position.y, -3.0f);
    EXPECT_EQ(events[1].line, 4);
    EXPECT_EQ(events[2].time, 1.0);
    EXPECT_EQ(events[2].kind, Kind::Up);
    EXPECT_EQ(events[2].line, 6);
}

TEST(ReplayFileTest, EmptyTextIsAnEmptyReplay) {
    EXPECT_TRUE(zk::ReplayFile::Parse("", "replay.txt").empty());
    EXPECT_TRUE(zk::ReplayFile::Parse("# nothing\n\n", "replay.txt").empty());
}

TEST(ReplayFileTest, BadLinesNameTheFileAndLine) {
    const std::string form = "expected 'TIME down|up|move X Y'";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"0 tap 1 2", "replay.txt:1: " + form},
        {"0 DOWN 1 2", "replay.txt:1: " + form},
        {"0 down 1", "replay.txt:1: " + form},
        {"0 down 1 2 3", "replay.txt:1: " + form},
        {"0 down 1 2 # tap", "replay.txt:1: " + form},
        {"x down 1 2", "replay.txt:1: " + form},
        {"0.5s down 1 2", "replay.txt:1: " + form},
        {"+1 down 1 2", "replay.txt:1: " + form},
        {"nan down 1 2", "replay.txt:1: " + form},
        {"0 down inf 2", "replay.txt:1: " + form},
        {"0 down 1 2y", "replay.txt:1: " + form},
        {"-0.1 down 1 2", "replay.txt:1: time -0.1 is negative"},
        {"0 down 1e39 2", "replay.txt:1: position 1e39 2 is out of range"},
        {"0 move 65 -5.5e66", "replay.txt:1: position 65 -5.5e66 is out of range"},
        {"# ok\n\n1 down 1 2\n2 up 1 2\n1.5 down 1 2",
         "replay.txt:5: time 1.5 is earlier than the event before it"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.text), c.error) << "for the text \"" << c.text << "\"";
    }
}

TEST(ReplayFileTest, EqualTimesKeepFileOrder) {
    // Only a time earlier than the one before is an error, so a press and its release may share a
    // time. Swapping them would turn a tap into a release followed by a press.
    const auto events = zk::ReplayFile::Parse("1 down 5 5\n1 up 5 5\n", "replay.txt");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[1].kind, Kind::Up);
}

TEST(ReplayFileTest, ReadNamesTheFileInErrors) {
    TempFolder folder;
    const auto file = folder / "taps.txt";
    TempFolder::Write(file, "0 down 1 2\nbad\n");
    try {
        zk::ReplayFile::Read(file);
        FAIL() << "expected an error for line 2";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ":2: expected 'TIME down|up|move X Y'");
    }
}

// A pipe is refused at once: opened for a blocking read, it would wait for a writer forever.
TEST(ReplayFileTest, MissingOrUnreadableFileIsAnError) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const struct {
        std::filesystem::path path;
        std::string reason;
    } cases[] = {
        {folder / "absent.txt", "no such file"},
        {folder.path(), "not a regular file"},
        {folder / "pipe", "not a regular file"},
    };
    // A case that reads without an error is noted with ADD_FAILURE, which lets the remaining cases
    // run; FAIL would leave the test.
    for (const auto& c : cases) {
        try {
            zk::ReplayFile::Read(c.path);
            ADD_FAILURE() << "expected an error for " << c.path;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_TRUE(what.starts_with(c.path.string() + ": cannot read the replay file: "))
                << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST(ReplayFileTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The mark stands in a literal of its own because a hex escape takes in every hex digit that
    // follows: joined to the next literal, \xBF would swallow the 0 of 0.5.
    const auto events = zk::ReplayFile::Parse(
        "\xEF\xBB\xBF"
        "0.5 down 1 2\n",
        "replay.txt");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].time, 0.5);
    EXPECT_THROW(zk::ReplayFile::Parse("0 down 1 2\n\xEF\xBB\xBF"
                                       "1 up 1 2\n",
                                       "replay.txt"),
                 std::runtime_error)
        << "only at the start of the file";
}

}  // namespace

namespace {

// A replay is the player's own file, not one of the data folder's: a link to it is followed, and
// what it names must still be a regular file.
TEST(ReplayFileTest, ALinkIsFollowedToWhatItNames) {
    // Both links lead to something that exists, so the type of the target alone decides: the
    // regular file gives its one event, the pipe is refused.
    TempFolder folder;
    TempFolder::Write(folder / "taps.txt", "0 down 1 2\n");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "taps.txt", folder / "to-taps");
    std::filesystem::create_symlink(folder / "pipe", folder / "to-pipe");
    EXPECT_EQ(zk::ReplayFile::Read(folder / "to-taps").size(), 1u);
    EXPECT_THROW(zk::ReplayFile::Read(folder / "to-pipe"), std::runtime_error);
}

}  // namespace
