#include "TranslationImporter/GeneratedDictionarySource.h"

#include "TranslationImporter/SourceStringLiteral.h"
#include "TranslationImporter/TranslationTerm.h"

// The generated file keeps a fixed layout, so that a change to the table shows as a small,
// readable change of the committed source:
//
//   #include <string>                                       the standard strings
//   #include <map>                                          the standard maps
//   #include "TranslationImporter/GeneratedLanguageDictionary.h"  the table's declaration
//   #include "Engine/Services/DeviceLanguage.h"             the engine's language names
//   (two empty lines)
//   namespace GeneratedLanguageDictionary                   the data-only holder of the table
//   {
//   (one empty line)
//   <tab>const TextTable GeneratedLcalizedTexts =           keys compare ignoring case: the
//   <tab>{                                                  table type always does
//   (one empty line)
//   and for every term, in the order of the table file:
//   <tab><tab>{ "KEY",<space>
//   <tab><tab><tab>LanguageTexts {
//   <tab><tab><tab><tab>{ zk::DeviceLanguage::Spanish, "TEXT" },    eleven lines, Spanish to
//   ...                                                              Russian in column order,
//   <tab><tab><tab>}                                                 each ending with ", "
//   <tab><tab>},
//   (two empty lines)
//   then
//   <tab>};
//   (two empty lines)
//   } // end class
//
// A namespace holds the table because nothing but the table belongs to it. Keys and texts are
// written as string literals (SourceStringLiteral): escapes such as \n stay escapes, lone double
// quotes and control characters are escaped. Lines end with a line feed.

namespace {

constexpr const char* kLineEnd = "\n";
constexpr const char* kLineFeed = "\n";

void AppendHeader(std::string& source) {
    source += "#include <string>";
    source += kLineEnd;
    source += "#include <map>";
    source += kLineEnd;
    source += "#include \"TranslationImporter/GeneratedLanguageDictionary.h\"";
    source += kLineEnd;
    source += "#include \"Engine/Services/DeviceLanguage.h\"";
    source += kLineEnd;
    source += std::string(kLineFeed) + kLineFeed;
    source += "namespace GeneratedLanguageDictionary";
    source += kLineEnd;
    source += "{";
    source += kLineEnd;
    source += kLineFeed;
    source += "\tconst TextTable GeneratedLcalizedTexts =";
    source += kLineEnd;
    source += std::string("\t{") + kLineFeed + kLineEnd;
}

void AppendTerm(std::string& source, const TranslationImporterController::TranslationTerm& term) {
    source += "\t\t{ " + SourceStringLiteral::Quote(term.EnglishTerm()) + ", " + kLineFeed;
    source += "\t\t\tLanguageTexts {";
    source += kLineEnd;
    for (zk::DeviceLanguage language :
         TranslationImporterController::TranslationTerm::kLanguagesInColumnOrder) {
        source += "\t\t\t\t{ zk::DeviceLanguage::" + std::string(zk::DeviceLanguageName(language)) +
                  ", " + SourceStringLiteral::Quote(term.GetTranslatedTerm(language)) + " }, " +
                  kLineFeed;
    }
    source += "\t\t\t}";
    source += kLineEnd;
    source += "\t\t},";
    source += kLineEnd;
    source += kLineEnd;
    source += kLineEnd;
}

void AppendFooter(std::string& source) {
    source += std::string("\t};") + kLineFeed + kLineFeed + kLineEnd;
    source += "} // end class";
    source += kLineEnd;
}

}  // namespace

std::string GeneratedDictionarySource::Build(
    const std::vector<TranslationImporterController::TranslationTerm>& terms) {
    std::string source;
    AppendHeader(source);
    for (const auto& term : terms) {
        AppendTerm(source, term);
    }
    AppendFooter(source);
    return source;
}
