/*
 * Checks the program's command line at two levels. The first tests call CommandLine::Parse
 * directly and compare the options it returns, or the text of the UsageError it throws. The later
 * ones go through RunApplication, which runs the application inside the test process and collects
 * its exit status and both output streams. DefaultDataDir is tested apart from both, with the two
 * environment values passed in as arguments.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "App/Application.h"
#include "App/CommandLine.h"
#include "Tests/Engine/TempFolder.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, NoArgumentsPlaysInAWindowFromTheHomeScene) {
    // Parse takes the arguments without the program's name; RunApplication adds that name because
    // Application::Run expects it.
    const CommandLineOptions o = CommandLine::Parse({});
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_EQ(o.scene, "Scene0");
    // Options without a value given are empty, so a single one that is set makes the whole
    // expression true.
    EXPECT_FALSE(o.assetsDir || o.seconds || o.fixedDt || o.replay || o.screenshot);
    EXPECT_FALSE(o.autoplay || o.dumpStore || o.dumpScene || o.help || o.version);
    EXPECT_TRUE(o.settings.empty());
}

TEST(CommandLineTest, EveryFlagIsRead) {
    // The last setting holds two '=' signs: the first one ends the key and the rest is the value,
    // so GameState becomes "a=b".
    const CommandLineOptions o = CommandLine::Parse({"--headless",
                                                     "--data-dir",
                                                     "/tmp/d",
                                                     "--scene",
                                                     "Level",
                                                     "--assets",
                                                     "mine",
                                                     "--seconds",
                                                     "2.5",
                                                     "--fixed-dt",
                                                     "0.02",
                                                     "--replay",
                                                     "taps.txt",
                                                     "--autoplay",
                                                     "--set",
                                                     "int:LifeNumber=4",
                                                     "--set",
                                                     "float:TimeStart=12.5",
                                                     "--set",
                                                     "text:GameState=a=b",
                                                     "--dump-store",
                                                     "--dump-scene",
                                                     "--screenshot",
                                                     "out.png",
                                                     "--game-service",
                                                     "https://zelvik.example:8787"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "Level");
    EXPECT_EQ(o.assetsDir, "mine");
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.fixedDt, 0.02f);
    EXPECT_EQ(o.replay, "taps.txt");
    EXPECT_TRUE(o.autoplay);
    // This has to be an ASSERT, since the lines below index into the settings.
    ASSERT_EQ(o.settings.size(), 3u) << "expected 3 settings, got " << o.settings.size();
    EXPECT_EQ(o.settings[0].key, "LifeNumber");
    // std::get throws if the variant holds another type, so this checks that the "int" prefix
    // chose the type as well as that the value is 4.
    EXPECT_EQ(std::get<std::int32_t>(o.settings[0].value), 4);
    EXPECT_EQ(o.settings[1].key, "TimeStart");
    EXPECT_EQ(std::get<float>(o.settings[1].value), 12.5f);
    EXPECT_EQ(o.settings[2].key, "GameState");
    EXPECT_EQ(std::get<std::string>(o.settings[2].value), "a=b");
    EXPECT_TRUE(o.dumpStore);
    EXPECT_TRUE(o.dumpScene);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.gameService, "https://zelvik.example:8787");
}

TEST(CommandLineTest, ValuesMayFollowAnEqualsSign) {
    // The first '=' ends the flag, so "--set=text:Name=" passes on "text:Name=", whose own '='
    // then separates the key from an empty text. An empty text is a valid setting, while an empty
    // --scene is refused.
    const CommandLineOptions o =
        CommandLine::Parse({"--scene=Scene3", "--seconds=0", "--set=text:Name=", "--fixed-dt=1"});
    EXPECT_EQ(o.scene, "Scene3");
    // Zero seconds is a value that was given, not the same as the option being absent; an empty
    // optional would not compare equal to 0.0.
    EXPECT_EQ(o.seconds, 0.0);
    EXPECT_EQ(o.fixedDt, 1.0f);
    ASSERT_EQ(o.settings.size(), 1u);
    EXPECT_EQ(std::get<std::string>(o.settings[0].value), "");
}

TEST(CommandLineTest, AFrameMayBeAsShortAsAMicrosecond) {
    // The lower limit itself is allowed, and 9e-7, just below it, is refused in the table of bad
    // arguments.
    EXPECT_EQ(CommandLine::Parse({"--fixed-dt", "0.000001"}).fixedDt, 1e-6f);
}

// These are the shared beginnings of two messages; a row adds the refused text in quotes, as in
// kBadFrame + "'0'".
const std::string kBadFrame = "--fixed-dt: expected a duration from 0.000001 to 1 s, got ";
const std::string kBadLevels = "--levels: expected levels 1 to 12 or -1 separated by commas, got ";

TEST(CommandLineTest, LevelsAreReadInTheirOrder) {
    // The list keeps its order and its duplicates: 3 comes back both first and last. 12 is the
    // highest level accepted, and -1 is the one value allowed outside 1 to 12.
    EXPECT_EQ(CommandLine::Parse({"--levels", "3,12,-1,3"}).levels,
              (std::vector<int>{3, 12, -1, 3}));
    EXPECT_EQ(CommandLine::Parse({"--levels=1"}).levels, (std::vector<int>{1}));
    EXPECT_TRUE(CommandLine::Parse({}).levels.empty());
}

// The round stores its first level for the loading screen to open; a scene asked for still wins.
TEST(CommandLineTest, LevelsStartAtTheLoadingScreenUnlessASceneIsGiven) {
    EXPECT_EQ(CommandLine::Parse({"--levels", "2"}).scene, "Loading");
    EXPECT_EQ(CommandLine::Parse({"--levels", "2", "--scene", "Level"}).scene, "Level");
}

// Each row pairs arguments with the complete message, so a change of wording in the parser has to
// be made here as well. Several rows sit just outside a limit, such as levels 0 and 13.
TEST(CommandLineTest, BadArgumentsAreUsageErrorsNamingTheFlag) {
    // Some rows turn on number ranges. 1e999 is too large for a double and is reported as no
    // number, while 1e-50 is reported as out of range. 3000000000 is above 2147483647, the largest
    // 32-bit int. The byte 0xFF never occurs in UTF-8, so it makes the text invalid.
    const struct {
        Args args;
        std::string error;
    } cases[] = {
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"Level"}, "unknown argument 'Level'"},
        {{"-h"}, "unknown argument '-h'"},
        {{"--scene"}, "--scene: expects NAME"},
        {{"--scene", ""}, "--scene: expected a value, got ''"},
        {{"--data-dir="}, "--data-dir: expected a value, got ''"},
        {{"--headless=1"}, "--headless: takes no value"},
        {{"--scene", "A", "--scene", "B"}, "--scene: given more than once"},
        {{"--seconds", "two"}, "--seconds: expected a number, got 'two'"},
        {{"--seconds", "-1"}, "--seconds: expected 0 or more seconds, got '-1'"},
        {{"--seconds", "inf"}, "--seconds: expected a number, got 'inf'"},
        {{"--seconds", "1e999"}, "--seconds: expected a number, got '1e999'"},
        {{"--fixed-dt", "0"}, kBadFrame + "'0'"},
        {{"--fixed-dt", "1.5"}, kBadFrame + "'1.5'"},
        {{"--fixed-dt", "1e-50"}, kBadFrame + "'1e-50'"},
        // A float above 0, but too short a step for the game clock to move.
        {{"--fixed-dt", "1e-30"}, kBadFrame + "'1e-30'"},
        {{"--fixed-dt", "9e-7"}, kBadFrame + "'9e-7'"},
        {{"--fixed-dt", "nan"}, "--fixed-dt: expected a number, got 'nan'"},
        {{"--set", "LifeNumber=4"},
         "--set: expected TYPE:KEY=VALUE with TYPE int, float or text, got 'LifeNumber=4'"},
        {{"--set", "int:LifeNumber"},
         "--set: expected TYPE:KEY=VALUE with TYPE int, float or text, got 'int:LifeNumber'"},
        {{"--set", "bool:Music=1"},
         "--set: expected TYPE:KEY=VALUE with TYPE int, float or text, got 'bool:Music=1'"},
        {{"--set", "int:=4"},
         "--set: expected TYPE:KEY=VALUE with TYPE int, float or text, got 'int:=4'"},
        {{"--set", "int:LifeNumber=four"}, "--set: 'four' is not a valid int"},
        {{"--set", "int:LifeNumber=3000000000"}, "--set: '3000000000' is not a valid int"},
        {{"--set", "float:TimeStart=fast"}, "--set: 'fast' is not a valid float"},
        {{"--set", "text:Name=\xff"}, "--set: keys and texts must be UTF-8"},
        {{"--levels", ""}, kBadLevels + "''"},
        {{"--levels", "0"}, kBadLevels + "'0'"},
        {{"--levels", "13"}, kBadLevels + "'13'"},
        {{"--levels", "-2"}, kBadLevels + "'-2'"},
        {{"--levels", "1,,2"}, kBadLevels + "'1,,2'"},
        {{"--levels", "1,"}, kBadLevels + "'1,'"},
        {{"--levels", "1 2"}, kBadLevels + "'1 2'"},
        {{"--levels", "one"}, kBadLevels + "'one'"},
        {{"--game-service", "127.0.0.1:8787"},
         "--game-service: expected the service's http or https address, got '127.0.0.1:8787' "
         "(not an http:// or https:// address)"},
        {{"--game-service", "file:///etc/passwd"},
         "--game-service: expected the service's http or https address, got "
         "'file:///etc/passwd' (not an http:// or https:// address)"},
        {{"--game-service", "http://"},
         "--game-service: expected the service's http or https address, got 'http://' (no host)"},
        {{"--game-service", "http://a b"},
         "--game-service: expected the service's http or https address, got 'http://a b' (only "
         "printable ASCII, without spaces, '?', '#' or '\\')"},
    };
    for (const auto& c : cases) {
        // No row expects this text, so arguments that Parse accepts fail the comparison and show
        // up as "(no error)". An exception of another type is not caught here and fails the test
        // by itself.
        std::string got = "(no error)";
        try {
            CommandLine::Parse(c.args);
        } catch (const UsageError& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.error) << "for the argument " << c.args.front();
    }
}

TEST(CommandLineTest, DefaultDataDirFollowsXdgThenHome) {
    // The first argument is the XDG data directory and wins when it is an absolute path; the
    // second is the home directory. A null pointer stands for a variable that is not set.
    EXPECT_EQ(CommandLine::DefaultDataDir("/x/data", "/home/u"), "/x/data/zelvik");
    EXPECT_EQ(CommandLine::DefaultDataDir(nullptr, "/home/u"), "/home/u/.local/share/zelvik");
    EXPECT_EQ(CommandLine::DefaultDataDir("", "/home/u"), "/home/u/.local/share/zelvik");
    // A relative XDG path is ignored, as an empty one is, and the home directory is used instead.
    EXPECT_EQ(CommandLine::DefaultDataDir("relative", "/home/u"), "/home/u/.local/share/zelvik");
    // With no usable XDG path, a missing or relative home leaves nowhere to put the data, which is
    // reported as a usage error.
    EXPECT_THROW(CommandLine::DefaultDataDir(nullptr, nullptr), UsageError);
    EXPECT_THROW(CommandLine::DefaultDataDir("", "home"), UsageError);
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The string streams take the place of the console, so a test can tell what went to standard
// output from what went to the error stream.
Outcome RunApplication(const Args& args) {
    Args full{"zelvik"};
    full.insert(full.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = Application::Run(full, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLineTest, UsageErrorsExitWithTwoAndPrintTheUsage) {
    TempFolder folder;
    // The folder inside the temporary one is only named, not created, so its existence after the
    // runs would show that a refused run had touched the disk.
    const std::string data = (folder / "data").string();
    for (const Args& bad : {Args{"--bogus"}, Args{"--fixed-dt", "0"}, Args{"--set", "x"}}) {
        Args args{"--headless", "--data-dir", data};
        // The bad argument comes last, after a valid data directory, so a run that acted on its
        // arguments while still reading them would be caught.
        args.insert(args.end(), bad.begin(), bad.end());
        const Outcome o = RunApplication(args);
        EXPECT_EQ(o.status, 2) << "for " << bad.front();
        EXPECT_TRUE(o.err.starts_with("zelvik: ")) << o.err;
        // The error text holds the usage after the message, and standard output stays empty, so a
        // caller that reads the output gets no part of the error.
        EXPECT_NE(o.err.find(CommandLine::Usage()), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << "a refused run created its data folder";
}

TEST(CommandLineTest, TranslationImportIsHandedToItsCommand) {
    const Outcome o = RunApplication({"translation-import", "--no-such-option"});
    // Status 2 is also what the main command line returns for a bad argument, so it cannot tell
    // the two apart. The empty error stream does, because the main command line would have written
    // its "zelvik: " message there.
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "") << "the main command line read the arguments";
}

TEST(CommandLineTest, HelpAndVersionPrintToStandardOutput) {
    const Outcome help = RunApplication({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help must be the usage text and nothing more; the loop then checks that the text itself
    // mentions a sample of the flags.
    EXPECT_EQ(help.out, CommandLine::Usage());
    for (const char* flag : {"--headless", "--data-dir DIR", "--set TYPE:KEY=VALUE", "--dump-scene",
                             "--screenshot FILE", "--version"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << "usage lacks " << flag;
    }
    const Outcome version = RunApplication({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zelvik 0.1.0\n");
    EXPECT_EQ(version.err, "");
}

}  // namespace
