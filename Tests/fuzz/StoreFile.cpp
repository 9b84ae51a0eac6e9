// The store file loader: the input is the store file, then after a NUL byte its backup copy.
// Whatever loads must be written and read back unchanged, from the file itself.

#include "Engine/Store/StoreFile.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Tests/fuzz/FuzzFolder.h"
#include "Tests/fuzz/FuzzInput.h"

namespace {

bool SameEntries(const zk::StoreMap& a, const zk::StoreMap& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        return x.first == y.first && zk::SameStoreValue(x.second, y.second);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder("zelvik-fuzz-store");
    zk::Log::SetEcho(false);
    folder.Empty();
    const auto [file, backup] = SplitAtFirstNul(FuzzText(data, size));
    folder.Write("prefs.json", file);
    if (!backup.empty()) folder.Write("prefs.json.bak", backup);

    zk::StoreFile store(folder / "prefs.json");
    const zk::StoreMap loaded = store.Load();
    FuzzCheck(store.Save(loaded), "what was loaded can be saved");

    zk::StoreFile again(folder / "prefs.json");
    FuzzCheck(SameEntries(again.Load(), loaded), "a saved store reads back the same");
    FuzzCheck(!again.loadedFromBackup(), "a saved store reads from the file itself");
    return 0;
}
