/*
 * Checks how the online service's outbox and account are kept on disk, and which service addresses
 * are accepted. Each file test works in a temporary folder, writes through one object or as raw
 * bytes, and then looks at what a later load gives back. Unreadable content must end in three
 * things together: an empty result, one logged error and a renamed copy of the old file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Services/GameServiceSettings.h"
#include "Engine/Services/OnlineAccount.h"
#include "Engine/Services/Outbox.h"
#include "Tests/Engine/TempFolder.h"

// The files the online game service keeps in the data folder, and its settings asset.
namespace {

// Matches on the start of the name only, so whatever follows the dash may vary from one copy to
// the next.
bool HasDamagedCopy(const std::filesystem::path& folder, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name + ".damaged-")) return true;
    }
    return false;
}

TEST(OnlineFilesTest, TheOutboxKeepsItsReportsInOrderAcrossRuns) {
    TempFolder folder;
    {
        // The inner scope destroys this outbox before the file is opened again, so the second one
        // can know only what reached the disk.
        zk::Outbox outbox(folder / "outbox.json");
        EXPECT_TRUE(outbox.Add({"b1", 4, "p1"}));
        EXPECT_TRUE(outbox.Add({"b2", 9, "p2"}));
        EXPECT_TRUE(outbox.Add({"b1", 6, "p3"}));
        // Removal goes by the third value of a report, not by its board: both "b1" reports stay,
        // and in the order they were added.
        EXPECT_TRUE(outbox.Remove("p2"));
    }
    const zk::Outbox again(folder / "outbox.json");
    EXPECT_EQ(again.reports(), (std::deque<zk::PendingReport>{{"b1", 4, "p1"}, {"b1", 6, "p3"}}));
}

TEST(OnlineFilesTest, ADamagedFileIsSetAsideWithTheReasonAndAFreshOneStarts) {
    struct Case {
        const char* file;
        const char* bytes;
        const char* reason;
    };
    // In turn: JSON cut off in the middle, a score given as text instead of a number, an unknown
    // version number, and an account without its secret.
    const Case cases[] = {
        {"outbox.json", "{\"zelvik-outbox\": 1, \"reports\": [", "parse error at line 1"},
        {"outbox.json",
         R"({"zelvik-outbox": 1, "reports": [{"board": "b", "score": "9", "play": "p"}]})",
         "a report is not"},
        {"outbox.json", R"({"zelvik-outbox": 2, "reports": []})", "not a version 1 outbox"},
        {"account.json", R"({"zelvik-account": 1, "service": "http://s", "player": "p"})",
         "no \"secret\" text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        TempFolder folder;
        zk::LogCapture log;
        TempFolder::Write(folder / c.file, c.bytes);
        if (std::string(c.file) == "outbox.json") {
            zk::Outbox outbox(folder / c.file);
            EXPECT_TRUE(outbox.empty());
            EXPECT_TRUE(outbox.Add({"b", 1, "p"})) << "a fresh outbox is written";
        } else {
            zk::OnlineAccountFile account(folder / c.file);
            EXPECT_FALSE(account.Load("http://s"));
        }
        // Counted after the Add above, so starting afresh and writing the new outbox must not log
        // anything more.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, zk::LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find((folder / c.file).string()), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
        EXPECT_TRUE(HasDamagedCopy(folder.path(), c.file)) << "nothing is lost unseen";
    }
}

TEST(OnlineFilesTest, AnAccountBelongsToTheServiceThatMadeIt) {
    TempFolder folder;
    zk::OnlineAccountFile file(folder / "account.json");
    ASSERT_TRUE(file.Save("https://a.example", {"p1", "s1", "Ace"}));
    const auto account = file.Load("https://a.example");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->player, "p1");
    EXPECT_EQ(account->secret, "s1");
    EXPECT_EQ(account->name, "Ace");
    EXPECT_FALSE(file.Load("https://b.example")) << "another service's secret is not sent to it";
}

TEST(OnlineFilesTest, ServiceAddressesAreHttpOrHttpsWithAHost) {
    for (const char* good : {"http://127.0.0.1:8787", "https://zelvik.example", "http://h/base"}) {
        EXPECT_FALSE(zk::GameServiceSettings::UrlProblem(good)) << good;
    }
    for (const char* bad : {"", "ftp://h", "http://", "https://:80", "http://h?x=1", "http://h#f",
                            "http://h\n", "javascript:alert(1)"}) {
        EXPECT_TRUE(zk::GameServiceSettings::UrlProblem(bad)) << bad;
    }
}

}  // namespace
