#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Services/Device.h"
#include "Engine/Store/Prefs.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::Prefs;

// A stored deadline that is no decimal number (a hand-edited store, an older format) counts as
// no deadline. It is reported once, not at every frame that looks at it, and the next write
// replaces it, so no later run reports it again.
class DamagedDeadlineTest : public FrontEndScenario {};

TEST_F(DamagedDeadlineTest, ANonNumberDeadlineCountsAsNoneIsReportedOnceAndIsReplaced) {
    ExpectErrors();
    const std::string_view keys[] = {StoredKeys::LifeTimer, StoredKeys::ExitLifeTimer};
    const char* texts[] = {"soon", "-", "12abc", " -8584763286718186496", "-99999999999999999999"};
    int reported = 0;
    for (const std::string_view key : keys) {
        for (const char* text : texts) {
            const std::string label = std::string(key) + " = \"" + text + "\"";
            Prefs::SetString(StoredKeys::LifeTimer, "");
            Prefs::SetString(StoredKeys::ExitLifeTimer, "");
            Prefs::SetString(key, text);
            Prefs::SetInt(StoredKeys::LevelNumber, 1);
            Prefs::SetInt(StoredKeys::LifeNumber, 4);
            Open("Level");
            Step(30);

            const std::string line =
                "stored \"" + std::string(key) + "\" is not a moment: \"" + text + "\"";
            EXPECT_EQ(log.count(zk::LogLevel::Error, line), 1) << label;
            ++reported;
            EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 4) << label << ": no life credited";
            EXPECT_EQ(Prefs::GetString(StoredKeys::ExitLifeTimer), "") << label;
            const auto fresh =
                zk::DecodeMoment(Prefs::GetString(StoredKeys::LifeTimer), zk::Device::timeZone());
            ASSERT_TRUE(fresh.has_value()) << label << ": the countdown starts afresh";
            EXPECT_EQ((*fresh - LocalNow()) / zk::kTicksPerSecond, 1080) << label;
        }
    }
    int errors = 0;
    for (const zk::LogLine& line : log.lines()) errors += line.level == zk::LogLevel::Error;
    EXPECT_EQ(errors, reported) << "expected only the reports of the damaged deadlines";
}

}  // namespace
