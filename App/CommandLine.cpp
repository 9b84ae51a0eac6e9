/*
 * Turns the argument list into CommandLineOptions by way of one table of flags, which also
 * supplies the usage text. Parse finds the table row for an argument, settles where its value
 * comes from, and calls the row's function, which runs a reader and stores the result in an
 * options field. Readers are handed the flag's name only to put it in their message. A refusal at
 * any stage is thrown as UsageError, so a caller gets complete options or none.
 */
#include "App/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string_view>

#include "Engine/Core/FloatChars.h"
#include "Engine/Services/GameServiceSettings.h"
#include "Engine/Store/StoreFile.h"
#include "Script/HelperGeneral.h"
#include "Script/SceneNames.h"

namespace {

[[noreturn]] void Bad(std::string_view flag, const std::string& problem) {
    throw UsageError(std::string(flag) + ": " + problem);
}

// The parse must use up the whole text: "1.5s" stops at the 's' and is refused. The finite test
// keeps infinities and NaN from the range checks of the callers.
double Number(std::string_view flag, std::string_view text) {
    double value = 0.0;
    const auto [end, error] = zk::FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Bad(flag, "expected a number, got '" + std::string(text) + "'");
    }
    return value;
}

// "--scene=" arrives here as an empty value. Refusing it lets an empty scene or data folder in the
// options mean that the flag was not given.
std::string NonEmpty(std::string_view flag, std::string_view text) {
    if (text.empty()) Bad(flag, "expected a value, got ''");
    return std::string(text);
}

double Seconds(std::string_view flag, std::string_view text) {
    const double seconds = Number(flag, text);
    if (seconds < 0.0) Bad(flag, "expected 0 or more seconds, got '" + std::string(text) + "'");
    return seconds;
}

// The shortest frame accepted. Game time is a double summing frame durations: a frame much
// shorter than this (1e-30 s) leaves it where it is, so the game would never move and a
// --seconds limit would never come; at this length it still advances after 10^9 s of play.
constexpr float kMinFrameDuration = 1e-6f;

// Checked as the float it is kept in.
float FrameDuration(std::string_view flag, std::string_view text) {
    // Narrowing comes before the range test, so 1.00000001 rounds to 1.0f and is accepted, while
    // 1.1 is refused.
    const auto dt = static_cast<float>(Number(flag, text));
    if (!(dt >= kMinFrameDuration && dt <= 1.0f)) {
        Bad(flag, "expected a duration from 0.000001 to 1 s, got '" + std::string(text) + "'");
    }
    return dt;
}

// Level numbers separated by commas: 1 to the last planet, or -1 for the extra level.
std::vector<int> Levels(std::string_view flag, std::string_view text) {
    std::vector<int> levels;
    std::size_t at = 0;
    while (true) {
        // Without a further comma, find gives npos and the minimum turns it into the text's end,
        // which is also the sign to return. "1,2,-1" gives ends 1, 3 and 6.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string_view item = text.substr(at, comma - at);
        int level = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), level);
        // An item must be a whole number with nothing around it, so "1, 2" and "+1" are refused,
        // as are numbers too large for an int. Repeats are kept: "1,1" gives level 1 twice.
        if (error != std::errc() || end != item.data() + item.size() || level == 0 || level < -1 ||
            level > HelperGeneral::totalLevel) {
            Bad(flag, "expected levels 1 to " + std::to_string(HelperGeneral::totalLevel) +
                          " or -1 separated by commas, got '" + std::string(text) + "'");
        }
        levels.push_back(level);
        if (comma == text.size()) return levels;
        // After a trailing comma this equals the text's size, which substr still allows; the item
        // is then empty and the next pass refuses it.
        at = comma + 1;
    }
}

std::string ServiceAddress(std::string_view flag, std::string_view text) {
    if (const auto problem = zk::GameServiceSettings::UrlProblem(text)) {
        Bad(flag, "expected the service's http or https address, got '" + std::string(text) +
                      "' (" + *problem + ")");
    }
    return std::string(text);
}

[[noreturn]] void BadSetting(std::string_view flag, std::string_view text) {
    Bad(flag,
        "expected TYPE:KEY=VALUE with TYPE int, float or text, got '" + std::string(text) + "'");
}

// TYPE:KEY=VALUE; the key runs to the first '=', so a value may hold '=' but a key may not.
zk::StoreEntry Setting(std::string_view flag, std::string_view text) {
    const std::size_t colon = text.find(':');
    // Searching from the colon on keeps equals behind it, so the key's length below cannot wrap
    // round. In "text:name=a=b" the colon is at 4 and the '=' at 9: the key is "name" and the
    // value "a=b".
    const std::size_t equals = text.find('=', colon == std::string_view::npos ? 0 : colon);
    if (colon == std::string_view::npos || equals == std::string_view::npos) {
        BadSetting(flag, text);
    }
    const auto type = zk::ParseStoreType(text.substr(0, colon));
    const std::string_view key = text.substr(colon + 1, equals - colon - 1);
    if (!type || key.empty()) BadSetting(flag, text);
    // The value is tested whatever its type, before it is parsed, so text the store file cannot
    // hold is refused before the store is touched.
    if (!zk::StoreFile::CanHold(key) || !zk::StoreFile::CanHold(text.substr(equals + 1))) {
        Bad(flag, "keys and texts must be UTF-8");
    }
    auto value = zk::ParseStoreValue(*type, text.substr(equals + 1));
    if (!value) {
        Bad(flag, "'" + std::string(text.substr(equals + 1)) + "' is not a valid " +
                      std::string(zk::StoreTypeName(*type)));
    }
    return {std::string(key), std::move(*value)};
}

// A row of the table. An empty `value` also tells Parse that the flag takes none. `apply` is a
// plain function pointer, so a lambda given for it must capture nothing.
struct Flag {
    std::string_view name;
    std::string_view value;  // the value's name in the usage; empty for a switch
    std::string_view help;
    void (*apply)(CommandLineOptions&, std::string_view flag, std::string_view value);
};

using Options = CommandLineOptions;

// Each field gets a function of its own, which fits Flag::apply. The value is ignored, Parse
// having refused one for a switch.
template <bool Options::*option>
void Switch(Options& o, std::string_view, std::string_view) {
    o.*option = true;
}

// The reader throws before the assignment, so a refused value leaves the field as it was. The
// assignment converts where the types differ, as from NonEmpty's string to an optional path.
template <auto option, auto read>
void Read(Options& o, std::string_view flag, std::string_view value) {
    o.*option = read(flag, value);
}

// Rows appear in the usage in this order. The size must match their number: a spare row would have
// an empty name, which an empty argument would match, and a null function to call.
const std::array<Flag, 16> kFlags{{
    {"--headless", "", "run without window or audio", Switch<&Options::headless>},
    {"--data-dir", "DIR", "folder of the store, logs and analytics",
     Read<&Options::dataDir, NonEmpty>},
    {"--scene", "NAME", "first scene instead of the home scene \"Scene0\"",
     Read<&Options::scene, NonEmpty>},
    {"--assets", "DIR", "folder whose files take precedence over the game's assets",
     Read<&Options::assetsDir, NonEmpty>},
    {"--seconds", "S", "quit after S seconds of game time", Read<&Options::seconds, Seconds>},
    {"--fixed-dt", "DT", "frame duration in seconds (headless default 1/60)",
     Read<&Options::fixedDt, FrameDuration>},
    {"--replay", "FILE", "timed input, one 'TIME down|up|move X Y' a line",
     Read<&Options::replay, NonEmpty>},
    {"--autoplay", "", "the built-in player taps at live enemies", Switch<&Options::autoplay>},
    {"--levels", "LIST", "play these levels' battles in turn, over and over (1,2,-1)",
     Read<&Options::levels, Levels>},
    {"--set", "TYPE:KEY=VALUE", "store a value before the first frame (int, float, text)",
     [](Options& o, auto f, auto v) { o.settings.push_back(Setting(f, v)); }},
    {"--dump-store", "", "at exit, print KEY<TAB>TYPE<TAB>VALUE for every stored key",
     Switch<&Options::dumpStore>},
    {"--dump-scene", "", "at exit, print the scene name, then PATH<TAB>TAG<TAB>ACTIVE<TAB>X,Y,Z",
     Switch<&Options::dumpScene>},
    {"--screenshot", "FILE", "write the last frame as PNG", Read<&Options::screenshot, NonEmpty>},
    {"--game-service", "URL", "play online with the zelvik-server at URL (http or https)",
     Read<&Options::gameService, ServiceAddress>},
    {"--help", "", "show this help", Switch<&Options::help>},
    {"--version", "", "show the version", Switch<&Options::version>},
}};

// Names match exactly, without abbreviations; a stray word that is no flag ends up here too and is
// refused.
const Flag& FindFlag(std::string_view name) {
    const auto found = std::find_if(kFlags.begin(), kFlags.end(),
                                    [&](const Flag& flag) { return flag.name == name; });
    if (found == kFlags.end()) throw UsageError("unknown argument '" + std::string(name) + "'");
    return *found;
}

}  // namespace

CommandLineOptions CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLineOptions options;
    // Holds views of the table's names, not of the arguments, so "--scene A" and "--scene=B" count
    // as the same flag.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const Flag& flag = FindFlag(argument.substr(0, equals));
        // Only --set may be repeated, since it appends to a list where the other flags would
        // overwrite their field.
        if (!seen.insert(flag.name).second && flag.name != "--set") {
            Bad(flag.name, "given more than once");
        }
        std::string_view value;
        if (equals != argument.npos) {
            if (flag.value.empty()) Bad(flag.name, "takes no value");
            value = argument.substr(equals + 1);
        } else if (!flag.value.empty()) {
            // The next argument is taken even when it starts with a dash, which is what lets
            // "--levels -1" work. Advancing i keeps it from being read as a flag.
            if (i + 1 == arguments.size()) Bad(flag.name, "expects " + std::string(flag.value));
            value = arguments[++i];
        }
        flag.apply(options, flag.name, value);
    }
    // Decided after the loop, so the order of --scene and --levels does not matter and a given
    // --scene wins.
    if (options.scene.empty()) {
        options.scene = options.levels.empty() ? SceneNames::Home : SceneNames::Loading;
    }
    return options;
}

std::string CommandLine::Usage() {
    std::string usage = "usage: zelvik [OPTION]...\n       zelvik translation-import [FOLDER]\n";
    for (const Flag& flag : kFlags) {
        std::string left = "  " + std::string(flag.name);
        if (!flag.value.empty()) left += " " + std::string(flag.value);
        // Help starts at column 30, or two spaces after a left part longer than 28 characters.
        left.resize(std::max<std::size_t>(left.size() + 2, 30), ' ');
        usage += left + std::string(flag.help) + "\n";
    }
    return usage;
}

std::filesystem::path CommandLine::DefaultDataDir(const char* xdgDataHome, const char* home) {
    // The null test must come first, as a path cannot be built from a null pointer. A relative
    // XDG_DATA_HOME is passed over and HOME is tried next.
    const auto absolute = [](const char* path) {
        return path != nullptr && std::filesystem::path(path).is_absolute();
    };
    if (absolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "zelvik";
    if (absolute(home)) return std::filesystem::path(home) / ".local" / "share" / "zelvik";
    throw UsageError("no data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
}
