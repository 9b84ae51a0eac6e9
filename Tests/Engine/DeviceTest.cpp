/*
 * Checks what the device layer tells the engine about its surroundings (language, clock, time
 * zone, network) and how it hands web addresses to an external opener program. Most tests create a
 * RunState, replace a setting inside it, and then check that the next run sees the system's own
 * value again; a network report from the platform is the exception and outlasts runs. The OpenUrl
 * tests share a fixture whose opener is a small script, so they can read back exactly which
 * arguments it received.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "Engine/Core/Calendar/FixedTimeZone.h"
#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/Calendar/SystemTimeZone.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Services/Device.h"
#include "Tests/Engine/ScopedLocale.h"
#include "Tests/Engine/TempFolder.h"

namespace {

using std::nullopt;

// An empty value is passed over just like an unset one: with "", "zh_TW", "en_GB" the second wins.
// The winner is returned as it stands, encoding suffix included, and with nothing set the result
// is an empty string.
TEST(DeviceTest, LocaleComesFromTheFirstSetNonEmptyVariable) {
    const struct {
        ScopedLocale::Value all, messages, lang;
        std::string expected;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE", "en_GB", "fr_FR.UTF-8"},
        {"", "zh_TW", "en_GB", "zh_TW"},
        {nullopt, "", "C", "C"},
        {nullopt, nullopt, nullopt, ""},
    };
    for (const auto& c : cases) {
        const ScopedLocale locale(c.all, c.messages, c.lang);
        EXPECT_EQ(zk::Device::LocaleLanguage(), c.expected);
    }
}

TEST(DeviceTest, ClockAndZoneAreReplacedForOneRun) {
    constexpr std::int64_t kUtc = 638500000000000000;
    {
        const zk::RunState run;
        zk::Device::SetClock([] { return kUtc; });
        zk::Device::SetTimeZone(std::make_shared<zk::FixedTimeZone>(std::chrono::hours(2)));
        EXPECT_EQ(zk::Device::NowUtcTicks(), kUtc);
        EXPECT_EQ(zk::Device::NowLocalTicks(), kUtc + 2 * 3600 * zk::kTicksPerSecond);
    }
    const zk::RunState next;
    const std::int64_t system = zk::UtcTicksFromSystemClock(std::chrono::system_clock::now());
    // The two clock readings happen at different moments, hence the minute of tolerance. As
    // doubles, tick counts of this size are rounded to multiples of 128, which is far finer than
    // that.
    EXPECT_NEAR(static_cast<double>(zk::Device::NowUtcTicks()), static_cast<double>(system),
                60.0 * zk::kTicksPerSecond)
        << "expected the system clock back";
    // Checks the zone's type rather than a local time, because a machine that is itself two hours
    // ahead of UTC would give the same time with either zone.
    EXPECT_NE(dynamic_cast<const zk::SystemTimeZone*>(&zk::Device::timeZone()), nullptr)
        << "expected the system zone back";
}

TEST(DeviceTest, NetworkIsReachableUnlessSetOtherwise) {
    EXPECT_TRUE(zk::Device::NetworkReachable());
    {
        const zk::RunState run;
        zk::Device::SetNetworkReachable(false);
        EXPECT_FALSE(zk::Device::NetworkReachable());
    }
    const zk::RunState next;
    EXPECT_TRUE(zk::Device::NetworkReachable()) << "a run starts with the device's own network";
}

TEST(DeviceTest, ThePlatformsReportHoldsForEveryRunThatSetsNoneOfItsOwn) {
    const zk::RunState run;
    // The result tells whether the report changed anything: true on top of reachable gives false,
    // and the report of false below gives true.
    EXPECT_FALSE(zk::Device::ReportNetwork(true)) << "the network starts reachable";
    // This report outlives the run, so the test has to report true again before it ends, or later
    // tests in the same process would start without a network.
    EXPECT_TRUE(zk::Device::ReportNetwork(false));
    EXPECT_FALSE(zk::Device::NetworkReachable());
    {
        const zk::RunState next;
        EXPECT_FALSE(zk::Device::NetworkReachable());
        zk::Device::SetNetworkReachable(true);
        EXPECT_TRUE(zk::Device::NetworkReachable()) << "the run's own setting wins";
    }
    // The platform's word is the process's: it comes back as it would from the browser.
    EXPECT_TRUE(zk::Device::ReportNetwork(true));
    EXPECT_TRUE(zk::Device::NetworkReachable());
}

// Points OpenUrl at a script that writes its arguments, one a line, into a file.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script writes to a ".part" file and renames it only when complete. The waiting test
        // looks just for the final name, so it cannot read a half-written list of arguments.
        TempFolder::Write(opener, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                      written.string() + ".part\"\nmv \"" + written.string() +
                                      ".part\" \"" + written.string() + "\"\n");
        ::chmod(opener.c_str(), 0755);
        zk::Device::SetOpener(opener.string());
    }

    std::string WaitForArguments() const {
        // Polls for up to 500 * 10 ms = 5 seconds, as the opener runs in a process of its own.
        for (int i = 0; i < 500 && !std::filesystem::exists(written); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return TempFolder::Read(written);
    }

    // Members are built in this order: both paths lie inside the folder, so it must be declared
    // before them, and the run already exists when SetUp sets the opener.
    const zk::RunState run;
    TempFolder folder;
    std::filesystem::path opener = folder / "opener.sh";
    std::filesystem::path written = folder / "arguments";
};

TEST_F(OpenUrlTest, WebAddressReachesTheOpenerAsOneUntouchedArgument) {
    zk::LogCapture log;
    // The upper-case scheme must be accepted too. A shell would split this address at the & and
    // run the $(...) part; getting it back as one unchanged line shows that none interpreted it.
    const std::string url = "HTTPS://example.com/rate?id=1&x=$(touch${IFS}pwned)";
    EXPECT_TRUE(zk::Device::OpenUrl(url));
    EXPECT_EQ(WaitForArguments(), url + "\n");
    EXPECT_TRUE(
        log.contains(zk::LogLevel::Info, "open url: started " + opener.string() + " for " + url));
}

TEST_F(OpenUrlTest, AnythingButAWebAddressIsRefused) {
    // Covers other schemes, an option-like word, missing hosts, a single slash, and a space, line
    // break or non-ASCII letter within an otherwise valid address.
    for (const char* url :
         {"", "file:///etc/passwd", "market://details?id=x", "javascript:1", "-h", "http://",
          "https:///path", "http:/example.com", "http://exa mple.com", "http://example.com/\n",
          "ftp://example.com", "http://ex\xc3\xa4mple.com"}) {
        zk::LogCapture log;
        EXPECT_FALSE(zk::Device::OpenUrl(url)) << "opened " << url;
        // The capture is new for each address, so exactly one line is expected; asserting the
        // count first keeps the indexing below in range.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, zk::LogLevel::Error);
        EXPECT_EQ(log.lines()[0].text, "open url: refused \"" + std::string(url) +
                                           "\": only http and https addresses are opened");
    }
    EXPECT_FALSE(std::filesystem::exists(written)) << "the opener was started";
}

TEST_F(OpenUrlTest, MissingOpenerIsLogged) {
    // Replaces the script that SetUp installed, so the start itself fails and OpenUrl has to
    // return false with the system's error text in the log.
    zk::Device::SetOpener("zelvik-no-such-opener");
    zk::LogCapture log;
    EXPECT_FALSE(zk::Device::OpenUrl("https://example.com"));
    EXPECT_TRUE(log.contains(zk::LogLevel::Error,
                             "open url: cannot start zelvik-no-such-opener for "
                             "https://example.com: No such file or directory"));
}

}  // namespace
