// The translation table reader: the input is CSV_Translations.tsv, imported by the tool into a
// scratch folder. An import either writes six character sets that are UTF-8 text opening with
// the printable ASCII characters, or stops with a std::runtime_error.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Utf8.h"
#include "Tests/fuzz/FuzzFolder.h"
#include "Tests/fuzz/FuzzInput.h"
#include "TranslationImporter/TranslationImportPermit.h"
#include "TranslationImporter/TranslationImporterController.h"

namespace {

constexpr std::string_view kOpening =
    "\xEF\xBB\xBF! \"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Workshop {
    FuzzFolder folder{"zelvik-fuzz-translations"};

    Workshop() { zk::Log::SetEcho(false); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Workshop workshop;
    const FuzzFolder& folder = workshop.folder;
    folder.Empty();
    folder.Write("CSV_Translations.tsv", FuzzText(data, size));
    const TranslationImportPermit permit(folder.path());
    // Each input is imported in a run of its own, from the built-in table as a run starts.
    const zk::RunState run;
    TranslationImporterController tool;
    try {
        tool.Start();
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const char* set : {"ChineseSimplified", "ChineseTraditional", "Japanese", "Korean",
                            "Russian", "EnglishAndCatchAll"}) {
        const std::string text =
            Read(folder / ("_GeneratedCharacterSet" + std::string(set) + ".txt"));
        FuzzCheck(text.starts_with(kOpening), "character sets open with the ASCII characters");
        FuzzCheck(zk::Utf8::IsValid(text), "character sets are UTF-8");
    }
    const std::string source = Read(folder / "GeneratedLanguageDictionary.cpp");
    FuzzCheck(source.empty() || zk::Utf8::IsValid(source), "the dictionary source is UTF-8");
    return 0;
}
