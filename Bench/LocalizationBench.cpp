#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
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
    const zk::RunState run;
    zk::Store::SetActive(&store);
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::French);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameLanguage::LocalizedText("mission: protect the spaceships"));
    }
}
BENCHMARK(BM_LocalizedText);

// A scratch folder holding one translation table, removed afterwards.
class TableFolder {
public:
    explicit TableFolder(const std::string& table)
        : path_(fs::temp_directory_path() / ("zelvik-bench-import-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
        std::ofstream(path_ / "CSV_Translations.tsv", std::ios::binary) << table;
    }
    ~TableFolder() { fs::remove_all(path_); }
    TableFolder(const TableFolder&) = delete;
    TableFolder& operator=(const TableFolder&) = delete;

    void Import() const {
        const TranslationImportPermit permit(path_);
        TranslationImporterController tool;
        tool.Start();
    }

private:
    fs::path path_;
};

// One whole import of the committed table: read, merge, the source and six character sets. The
// import runs as `zelvik translation-import` runs it, in a run that has looked nothing up.
void BM_ImportCommittedTable(benchmark::State& state) {
    zk::Log::SetEcho(false);
    const zk::RunState run;
    std::ifstream in(fs::path(ZELVIK_SOURCE_DIR) / "TranslationImporter/CSV_Translations.tsv",
                     std::ios::binary);
    const TableFolder folder(std::string(std::istreambuf_iterator<char>(in), {}));
    for (auto _ : state) {
        folder.Import();
    }
}
BENCHMARK(BM_ImportCommittedTable)->Unit(benchmark::kMillisecond);

// A table of N distinct keys, each line merged into its term by the text its key builds: the
// time grows with N, not with its square.
void BM_ImportTableOfRows(benchmark::State& state) {
    zk::Log::SetEcho(false);
    const zk::RunState run;
    std::string table;
    for (int row = 0; row < state.range(0); ++row) {
        table += "Key " + std::to_string(row) + "|Texto " + std::to_string(row) + "||||||||||\n";
    }
    const TableFolder folder(table);
    for (auto _ : state) {
        folder.Import();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportTableOfRows)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
