/*
 * Sets up a run with a fixed start time, language and services, then drives it with pointer events
 * and whole frames. The tap methods post a touch at an object's screen point and then step, so the
 * game gets a frame to react in. They share the lookup by path with the text and position methods.
 * Pictures are drawn from the world as it stands, without advancing it.
 */
#include "Tests/FrontEndScenario.h"

#include <chrono>

#include "Engine/Core/Calendar/FixedTimeZone.h"
#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Pipeline/SceneRenderer.h"
#include "Engine/Render/Software/SoftwareCanvas.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/Services.h"
#include "Engine/UI/UIRect.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

// 2024-05-01T12:00:00Z
constexpr std::chrono::sys_seconds kStart{std::chrono::seconds(1714564800)};
constexpr double kAdvertSeconds = 5.0;

// The game's own identifier, so a scene naming another fails to initialise as in the game.
zk::AdvertisingSettings AdvertSettings() {
    zk::AdvertisingSettings settings =
        zk::AdvertisingSettings::FromAsset("Settings/Advertising.json");
    settings.loadSeconds = 0.5;
    settings.placardSeconds = kAdvertSeconds;
    return settings;
}

}  // namespace

// Members are made in the order the header declares them, so the queue, store and advertising
// exist before the engine takes their addresses.
FrontEndScenario::FrontEndScenario()
    : advertising(queue, AdvertSettings()),
      engine({.store = &store, .advertising = &advertising, .queue = &queue}),
      utcTicks_(zk::UtcTicksFromSystemClock(kStart)) {
    zk::Log::SetEcho(false);
    InstallGameService(false);
    // The lambda reads the member at each call, so MoveClock shows at once. The start at 12:00 UTC
    // reads as 14:00 local time.
    zk::Device::SetClock([this] { return utcTicks_; });
    zk::Device::SetTimeZone(std::make_shared<zk::FixedTimeZone>(std::chrono::hours(2)));
    zk::Device::SetNetworkReachable(true);
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::English);
}

FrontEndScenario::~FrontEndScenario() { zk::Log::SetEcho(true); }

// gtest calls this before the destructor, while the log capture is still alive; lines logged
// during destruction are not checked.
void FrontEndScenario::TearDown() {
    if (errorsExpected_) return;
    for (const zk::LogLine& line : log.lines()) {
        if (line.level == zk::LogLevel::Error) ADD_FAILURE() << "error logged: " << line.text;
    }
}

void FrontEndScenario::InstallGameService(bool playSignedOut) {
    zk::LocalGameServiceOptions options;
    options.playSignedOut = playSignedOut;
    // This clock stays at kStart: MoveClock moves the device's time, not the service's.
    options.clock = [] { return std::chrono::system_clock::time_point(kStart); };
    // The run is handed the new service before the old one goes.
    auto replacement = std::make_unique<zk::LocalGameService>(queue, LeaderboardsFile(), options);
    zk::Services::SetGameService(replacement.get());
    gameService = std::move(replacement);
}

void FrontEndScenario::PlaySignedOut() { InstallGameService(true); }

void FrontEndScenario::RestartGameService() { InstallGameService(false); }

void FrontEndScenario::PlayOnline(const std::string& url, const std::filesystem::path& dataDir) {
    online.emplace(queue, url, dataDir);
    zk::Services::SetGameService(&online->gameService());
}

void FrontEndScenario::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

void FrontEndScenario::Tap(const std::string& path) {
    Press(path);
    Release();
}

void FrontEndScenario::QuickTap(const std::string& path) {
    const zk::Vec2 at = ScreenPointOf(Object(path));
    zk::Input::PointerDown(0, at);
    zk::Input::PointerUp(0, at);
    Step();
}

void FrontEndScenario::Press(const std::string& path) {
    zk::Input::PointerDown(0, ScreenPointOf(Object(path)));
    Step();
}

// Lifts the finger where the pointer last was instead of looking the object up again, as the press
// may have moved or destroyed it.
void FrontEndScenario::Release() {
    zk::Input::PointerUp(0, zk::Input::mousePosition());
    Step();
}

void FrontEndScenario::MoveClock(double seconds) {
    utcTicks_ += static_cast<std::int64_t>(seconds * zk::kTicksPerSecond);
}

std::int64_t FrontEndScenario::LocalNow() const { return zk::Device::NowLocalTicks(); }

// Passes over objects already marked for destruction, so a successor with the same path can be
// found. It throws rather than returning nothing, so a wrong path fails the test.
zk::GameObject& FrontEndScenario::Object(const std::string& path) {
    for (zk::GameObject* object : zk::World::Current().liveObjects()) {
        if (object->path() == path && !object->pendingDestroy()) return *object;
    }
    throw std::runtime_error("no live object \"" + path + "\"");
}

std::string FrontEndScenario::TextOf(const std::string& path) { return zk::GetText(Object(path)); }

zk::Vec3 FrontEndScenario::PositionOf(const std::string& path) {
    return Object(path).transform().position();
}

// Tests the position alone, not the object's extent, against 10.8 by 19.2 units around the origin;
// a point right on the edge is outside.
bool FrontEndScenario::InView(const std::string& path) {
    if (!Object(path).activeInHierarchy()) return false;
    const zk::Vec3 p = PositionOf(path);
    return p.x > -5.4f && p.x < 5.4f && p.y > -9.6f && p.y < 9.6f;
}

zk::Vec2 FrontEndScenario::ScreenPointOf(const zk::GameObject& object) {
    // An interface element already has a box on the screen, so its centre is used directly: x 100
    // and width 40 give 120. Anything else is projected through the main camera.
    if (const auto* rect = object.GetComponent<zk::UIRect>()) {
        const zk::UIBox box = rect->screenRect();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    const zk::Vec3 screen = zk::Camera::main().WorldToScreenPoint(object.transform().position());
    return {screen.x, screen.y};
}

std::vector<std::uint32_t> FrontEndScenario::BackgroundPicture() {
    std::vector<zk::GameObject*> off;
    for (zk::GameObject* object : zk::World::Current().liveObjects()) {
        const std::string& name = object->name();
        // Children disappear with their root. Roots that are already off stay out of the list, or
        // the last loop would switch them on.
        if (object->transform().parent() || !object->activeSelf()) continue;
        if (name == "Main Camera" || name == "Background") continue;
        object->SetActive(false);
        off.push_back(object);
    }
    std::vector<std::uint32_t> background = Picture();
    for (zk::GameObject* object : off) object->SetActive(true);
    return background;
}

std::vector<std::uint32_t> FrontEndScenario::Picture(const std::string& png) {
    const int width = zk::Screen::width();
    const int height = zk::Screen::height();
    zk::SoftwareCanvas canvas(width, height);
    zk::SceneRenderer renderer(canvas.renderer());
    renderer.Render(engine.world());
    if (!png.empty()) renderer.SavePng(png);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    // Goes row by row, so pixel (x, y) is at y * width + x: with width 1080, (5, 2) is at 2165.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(canvas.Pixel(x, y));
    }
    return pixels;
}
