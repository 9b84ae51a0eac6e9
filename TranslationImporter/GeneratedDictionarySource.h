#pragma once

#include <string>
#include <vector>

#include "TranslationImporter/TranslationImporterController.h"

// The C++ source of GeneratedLanguageDictionary, written from the import tool's terms.
class GeneratedDictionarySource {
public:
    static std::string Build(
        const std::vector<TranslationImporterController::TranslationTerm>& terms);
};
