// The command line: NUL bytes separate the arguments. Parsing either gives options or a
// UsageError; nothing else may escape, and every --set value must be storable.

#include "App/CommandLine.h"

#include <string>
#include <vector>

#include "Engine/Store/StoreFile.h"
#include "Tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    for (const std::string_view part : SplitAtNul(FuzzText(data, size))) {
        arguments.emplace_back(part);
    }
    CommandLineOptions options;
    try {
        options = CommandLine::Parse(arguments);
    } catch (const UsageError&) {
        return 0;
    }
    for (const zk::StoreEntry& entry : options.settings) {
        FuzzCheck(!entry.key.empty() && zk::StoreFile::CanHold(entry.key), "keys are storable");
        FuzzCheck(zk::StoreFile::CanHold(zk::FormatStoreValue(entry.value)), "values are storable");
    }
    if (options.fixedDt) FuzzCheck(*options.fixedDt > 0.0f, "frames last some time");
    if (options.seconds) FuzzCheck(*options.seconds >= 0.0, "run lengths are not negative");
    return 0;
}
