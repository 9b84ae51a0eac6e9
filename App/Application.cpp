#include "App/Application.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

#include "App/CommandLine.h"
#include "App/LevelRound.h"
#include "App/LocalServices.h"
#include "App/OnlineServices.h"
#include "App/PausedOverlayWords.h"
#include "App/StateDump.h"
#include "App/TranslationImportCommand.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/Files/RotatingFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/DataFolderLock.h"
#include "Engine/Platform/HeadlessBackend.h"
#include "Engine/Platform/StopSignals.h"
#include "Engine/Platform/WindowedBackend.h"
#if defined(__EMSCRIPTEN__)
#include "Engine/Platform/WebBackend.h"
#endif
#include "Engine/Core/Screen.h"
#include "Engine/Render/Pipeline/SoftwareScreenshot.h"
#include "Engine/Services/GameServiceSettings.h"
#include "Engine/Services/ServiceQueue.h"
#include "Engine/Store/Store.h"
#include "Script/Autoplayer.h"

namespace {

namespace fs = std::filesystem;

// Puts back the process-wide settings a run changes, whichever way it ends.
class RunScope {
public:
    RunScope() = default;
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope() {
        zk::Assets::ClearOverrideDir();
        zk::Log::CloseFile();
    }
};

constexpr const char* kLogFileName = "zelvik.log";

// What was asked for on standard output (a dump, the usage) may not have arrived: a full disk,
// a file-size limit. That fails the run, with the reason. (A pipe closed by its reader ends the
// program with SIGPIPE, as any command's, after the store has been saved.)
int Delivered(std::ostream& out, std::ostream& err, int status) {
    errno = 0;
    out.flush();
    if (out) return status;
    const int error = errno;
    err << "zelvik: cannot write to standard output" << (error ? ": " : "")
        << (error ? std::strerror(error) : "") << '\n';
    return status == 0 ? 1 : status;
}

CommandLineOptions ParseArguments(const std::vector<std::string>& arguments) {
    CommandLineOptions options =
        CommandLine::Parse(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (options.dataDir.empty() && !options.help && !options.version) {
        options.dataDir =
            CommandLine::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    }
    return options;
}

void ApplySettings(zk::Store& store, const std::vector<zk::StoreEntry>& settings) {
    for (const auto& [key, value] : settings) {
        switch (zk::TypeOf(value)) {
            case zk::StoreType::Int:
                store.SetInt(key, std::get<std::int32_t>(value));
                break;
            case zk::StoreType::Float:
                store.SetFloat(key, std::get<float>(value));
                break;
            case zk::StoreType::Text:
                store.SetString(key, std::get<std::string>(value));
                break;
        }
    }
}

// Turns the options into what the back end needs, reading the replay. Nothing is written, so a
// refused run leaves the data folder as it was. Returns the exit status of a refusal.
std::optional<int> PrepareRun(const CommandLineOptions& options, const Application::Player& player,
                              zk::RunOptions& run, std::ostream& err) {
    std::error_code error;
    if (options.assetsDir && !fs::is_directory(*options.assetsDir, error)) {
        err << "zelvik: --assets: no such folder '" << options.assetsDir->string() << "'\n";
        return 2;
    }
    if (options.replay) {
        try {
            run.replay = zk::ReplayFile::Read(*options.replay);
        } catch (const std::runtime_error& e) {
            err << "zelvik: " << e.what() << '\n';
            return 2;
        }
    }
    if (options.autoplay) {
        if (!player) {
            err << "autoplay: this program has no built-in player; run without --autoplay\n";
            return 1;
        }
        run.autoplay = player;
    }
    if (!options.levels.empty()) {
        run.autoplay = [round = std::make_shared<LevelRound>(options.levels),
                        player = run.autoplay](zk::Engine& engine) {
            if (!round->Step() && player) player(engine);
        };
    }
    run.seconds = options.seconds;
    run.fixedDt = options.fixedDt;
    run.screenshotPath = options.screenshot;
    run.pausedTexts = PausedOverlayWords;
    // The picture the browser page shows as its icon.
    run.windowIcon = "Sprites/Item/Planet01.svg";
    // The windowed back end reads back its own renderer; this serves the headless one.
    run.screenshot = [](const fs::path& file) {
        zk::WriteSoftwareScreenshot(zk::World::Current(), zk::Screen::width(), zk::Screen::height(),
                                    file);
    };
    return std::nullopt;
}

// --game-service's address, else the settings asset's; empty for the local service.
std::string GameServiceUrl(const CommandLineOptions& options) {
    if (!options.gameService.empty()) return options.gameService;
    return zk::GameServiceSettings::FromAsset("Settings/GameService.json").url;
}

std::unique_ptr<zk::Backend> ChooseBackend(const CommandLineOptions& options) {
    if (options.headless) return std::make_unique<zk::HeadlessBackend>();
#if defined(__EMSCRIPTEN__)
    return std::make_unique<zk::WebBackend>();
#else
    return std::make_unique<zk::WindowedBackend>();
#endif
}

// What a run holds while its frames go on, made in this order and undone in the reverse; the
// data folder's lock, taken first, is let go last. The engine, made last, is handed the store
// and services with the rest of the run's options (see HandSystems), and goes before them.
class Session {
public:
    Session(const CommandLineOptions& options, std::unique_ptr<const zk::DataFolderLock> lock,
            zk::RunOptions run)
        : lock_(std::move(lock)), storeFile_(options.dataDir / "prefs.json"), run_(std::move(run)) {
        zk::Log::OpenFile(options.dataDir / kLogFileName);
        if (options.assetsDir) zk::Assets::SetOverrideDir(*options.assetsDir);
        store_.emplace(storeFile_);
        ApplySettings(*store_, options.settings);
        services_.emplace(queue_, options.dataDir);
        if (const std::string url = GameServiceUrl(options); !url.empty()) {
            online_.emplace(queue_, url, options.dataDir);
        }
        HandSystems();
        engine_.emplace(run_.systems);
    }

    zk::Engine& engine() { return *engine_; }
    const zk::RunOptions& run() const { return run_; }
    zk::Store& store() { return *store_; }
    const fs::path& storeFile() const { return storeFile_; }

private:
    // The store and the services the run's engine is made with; an online game service stands
    // in for the local one.
    void HandSystems() {
        run_.systems = {.store = &*store_,
                        .gameService = &services_->gameService(),
                        .advertising = &services_->advertising(),
                        .analytics = &services_->analytics(),
                        .queue = &queue_};
        if (online_) {
            run_.systems.gameService = &online_->gameService();
            run_.awaitServices = [online = &*online_] { online->WaitForOutstanding(); };
        }
    }

    const std::unique_ptr<const zk::DataFolderLock> lock_;
    const fs::path storeFile_;
    const RunScope scope_;
    // Before the services, which post to it, and gone after them; a run's notices left in it
    // go with it.
    zk::ServiceQueue queue_;
    std::optional<zk::Store> store_;
    std::optional<LocalServices> services_;
    std::optional<OnlineServices> online_;
    // Points at the store and services above, and goes before them.
    zk::RunOptions run_;
    std::optional<zk::Engine> engine_;
};

// Everything a run needs until its end. A back end driven by the browser ends the run after
// Application::Run has returned, so it is kept on the heap by the run's own end.
struct LiveRun {
    // Set first, so that a stop asked for at any moment of the run ends it with a save.
    zk::StopSignals stopSignals;
    CommandLineOptions options;
    std::unique_ptr<zk::Backend> backend;
    std::unique_ptr<Session> session;
};

// Why the data folder cannot be made, in the player's terms: the system says "File exists" both
// for a file in its place and for a link to a folder that is not there.
std::string FolderProblem(const fs::path& folder, const std::error_code& error) {
    std::error_code ignored;
    if (fs::is_symlink(folder, ignored) && !fs::exists(folder, ignored)) {
        return "it is a link to '" + fs::read_symlink(folder, ignored).string() +
               "', which does not exist";
    }
    if (fs::exists(folder, ignored) && !fs::is_directory(folder, ignored)) {
        return "something that is not a folder is in its place";
    }
    return error.message();
}

// A copy started from a desktop menu has no terminal to be seen in: the data folder's log keeps
// the reason it did not start, when the log can be written.
void RefuseStart(const fs::path& dataDir, const std::string& problem, std::ostream& err) {
    err << "zelvik: " << problem << '\n';
    zk::RotatingFile(dataDir / kLogFileName).Append("error: " + problem + '\n');
}

void StartSession(const std::shared_ptr<LiveRun>& live, zk::RunOptions run, std::ostream& out,
                  std::ostream& err, const std::function<void(int)>& done) {
    const CommandLineOptions& options = live->options;
    std::error_code error;
    fs::create_directories(options.dataDir, error);
    if (error) {
        err << "zelvik: cannot create the data folder '" << options.dataDir.string()
            << "': " << FolderProblem(options.dataDir, error) << '\n';
        return done(1);
    }
    auto lock = std::make_unique<const zk::DataFolderLock>(options.dataDir);
    if (!lock->held()) {
        RefuseStart(options.dataDir, lock->problem(), err);
        return done(1);
    }
    live->session = std::make_unique<Session>(options, std::move(lock), std::move(run));
    zk::Engine& engine = live->session->engine();
    try {
        engine.LoadSceneNow(options.scene);
    } catch (const std::exception& e) {
        zk::Log::Error(e.what());
        live->session.reset();
        return done(1);
    }
    live->backend->Start(engine, live->session->run(), [live, &out, &err, done](int status) {
        Session& session = *live->session;
        if (const int signal = zk::StopSignals::received()) {
            zk::Log::Info("stopped by signal " + std::to_string(signal) + " (" +
                          ::strsignal(signal) + "): the game quits");
            status = 128 + signal;
        }
        session.engine().Quit();
        // Quit has flushed already; a store still holding changes could not write them.
        if (!session.store().Flush()) {
            zk::Log::Error("progress not saved: " + session.storeFile().string() +
                           " could not be written");
            status = 1;
        }
        if (live->options.dumpStore) StateDump::Store(session.store(), out);
        if (live->options.dumpScene) StateDump::Scene(session.engine(), out);
        live->session.reset();
        done(Delivered(out, err, status));
    });
}

}  // namespace

int Application::Run(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err) {
    return Run(arguments, out, err, Autoplayer::RunStep());
}

int Application::Run(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err, const Player& player) {
#ifdef SIGXFSZ
    // Past a file-size limit a write then fails with EFBIG, and goes the way of every failed
    // write (logged, retried), instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    if (arguments.size() > 1 && arguments[1] == "translation-import") {
        return RunTranslationImportCommand({arguments.begin() + 2, arguments.end()});
    }
    CommandLineOptions options;
    try {
        options = ParseArguments(arguments);
    } catch (const UsageError& e) {
        err << "zelvik: " << e.what() << "\n\n" << CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        out << CommandLine::Usage();
        return Delivered(out, err, 0);
    }
    if (options.version) {
        out << CommandLine::kVersion << '\n';
        return Delivered(out, err, 0);
    }
    auto live = std::make_shared<LiveRun>();
    zk::RunOptions run;
    if (const auto refused = PrepareRun(options, player, run, err)) return *refused;
    live->backend = ChooseBackend(options);
    live->options = std::move(options);
    // A back end that loops by itself has ended the run when Start returns; one driven by the
    // browser sets the status later, and the page's own code reports it.
    const auto status = std::make_shared<int>(0);
    // Whatever escapes the engine's own guards ends the run with a message, never a crash.
    try {
        StartSession(live, std::move(run), out, err, [status](int ended) { *status = ended; });
    } catch (const std::exception& e) {
        err << "zelvik: " << e.what() << '\n';
        return 1;
    }
    return *status;
}
