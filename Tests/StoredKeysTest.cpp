/*
 * Pins the stored key strings for a level: GameScore and BestGameScore put an underscore before
 * the number, ContinueNumber does not, and a negative level keeps its minus sign.
 */
#include <gtest/gtest.h>

#include "Script/StoredKeys.h"

namespace {

TEST(StoredKeys, LevelKeysAppendThePlainDecimalLevel) {
    const std::pair<std::string, std::string> cases[] = {
        {StoredKeys::GameScore(3), "GameScore_3"},
        {StoredKeys::GameScore(-1), "GameScore_-1"},
        {StoredKeys::BestGameScore(12), "BestGameScore_12"},
        {StoredKeys::BestGameScore(-1), "BestGameScore_-1"},
        {StoredKeys::ContinueNumber(12), "ContinueNumber12"},
        {StoredKeys::ContinueNumber(-1), "ContinueNumber-1"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(key, expected);
}

}  // namespace
