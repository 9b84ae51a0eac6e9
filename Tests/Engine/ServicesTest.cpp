/*
 * Checks that the services handed to an engine can be looked up while it lives and that lookups
 * throw std::logic_error once it is gone, even under a new engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Loop/Engine.h"
#include "Engine/Services/LocalAdvertising.h"
#include "Engine/Services/LocalGameService.h"
#include "Engine/Services/ServiceQueue.h"
#include "Engine/Services/Services.h"
#include "Tests/Engine/TempFolder.h"

namespace {

TEST(ServicesTest, ARunHasTheServicesItsEngineIsHandedAndTheNextRunNone) {
    TempFolder folder;
    zk::ServiceQueue queue;
    zk::LocalGameService game(queue, folder / "leaderboards.json", {});
    zk::LocalAdvertising ads(queue, {"game-1", 0.5, 5.0});
    {
        const zk::Engine engine({.gameService = &game, .advertising = &ads, .queue = &queue});
        EXPECT_EQ(&zk::Services::gameService(), &game);
        EXPECT_EQ(&zk::Services::advertising(), &ads);
    }
    // The game service itself still exists here, so the throw comes from the end of the run and
    // not from the object's lifetime.
    EXPECT_THROW(zk::Services::gameService(), std::logic_error) << "outside a run";
    const zk::Engine next;
    EXPECT_THROW(zk::Services::gameService(), std::logic_error) << "the last run's game service";
    EXPECT_THROW(zk::Services::advertising(), std::logic_error) << "the last run's advertising";
}

}  // namespace
