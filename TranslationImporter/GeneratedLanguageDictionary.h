#pragma once

#include "TranslationImporter/TextTable.h"

// The game's translations. Its definition, GeneratedLanguageDictionary.cpp, is written by the
// translation import tool from CSV_Translations.tsv: change the table and run
// `zelvik translation-import`, never edit the source by hand.
namespace GeneratedLanguageDictionary {

extern const TextTable GeneratedLcalizedTexts;

}  // namespace GeneratedLanguageDictionary
