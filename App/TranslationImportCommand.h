#pragma once

#include <string>
#include <vector>

// `zelvik translation-import [FOLDER]`: opens the working scene "TranslationImport", whose
// tool object imports FOLDER/CSV_Translations.tsv when it starts (by default the project's own
// TranslationImporter/ folder) and writes the dictionary source and character sets beside it.
// `arguments` are those after the command's name. Returns the exit status: 0 when the import
// logged no error, 1 when it failed, 2 for a usage error.
int RunTranslationImportCommand(const std::vector<std::string>& arguments);
