#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Store/StoreValue.h"

// What `zelvik` was asked to do. Paths are as given; nothing is checked on disk here.
struct CommandLineOptions {
    bool headless = false;
    // Empty when not given: the application then uses CommandLine::DefaultDataDir.
    std::filesystem::path dataDir;
    // Filled by Parse: --scene's, else the home scene; with --levels the loading screen instead,
    // which opens the first battle of the round.
    std::string scene;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<double> seconds;
    std::optional<float> fixedDt;
    std::optional<std::filesystem::path> replay;
    bool autoplay = false;
    // --levels in the order given; empty when not given.
    std::vector<int> levels;
    // --set values in the order given; a later one for the same key wins.
    std::vector<zk::StoreEntry> settings;
    bool dumpStore = false;
    bool dumpScene = false;
    std::optional<std::filesystem::path> screenshot;
    // --game-service's address; empty when not given (the settings asset then decides).
    std::string gameService;
    bool help = false;
    bool version = false;
};

// A bad flag or value; the message names it. The application prints it with the usage, exit 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    static constexpr const char* kVersion = "zelvik 0.1.0";

    // The arguments after the program name. Flags take their value as the next argument or
    // after '=' ("--scene Level", "--scene=Level"). Throws UsageError.
    static CommandLineOptions Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
    // $XDG_DATA_HOME/zelvik, else $HOME/.local/share/zelvik; either variable counts only when
    // it holds an absolute path. Throws UsageError when neither does.
    static std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);
};
