/*
 * Drives the local advert service through a hand-pumped queue, so delays are tested without
 * waiting. Calls such as Load and Show only queue their notices; queue.Pump(seconds) moves time on
 * and delivers what is due to the Recorder, which turns each notice into a line of text. A test
 * therefore acts, pumps, then compares Take() with the exact list expected. State such as
 * IsShowing() changes at the call itself, ahead of the notice. The last test leaves the queue
 * aside and reads the settings from an asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Assets.h"
#include "Engine/Core/RunState.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/LocalAdvertising.h"
#include "Tests/Engine/TempFolder.h"

namespace {

using Heard = std::vector<std::string>;
using zk::AdvertCompletion;
using zk::AdvertError;

const std::string kUnit = "Rewarded_Android";

// Writes every notice it hears as one line: what, the unit, and the error or completion name.
class Recorder : public zk::AdvertInitialisationListener,
                 public zk::AdvertLoadListener,
                 public zk::AdvertShowListener {
public:
    void OnInitialisationComplete() override { heard.push_back("initialised"); }
    void OnInitialisationFailed(AdvertError error, const std::string& message) override {
        Note("initialisation failed", "", error, message);
    }
    void OnAdvertLoaded(const std::string& unit) override { heard.push_back("loaded " + unit); }
    void OnAdvertFailedToLoad(const std::string& unit, AdvertError error,
                              const std::string& message) override {
        Note("load failed", unit, error, message);
    }
    void OnAdvertShowFailure(const std::string& unit, AdvertError error,
                             const std::string& message) override {
        Note("show failed", unit, error, message);
    }
    void OnAdvertShowStart(const std::string& unit) override { heard.push_back("start " + unit); }
    void OnAdvertShowClick(const std::string& unit) override { heard.push_back("click " + unit); }
    void OnAdvertShowComplete(const std::string& unit, AdvertCompletion completion) override {
        heard.push_back("complete " + unit + " " + std::string(AdvertCompletionName(completion)));
    }

    // Hands over the lines and leaves the list empty, so each comparison covers just the notices
    // since the previous Take(). Comparing with an empty Heard{} proves that nothing arrived in
    // between.
    Heard Take() { return std::exchange(heard, {}); }

private:
    // Shared by the three failure notices. The message is checked for being non-empty but kept out
    // of the line, so tests depend on the error name and not on the wording. An empty unit, as
    // initialisation passes, is left out together with its space.
    void Note(const std::string& what, const std::string& unit, AdvertError error,
              const std::string& message) {
        EXPECT_FALSE(message.empty()) << what << " comes with a message";
        heard.push_back(what + (unit.empty() ? "" : " " + unit) + " " +
                        std::string(AdvertErrorName(error)));
    }

    Heard heard;
};

class AdvertisingTest : public ::testing::Test {
protected:
    // Initialised, with one advert of kUnit loaded and every notice so far taken.
    void Ready(zk::LocalAdvertising& service) {
        service.Initialise("game-1", true, &listener);
        service.Load(kUnit, &listener);
        // One pump of the load delay is enough for both notices: initialisation is due at once and
        // the load at exactly this time.
        queue.Pump(settings.loadSeconds);
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on
        // with a service that is not ready.
        ASSERT_EQ(listener.Take(), (Heard{"initialised", "loaded " + kUnit}));
    }

    // The device's network, which a test may take away.
    const zk::RunState run;
    // Declared ahead of the service built on it. Members are destroyed in reverse order, so the
    // queue outlives the service.
    zk::ServiceQueue queue;
    // Load delay 0.5 s and placard time 5 s, which the pumps below are measured against. The skip
    // delay keeps its default, and the skip test counts on that being 2 s.
    zk::AdvertisingSettings settings{"game-1", 0.5, 5.0};
    zk::LocalAdvertising ads{queue, settings};
    Recorder listener;
};

TEST_F(AdvertisingTest, InitialisationAnswersOnThePumpAndRefusesOtherGameIds) {
    ads.Initialise("game-1", true, &listener);
    EXPECT_EQ(listener.Take(), Heard{}) << "no notice inside Initialise";
    queue.Pump(0.0);
    EXPECT_EQ(listener.Take(), Heard{"initialised"});
    EXPECT_TRUE(ads.IsTestMode());

    // The service was initialised with the right id above, yet the load now fails with
    // NotInitialised: a refused Initialise also ends the earlier one. The load is asked for before
    // the pump, so both failures arrive together and in call order.
    for (const std::string id : {"", "game-2"}) {
        SCOPED_TRACE("game id \"" + id + "\"");
        ads.Initialise(id, false, &listener);
        ads.Load(kUnit, &listener);
        queue.Pump(1.0);
        EXPECT_EQ(listener.Take(), (Heard{"initialisation failed InvalidArgument",
                                          "load failed " + kUnit + " NotInitialised"}));
    }
}

TEST_F(AdvertisingTest, LoadIsReadyAfterItsDelayAndNotBefore) {
    // A null listener is allowed and simply hears nothing. The load follows without a pump, so the
    // service counts as initialised from the call, not from the notice.
    ads.Initialise("game-1", false, nullptr);
    ads.Load(kUnit, &listener);
    // The pumps add up: 0.3 s, then 0.49 s, then 0.5 s, the load delay. The show at 0.3 s is
    // refused for good; the advert becoming ready later does not revive it.
    queue.Pump(0.3);
    ads.Show(kUnit, &listener);
    queue.Pump(0.19);
    EXPECT_EQ(listener.Take(), Heard{"show failed " + kUnit + " NotLoaded"})
        << "at 0.49 s the advert is not ready";
    queue.Pump(0.01);
    EXPECT_EQ(listener.Take(), Heard{"loaded " + kUnit});
}

TEST_F(AdvertisingTest, ShownAdvertCountsDownToCompleted) {
    Ready(ads);
    ads.Show(kUnit, &listener);
    EXPECT_TRUE(ads.IsShowing()) << "the placard is up from the call";
    EXPECT_DOUBLE_EQ(ads.SecondsLeft(), 5.0);
    EXPECT_EQ(listener.Take(), Heard{}) << "no notice inside Show";

    queue.Pump(0.0);
    EXPECT_EQ(listener.Take(), Heard{"start " + kUnit});
    ads.Click();
    // The click was queued before this pump and comes out with it. 4.9 of 5 seconds are now gone,
    // and since 5.0 - 4.9 is not exact in binary, the remainder is compared with a tolerance.
    queue.Pump(4.9);
    EXPECT_EQ(listener.Take(), Heard{"click " + kUnit});
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_NEAR(ads.SecondsLeft(), 0.1, 1e-9);

    queue.Pump(0.1);
    EXPECT_EQ(listener.Take(), Heard{"complete " + kUnit + " Completed"});
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(ads.SecondsLeft(), 0.0);
    // Well past the end of the placard, to catch a completion that is still queued or repeated.
    queue.Pump(10.0);
    EXPECT_EQ(listener.Take(), Heard{}) << "one completion per show";
}

TEST_F(AdvertisingTest, SkipEndsTheAdvertAsSkippedAndNeverAsCompleted) {
    Ready(ads);
    ads.Show(kUnit, &listener);
    // 1.75 + 0.25 is exactly 2.0 in binary, so the second pump lands right on the skip delay and
    // shows that the limit itself already allows a skip.
    queue.Pump(1.75);
    EXPECT_FALSE(ads.CanSkip()) << "at 1.75 s the advert may not be skipped yet";
    ads.Skip();
    EXPECT_TRUE(ads.IsShowing()) << "a skip before its time is refused";
    queue.Pump(0.25);
    EXPECT_TRUE(ads.CanSkip());
    ads.Skip();
    EXPECT_FALSE(ads.IsShowing()) << "the placard closes at the skip";
    EXPECT_FALSE(ads.CanSkip());
    // The start notice came with the first pump. The Skipped notice is still queued although the
    // placard is down, because Skip(), like Show(), sends nothing from inside the call.
    EXPECT_EQ(listener.Take(), Heard{"start " + kUnit});

    queue.Pump(0.0);
    EXPECT_EQ(listener.Take(), Heard{"complete " + kUnit + " Skipped"});
    ads.Skip();
    // The placard would have run out at 5 s. Pumping beyond that shows that the skip also
    // cancelled the ordinary completion.
    queue.Pump(10.0);
    EXPECT_EQ(listener.Take(), Heard{}) << "no later Completed, and a second skip does nothing";
}

TEST_F(AdvertisingTest, ShowFailsWithTheReasonWhenItCannotPlay) {
    // One way for Show to fail. `ready` asks for a service that is initialised and loaded before
    // `arrange` brings about the obstacle; `unit` is what is then shown and `error` the name
    // expected in the notice.
    struct Case {
        const char* what;
        bool ready;
        std::function<void(zk::LocalAdvertising&)> arrange;
        std::string unit;
        std::string error;
    };
    const auto nothing = [](zk::LocalAdvertising&) {};
    const Case cases[] = {
        {"not initialised", false, nothing, kUnit, "NotInitialised"},
        {"no network", true, [](auto&) { zk::Device::SetNetworkReachable(false); }, kUnit,
         "NoConnection"},
        {"nothing loaded for the unit", true, nothing, "Rewarded_iOS", "NotLoaded"},
        {"loaded advert already shown", true,
         [this](auto& service) {
             // Uses up the loaded advert: shown, run to the skip delay, then skipped. With nothing
             // showing and nothing loaded the answer is NotLoaded, not AlreadyShowing. The null
             // listener keeps these notices out of the comparison.
             service.Show(kUnit, nullptr);
             queue.Pump(settings.skipAfterSeconds);
             service.Skip();
         },
         kUnit, "NotLoaded"},
        {"an advert is showing", true, [](auto& service) { service.Show(kUnit, nullptr); }, kUnit,
         "AlreadyShowing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a run of its own, so the network taken away in one case is back for the
        // next, whose Ready() needs it to load.
        const zk::RunState caseRun;
        zk::LocalAdvertising service{queue, settings};
        if (c.ready) Ready(service);
        c.arrange(service);
        service.Show(c.unit, &listener);
        queue.Pump(0.0);
        EXPECT_EQ(listener.Take(), Heard{"show failed " + c.unit + " " + c.error});
    }
}

TEST_F(AdvertisingTest, LoadFailsWithoutNetwork) {
    ads.Initialise("game-1", false, nullptr);
    zk::Device::SetNetworkReachable(false);
    ads.Load(kUnit, &listener);
    queue.Pump(1.0);
    EXPECT_EQ(listener.Take(), Heard{"load failed " + kUnit + " NoConnection"});
}

TEST_F(AdvertisingTest, ListenerGoneBeforeItsNoticeMissesItAndTheAdvertStillLoads) {
    ads.Initialise("game-1", false, nullptr);
    // The listener is destroyed between the request and its notice. The queue must drop the notice
    // without touching the dead object, while the load itself goes on.
    auto gone = std::make_unique<Recorder>();
    ads.Load(kUnit, gone.get());
    gone.reset();
    queue.Pump(1.0);

    // Another listener shows the same unit; a start instead of NotLoaded proves that the load
    // finished with nobody to hear it.
    ads.Show(kUnit, &listener);
    queue.Pump(0.0);
    EXPECT_EQ(listener.Take(), Heard{"start " + kUnit});
}

TEST_F(AdvertisingTest, ServiceGoneBeforeItsNoticesLeavesThemHarmless) {
    {
        zk::LocalAdvertising service{queue, settings};
        Ready(service);
        service.Show(kUnit, &listener);
    }
    // The service is gone but the queue and listener are not. The start notice was already queued
    // by Show and still arrives; the completion due at 5 s does not, though the pump passes it.
    queue.Pump(10.0);
    EXPECT_EQ(listener.Take(), Heard{"start " + kUnit}) << "the completion went with the service";
}

TEST_F(AdvertisingTest, SettingsComeFromTheAssetAndBadOnesNameTheFile) {
    const auto shipped = zk::AdvertisingSettings::FromAsset("Settings/Advertising.json");
    EXPECT_FALSE(shipped.gameId.empty());
    EXPECT_DOUBLE_EQ(shipped.loadSeconds, 0.5);
    EXPECT_DOUBLE_EQ(shipped.placardSeconds, 5.0);
    EXPECT_DOUBLE_EQ(shipped.skipAfterSeconds, 2.0);

    TempFolder folder;
    std::filesystem::create_directories(folder / "Settings");
    zk::Assets::SetOverrideDir(folder.path());
    // Each pair is a broken settings file and the text its error must contain: the line of a
    // syntax error, the key with a negative number or a wrong type, and a key whose spelling
    // differs in case alone.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"gameId\": \"x\",\n\"loadSeconds\": }", "line 3"},
        {R"({"placardSeconds": -1})", "placardSeconds"},
        {R"({"skipAfterSeconds": "soon"})", "skipAfterSeconds"},
        {R"({"gameid": "x"})", "unknown key \"gameid\""},
    };
    for (const auto& [bytes, mentions] : cases) {
        SCOPED_TRACE(bytes);
        TempFolder::Write(folder / "Settings/Advertising.json", bytes);
        try {
            zk::AdvertisingSettings::FromAsset("Settings/Advertising.json");
            ADD_FAILURE() << "expected an error, got settings";
        } catch (const std::runtime_error& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find((folder / "Settings/Advertising.json").string()), std::string::npos)
                << text;
            EXPECT_NE(text.find(mentions), std::string::npos) << text;
        }
    }
    // The override must not outlast the temporary folder, or later asset lookups would go to a
    // folder that is no longer there.
    zk::Assets::ClearOverrideDir();
}

}  // namespace
