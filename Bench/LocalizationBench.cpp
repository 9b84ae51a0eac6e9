#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Store/Store.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/TranslationImportPermit.h"
#include "TranslationImporter/TranslationImporterController.h"

namespace {

namespace fs = std::filesystem;

// Every localised text of a scene is looked up as the scene starts; keys come in any case.
void BM_LocalizedText(benchmark::State& state) {
    zk::Log::SetEcho(false);
    zk::Store store;
    zk::Store::SetActive(&store);
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::French);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameLanguage::LocalizedText("mission: protect the spaceships"));
    }
}
BENCHMARK(BM_LocalizedText);

// One whole import of the committed table: read, merge, the source and six character sets.
void BM_ImportCommittedTable(benchmark::State& state) {
    zk::Log::SetEcho(false);
    const fs::path folder =
        fs::temp_directory_path() / ("zelvik-bench-import-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path table = fs::path(ZELVIK_SOURCE_DIR) / "TranslationImporter/CSV_Translations.tsv";
    fs::copy_file(table, folder / "CSV_Translations.tsv", fs::copy_options::overwrite_existing);
    for (auto _ : state) {
        const TranslationImportPermit permit(folder);
        TranslationImporterController tool;
        tool.Start();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_ImportCommittedTable)->Unit(benchmark::kMillisecond);

}  // namespace
