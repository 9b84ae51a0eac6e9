/*
 * Exercises how a zk::Store backed by a file loads, saves and recovers when files are missing,
 * damaged, unreadable or in the way. Each test works on prefs.json in a temporary folder, with
 * prefs.json.bak beside it as the backup. Many tests flush two generations first, spoil something
 * on disk and then open a new Store on what is left. The outcome is judged by the values read
 * back, the bytes in the folder and the lines a LogCapture collects; where loading may log, the
 * capture is created before the Store.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Store/Store.h"
#include "Tests/Engine/ChildProcess.h"
#include "Tests/Engine/FileSizeLimit.h"
#include "Tests/Engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using zk::LogLevel;

// GoogleTest builds a new fixture object for each test, so folder and file start afresh. Stores
// are locals of the test bodies, so they are destroyed, and write what is still pending, while the
// folder member is alive.
class StoreFileTest : public ::testing::Test {
protected:
    // The echo is a setting of zk::Log as a whole, not of one test, so TearDown has to turn it on
    // again for whatever runs next in the same process.
    void SetUp() override { zk::Log::SetEcho(false); }
    void TearDown() override { zk::Log::SetEcho(true); }

    // Names in the folder that start with "prefs.json.damaged-".
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        // The prefix ends in a dash after "damaged", so something set aside from another name,
        // such as prefs.json.tmp, is not counted. The iterator promises no order, so callers must
        // not rely on which copy comes first.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // A store file holding LifeNumber 3, with a backup holding LifeNumber 2.
    void WriteTwoGenerations() {
        // The first flush finds no earlier file; the second keeps the version with 2 as the backup
        // and leaves 3 in the file. A failed ASSERT_TRUE returns from this helper alone, so the
        // calling test would still run on.
        zk::Store store(file);
        store.SetInt("LifeNumber", 2);
        ASSERT_TRUE(store.Flush());
        store.SetInt("LifeNumber", 3);
        ASSERT_TRUE(store.Flush());
    }

    // Every name in the folder with its bytes, or what it is when it is no regular file.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            // symlink_status looks at the entry itself. Following a link would report its target
            // instead, and reading a pipe as a file could block, so anything that is not a regular
            // file is recorded by its type number.
            const auto status = entry.symlink_status();
            found[entry.path().filename().string()] =
                fs::is_regular_file(status) ? TempFolder::Read(entry.path())
                                            : "<type " + std::to_string(int(status.type())) + ">";
        }
        return found;
    }

    // The level and the text must match on the same line: a warning that holds the part, or an
    // error without it, does not count.
    bool ErrorMentions(const zk::LogCapture& capture, const std::string& part) const {
        for (const auto& line : capture.lines()) {
            if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempFolder folder;
    // Initialised from folder, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    fs::path file = folder / "prefs.json";
};

TEST_F(StoreFileTest, EveryValueSurvivesARestartExactly) {
    const std::string text = "tab\there\nnew line \"quoted\" \\ é 中文 🚀";
    // Values that a careless number format loses: 0.1 has no exact binary form, -0.0 can lose its
    // sign, the smallest denormal can round to zero, and infinity and NaN have no JSON number.
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), std::nanf("")};
    {
        zk::Store store(file);
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetString("text", text);
        store.SetString("empty", "");
        store.SetString("key with\ttab and é", "x");
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        ASSERT_TRUE(store.Flush());
    }
    zk::LogCapture capture;
    zk::Store reloaded(file);

    EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reloaded.GetString("text"), text);
    // GetString gives an empty text for an absent key too, so only HasKey can tell that the empty
    // value was really stored.
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("key with\ttab and é"), "x");
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float got = reloaded.GetFloat("f" + std::to_string(i));
        // Compared as bits because == is wrong at both ends: it takes -0.0 and 0.0 for equal and
        // NaN for different from itself.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << i << ": expected " << floats[i] << ", got " << got;
    }
    // Five keys are set by hand (min, max, text, empty and the one with a tab) and five in the
    // loop, so 10 entries show that nothing was dropped or added.
    EXPECT_EQ(reloaded.Entries().size(), 5u + std::size(floats));
    EXPECT_TRUE(capture.lines().empty()) << "a good file loads without log lines";
}

TEST_F(StoreFileTest, TickWritesOnlyOnceTheFlushDelayHasPassed) {
    zk::Store store(file);
    // Taken before SetInt, so at this time the delay cannot have passed, however slowly the test
    // runs. Tick is handed its time, which lets the test pass the delay without sleeping.
    const auto before = std::chrono::steady_clock::now();
    store.SetInt("LevelNumber", 4);

    store.Tick(before);
    EXPECT_FALSE(fs::exists(file)) << "written before the delay";
    // The clock is read again after SetInt, so adding the whole delay reaches the deadline
    // whatever moment the store noted for the change.
    store.Tick(std::chrono::steady_clock::now() + zk::Store::kFlushDelay);
    EXPECT_TRUE(fs::exists(file)) << "not written after the delay";
    EXPECT_FALSE(store.hasUnwrittenChanges());
    EXPECT_EQ(zk::Store(file).GetInt("LevelNumber"), 4);
}

TEST_F(StoreFileTest, StoreWithoutChangesDoesNotWrite) {
    zk::Store store(file);
    // Flush returns true when there is nothing to write: the result means that no change is left
    // unsaved, not that a file now exists.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoreFileTest, MissingDataFolderIsCreatedOnWrite) {
    // Two folder levels are missing here, so creating just the direct parent would not be enough.
    const fs::path nested = folder / "data" / "zelvik" / "prefs.json";
    zk::Store store(nested);
    store.SetInt("Sound", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(zk::Store(nested).GetInt("Sound"), 1);
}

TEST_F(StoreFileTest, BackupHoldsThePreviousVersion) {
    WriteTwoGenerations();
    EXPECT_EQ(zk::Store(file).GetInt("LifeNumber"), 3);
    // The backup has the same format as the store file, so it can be opened as a store of its own
    // to look at its value.
    EXPECT_EQ(zk::Store(folder / "prefs.json.bak").GetInt("LifeNumber"), 2);
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp")) << "the temporary file must be gone";
}

TEST_F(StoreFileTest, DamagedFileIsKeptAsideAndTheBackupUsed) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reported;
    };
    const std::string whole = R"({"zelvik-store": 1, "entries": {"A": {"int": "1"}}})";
    const Case cases[] = {
        {"NUL and garbage after the JSON", whole + std::string(1, '\0') + "garbage",
         "line 1, column 52: a NUL byte"},
        {"a key twice", R"({"zelvik-store": 1, "entries": {"A": {"int": "1"}, "A": {"int": "2"}}})",
         "the key \"A\" appears twice"},
        {"broken JSON", "{\"zelvik-store\": 1,\n\"entries\": {\n\"LifeNumber\" {", "line 3"},
        {"empty file", "", "prefs.json"},
        {"wrong version", R"({"zelvik-store": 2, "entries": {}})", "version"},
        {"fractional version", R"({"zelvik-store": 1.5, "entries": {}})", "version"},
        {"huge version", R"({"zelvik-store": 2e56, "entries": {}})", "version"},
        {"not an object", "[1, 2]", "version"},
        {"no entries", R"({"zelvik-store": 1})", "entries"},
        {"int too big", R"({"zelvik-store": 1, "entries": {"A": {"int": "2147483648"}}})", "\"A\""},
        {"number not text", R"({"zelvik-store": 1, "entries": {"A": {"int": 3}}})", "\"A\""},
        {"unknown type", R"({"zelvik-store": 1, "entries": {"A": {"bool": "1"}}})", "bool"},
        {"two types", R"({"zelvik-store": 1, "entries": {"A": {"int": "1", "text": ""}}})",
         "\"A\""},
        {"bad UTF-8", "{\"zelvik-store\": 1, \"entries\": {\"A\": {\"text\": \"\xff\"}}}",
         "prefs.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts in an empty folder; copies set aside by an earlier case would
        // otherwise break the count of exactly one below.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        WriteTwoGenerations();
        TempFolder::Write(file, c.bytes);

        zk::LogCapture capture;
        zk::Store store(file);

        // 2 can come from the backup alone: the main file held 3 until the case's bytes replaced
        // it, and an empty store would give 0.
        EXPECT_EQ(store.GetInt("LifeNumber"), 2) << "the backup's value is expected";
        EXPECT_TRUE(ErrorMentions(capture, file.string())) << "error must name the file";
        EXPECT_TRUE(ErrorMentions(capture, c.reported)) << "error must say " << c.reported;
        const auto damaged = DamagedCopies();
        // Has to be an ASSERT, since the next check reads damaged[0], which does not exist when
        // nothing was set aside.
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_EQ(TempFolder::Read(damaged[0]), c.bytes) << "damaged copy must stay as it was";
        EXPECT_TRUE(store.hasUnwrittenChanges()) << "the store file itself must be rewritten";
    }
}

TEST_F(StoreFileTest, DamagedCopyIsNeverOverwrittenByLaterWrites) {
    WriteTwoGenerations();
    TempFolder::Write(file, "garbage");
    {
        zk::LogCapture quiet;
        zk::Store store(file);
        // The store starts from the backup's 2 and writes 5. That flush must not turn the garbage
        // into the new backup, or the second recovery below would have nothing good to read.
        store.SetInt("LifeNumber", 5);
        ASSERT_TRUE(store.Flush());
    }
    TempFolder::Write(file, "garbage again");
    {
        zk::LogCapture quiet;
        zk::Store store(file);
        EXPECT_EQ(store.GetInt("LifeNumber"), 2) << "the backup of the restored file is expected";
    }
    const auto damaged = DamagedCopies();
    ASSERT_EQ(damaged.size(), 2u) << "each damaged file gets its own name";
    const std::string first = TempFolder::Read(damaged[0]);
    const std::string second = TempFolder::Read(damaged[1]);
    // Both orders are accepted because the folder is listed in no fixed order. What counts is that
    // the two contents are both still there.
    EXPECT_TRUE((first == "garbage" && second == "garbage again") ||
                (first == "garbage again" && second == "garbage"))
        << "got \"" << first << "\" and \"" << second << "\"";
}

TEST_F(StoreFileTest, DamagedFileWithoutBackupGivesEmptyStoreAndIsKept) {
    // Cut off in the middle of an entry, as a write that stopped halfway would leave it. With no
    // backup to fall back on, the store starts empty, yet the damaged bytes are still kept.
    TempFolder::Write(file, "{\"zelvik-store\": 1, \"entries\": {\"LifeNumber\": ");
    zk::LogCapture capture;
    zk::Store store(file);

    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(ErrorMentions(capture, "damaged"));
    EXPECT_EQ(DamagedCopies().size(), 1u);
}

TEST_F(StoreFileTest, MissingFileWithBackupUsesTheBackup) {
    WriteTwoGenerations();
    fs::remove(file);
    zk::LogCapture capture;
    zk::Store store(file);
    EXPECT_EQ(store.GetInt("LifeNumber"), 2);
    // A missing file is reported in a single line, and there is nothing to set aside, unlike with
    // a damaged one.
    EXPECT_EQ(capture.lines().size(), 1u) << "the restore is reported once";
}

TEST_F(StoreFileTest, FailedWriteKeepsOldFileAndValuesAndIsRetried) {
    WriteTwoGenerations();
    const std::string before = TempFolder::Read(file);
    zk::Store store(file);
    store.SetInt("LifeNumber", 4);
    // Held in an optional so that reset() can lift the limit in the middle of the test. While it
    // lasts, a store file does not fit and the flush fails.
    std::optional<FileSizeLimit> limit(std::in_place, 8);

    // Created after the store was loaded, so the counts below cover write attempts alone.
    zk::LogCapture capture;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(ErrorMentions(capture, "not written"));
    EXPECT_TRUE(ErrorMentions(capture, "progress is not being saved"));
    EXPECT_EQ(TempFolder::Read(file), before) << "the old file must stay whole";
    EXPECT_EQ(store.GetInt("LifeNumber"), 4);
    EXPECT_TRUE(store.hasUnwrittenChanges());

    // One flush delay ahead of the present, so this Tick does try to write and fails again. The
    // retry delay then counts from this moment, which is why the later ticks are given as offsets
    // from now.
    const auto now = std::chrono::steady_clock::now() + zk::Store::kFlushDelay;
    store.Tick(now);
    EXPECT_EQ(capture.lines().size(), 1u) << "a failure like the one before is not logged again";
    limit.reset();
    // The limit is already gone, so a write would succeed here. That the change is still pending
    // shows that the store waited, not that it failed again.
    store.Tick(now + zk::Store::kRetryDelay / 2);
    EXPECT_TRUE(store.hasUnwrittenChanges()) << "retried before the retry delay";
    EXPECT_EQ(capture.lines().size(), 1u);
    store.Tick(now + zk::Store::kRetryDelay);
    EXPECT_FALSE(store.hasUnwrittenChanges()) << "not retried after the retry delay";
    // The recovery is logged as Info, so that after the single error the log also tells when
    // saving works again.
    EXPECT_TRUE(capture.contains(
        LogLevel::Info, "store " + file.string() + " written again: progress is being saved"));
    EXPECT_EQ(zk::Store(file).GetInt("LifeNumber"), 4);
}

TEST_F(StoreFileTest, DestructionWritesPendingChanges) {
    {
        zk::Store store(file);
        // Neither Flush nor Tick is called: the end of this scope is the only thing that can write
        // the value.
        store.SetString("GameState", "COMPLETED");
    }
    EXPECT_EQ(zk::Store(file).GetString("GameState"), "COMPLETED");
}

// A file the game cannot read holds progress nobody has seen: it is no damage, so it is neither
// moved aside nor written over, and the game says that it is not saving.
TEST_F(StoreFileTest, FileThatCannotBeReadIsLeftAloneAndNothingIsWritten) {
    struct Case {
        const char* name;
        // Runs in the test's own process and spoils the file on disk, whereas inChild changes the
        // child process that then opens the store.
        std::function<void(const fs::path&)> spoil;
        std::function<void()> inChild;
        const char* reported;
        bool runsOutOfDescriptors = false;
    };
    const auto replaceWith = [](const std::function<void(const fs::path&)>& make) {
        // Captures make by value, because the function passed to replaceWith is a temporary that
        // is gone by the time a case calls the returned one.
        return [make](const fs::path& f) {
            fs::remove(f);
            make(f);
        };
    };
    // The cases without a special child state pass an empty function for inChild. The link points
    // at the backup, a valid store holding 2, so following it would load one entry and be noticed.
    // The last file is 16777216 + 1 bytes long, the smallest size over the limit.
    const Case cases[] = {
        {"no permission",
         [this](const fs::path& f) {
             // The folder stays writable, so the file could still be moved aside.
             fs::permissions(folder.path(), fs::perms::all);
             fs::permissions(f, fs::perms::none);
         },
         GiveUpRoot, "Permission denied"},
        {"no descriptor left", [](const fs::path&) {}, UseUpDescriptors, "Too many open files",
         true},
        {"a folder", replaceWith([](const fs::path& f) { fs::create_directory(f); }), [] {},
         "not a regular file"},
        {"a pipe", replaceWith([](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }),
         [] {}, "not a regular file"},
        {"a link", replaceWith([this](const fs::path& f) {
             fs::create_symlink(folder / "prefs.json.bak", f);
         }),
         [] {}, "is a link, which is not followed"},
        {"16 MB and a byte",
         [](const fs::path& f) { fs::resize_file(f, zk::WriteGuard::kMaxFileBytes + 1); }, [] {},
         "larger than 16777216 bytes"},
    };
    // Remembered until after the loop, since GTEST_SKIP returns from the test at once and would
    // drop the cases that follow.
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runsOutOfDescriptors && kSanitizersNeedDescriptors) {
            skipped = true;
            continue;
        }
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        WriteTwoGenerations();
        c.spoil(file);
        // Taken after the spoiling, so the comparison below shows what the store did and not what
        // the case did.
        const auto before = Snapshot();

        // Giving up root or using up descriptors cannot simply be undone, so it happens in a child
        // process and the cases after it are not affected. The checks read the child's findings
        // from the returned JSON.
        const nlohmann::json seen = RunInChild([&] {
            c.inChild();
            zk::LogCapture capture;
            zk::Store store(file);
            const std::size_t loaded = store.Entries().size();
            store.SetInt("LifeNumber", 9);
            const bool first = store.Flush();
            // A second attempt shows that the refusal lasts, and that it is logged once: two
            // flushes add one error to the one from loading, which gives the 2 expected below.
            const bool second = store.Flush();
            nlohmann::json errors = nlohmann::json::array();
            for (const auto& line : capture.lines()) {
                if (line.level == LogLevel::Error) errors.push_back(line.text);
            }
            return nlohmann::json{
                {"loaded", loaded}, {"flushed", first || second}, {"errors", errors}};
        });

        // The child did not deliver its findings, so there is nothing to compare. Moving on with
        // continue instead of an ASSERT lets the other cases still run.
        if (seen.contains("failure")) {
            ADD_FAILURE() << seen["failure"];
            continue;
        }
        EXPECT_EQ(Snapshot(), before) << "every file must stay where and as it was";
        // The backup holds a good value, yet it must not be used here: the unread file may hold
        // newer progress.
        EXPECT_EQ(seen["loaded"], 0) << "nothing is read past a file that could not be read";
        EXPECT_EQ(seen["flushed"], false) << "a write would replace the unread file";
        // Guards the indexing below: errors[0] is taken as the one from loading and errors[1] as
        // the one from the refused write.
        if (seen["errors"].size() != 2u) {
            ADD_FAILURE() << "expected 2 errors, got " << seen["errors"].dump(1);
            continue;
        }
        const std::string unread = seen["errors"][0];
        EXPECT_NE(unread.find(file.string()), std::string::npos) << unread;
        EXPECT_NE(unread.find(c.reported), std::string::npos) << unread;
        EXPECT_NE(unread.find("progress is not being saved"), std::string::npos) << unread;
        // The word "damaged" belongs to files whose content was read and found bad, which is not
        // known of this one.
        EXPECT_EQ(unread.find("damaged"), std::string::npos) << unread;
        const std::string refused = seen["errors"][1];
        EXPECT_NE(refused.find("not written"), std::string::npos) << refused;
    }
    if (skipped) {
        GTEST_SKIP() << "the other cases ran; \"no descriptor left\" cannot run in a sanitized "
                        "build, whose checks need descriptors of their own";
    }
}

TEST_F(StoreFileTest, BackupThatCannotBeWrittenDoesNotStopTheFile) {
    WriteTwoGenerations();
    fs::remove(folder / "prefs.json.bak");
    // A folder cannot be written as a file or renamed over, even by root.
    fs::create_directories(folder / "prefs.json.bak" / "x");

    zk::LogCapture capture;
    zk::Store store(file);
    store.SetInt("LifeNumber", 4);
    EXPECT_TRUE(store.Flush());
    // The second flush meets the same obstacle again. The file is still written, but the log stays
    // at the one line checked below.
    store.SetInt("LifeNumber", 5);
    EXPECT_TRUE(store.Flush());

    EXPECT_EQ(zk::Store(file).GetInt("LifeNumber"), 5);
    ASSERT_EQ(capture.lines().size(), 1u) << "the backup's failure is logged once";
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    EXPECT_NE(capture.lines()[0].text.find((folder / "prefs.json.bak").string()), std::string::npos)
        << capture.lines()[0].text;
}

// A backup that fails while the file fails too is not said to be left out of a file written.
TEST_F(StoreFileTest, AFailureToWriteIsSaidOnceWithoutTheBackupsOwn) {
    WriteTwoGenerations();
    zk::Store store(file);
    store.SetInt("LifeNumber", 4);
    // Declared after the store, so it is destroyed first and the limit is lifted before the
    // store's destructor tries to write the 4 that is still pending.
    const FileSizeLimit limit(8);
    zk::LogCapture capture;
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text.find("backup"), std::string::npos) << capture.lines()[0].text;
}

// Whatever a crash or someone left at a temporary's name, even a folder, which cannot be
// removed as a file, is set aside and the write goes on.
TEST_F(StoreFileTest, LeftoversAtTheTemporaryNamesAreSetAside) {
    WriteTwoGenerations();
    for (const char* name : {"prefs.json.tmp", "prefs.json.bak.tmp"}) {
        // The x inside makes plain removal fail and later proves that the folder was moved as a
        // whole.
        fs::create_directories(folder / name / "x");
    }
    zk::LogCapture capture;
    {
        zk::Store store(file);
        store.SetInt("LifeNumber", 4);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(zk::Store(file).GetInt("LifeNumber"), 4);
    // Reaching 3 here needs both temporary names to be usable again: one for the new file, the
    // other for the backup.
    EXPECT_EQ(zk::Store(folder / "prefs.json.bak").GetInt("LifeNumber"), 3);
    for (const char* name : {"prefs.json.tmp", "prefs.json.bak.tmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs::exists(folder / name));
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string entryName = entry.path().filename().string();
            // The name of the leftover is part of the prefix, so what was set aside from
            // prefs.json.tmp and from prefs.json.bak.tmp is counted separately, once each.
            if (entryName.starts_with(std::string(name) + ".damaged-")) {
                ++kept;
                EXPECT_TRUE(fs::exists(entry.path() / "x")) << "the leftover is kept whole";
            }
        }
        EXPECT_EQ(kept, 1);
        EXPECT_TRUE(ErrorMentions(capture, (folder / name).string() + " was in the way"));
    }
}

// A link at the backup's name to a device or pipe once got the store written into its target:
// a pipe someone reads stands in for the device here.
TEST_F(StoreFileTest, ALinkAtTheBackupsNameIsNotWrittenThrough) {
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // O_NONBLOCK lets the open return although nobody writes yet. With a reader present, writing
    // through the link would succeed, so the mistake would show as bytes in the pipe.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    zk::Store store(file);
    store.SetInt("LifeNumber", 2);
    ASSERT_TRUE(store.Flush());
    // Placed after the first flush, because only the next one has an earlier version to back up
    // and so a reason to touch this name.
    fs::create_symlink(pipe, folder / "prefs.json.bak");

    zk::LogCapture capture;
    store.SetInt("LifeNumber", 3);
    EXPECT_TRUE(store.Flush());

    char got[64];
    // read gives 0 when no writer has the pipe open and -1 when one has but sent nothing; a
    // positive count would mean that store bytes arrived.
    EXPECT_LE(::read(reader, got, sizeof got), 0) << "the store was written into the pipe";
    ::close(reader);
    EXPECT_TRUE(fs::is_symlink(folder / "prefs.json.bak"));
    EXPECT_EQ(zk::Store(file).GetInt("LifeNumber"), 3);
    EXPECT_TRUE(ErrorMentions(capture, "is a link, which is not followed"));
}

TEST_F(StoreFileTest, LinksAtTheTemporaryNamesAreNeverFollowed) {
    const fs::path victim = folder / "victim";
    const fs::path elsewhere = folder / "elsewhere";
    TempFolder::Write(victim, "keep me");
    // One link leads to an existing file, which could be overwritten, the other to a name that
    // does not exist, which opening for writing could create.
    fs::create_symlink(victim, folder / "prefs.json.tmp");
    fs::create_symlink(elsewhere, folder / "prefs.json.bak.tmp");

    WriteTwoGenerations();

    EXPECT_EQ(TempFolder::Read(victim), "keep me");
    EXPECT_FALSE(fs::exists(elsewhere)) << "a dangling link's target was created";
    for (const auto& [name, value] : {std::pair{"prefs.json", 3}, {"prefs.json.bak", 2}}) {
        // Checked with symlink_status, since a link left at the name would otherwise pass as the
        // regular file it points to.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / name))) << name;
        EXPECT_EQ(zk::Store(folder / name).GetInt("LifeNumber"), value) << name;
    }
}

}  // namespace
