/*
 * Checks that LevelSettings::Instance() throws while no component exists, and that a second
 * component takes over as the instance and logs exactly one error.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Script/LevelSettings.h"

namespace {

TEST(LevelSettings, TheSettingsCreatedLastAreTheInstanceAndASecondIsReported) {
    zk::Engine engine;
    EXPECT_THROW(LevelSettings::Instance(), zk::NullReference);
    // Capturing starts before the first component, so the zero count covers its creation.
    zk::LogCapture log;
    auto& first = engine.world().CreateObject("A").AddComponent<LevelSettings>();
    EXPECT_EQ(first.levelNumber, 1);
    EXPECT_EQ(first.levelTotalWave, 6);
    EXPECT_EQ(log.count(zk::LogLevel::Error, "Multiple instances!"), 0);

    auto& second = engine.world().CreateObject("B").AddComponent<LevelSettings>();
    EXPECT_EQ(&LevelSettings::Instance(), &second);
    EXPECT_EQ(log.count(zk::LogLevel::Error, "Multiple instances!"), 1);
}

}  // namespace
