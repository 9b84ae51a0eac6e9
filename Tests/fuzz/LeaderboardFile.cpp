// The local leaderboards' file in the data folder: whatever loads must be written and read back
// unchanged.

#include "Engine/Services/LeaderboardFile.h"

#include "Engine/Core/Log.h"
#include "Tests/fuzz/FuzzFolder.h"
#include "Tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder("zelvik-fuzz-leaderboards");
    zk::Log::SetEcho(false);
    folder.Empty();
    folder.Write("leaderboards.json", FuzzText(data, size));

    zk::LeaderboardFile file(folder / "leaderboards.json");
    const zk::LeaderboardHistory loaded = file.Load();
    FuzzCheck(file.Save(loaded), "what was loaded can be saved");
    FuzzCheck(zk::LeaderboardFile(folder / "leaderboards.json").Load() == loaded,
              "saved leaderboards read back the same");
    return 0;
}
