#pragma once

#include <filesystem>

// Leave for the translation import tool to write, and where. Only `zelvik translation-import`
// grants it, for the folder it is given or else the project's own TranslationImporter/ folder:
// the tool in a scene opened any other way (`--scene TranslationImport`, a level designer's
// `--assets` scene carrying it) must rewrite neither the sources compiled into the game nor a
// folder some scene file names. The innermost live permit counts. Main thread only.
class TranslationImportPermit {
public:
    explicit TranslationImportPermit(std::filesystem::path folder);
    ~TranslationImportPermit();
    TranslationImportPermit(const TranslationImportPermit&) = delete;
    TranslationImportPermit& operator=(const TranslationImportPermit&) = delete;

    // The folder the import may read and write; null while no permit is alive.
    static const std::filesystem::path* Folder();
    // The project's own TranslationImporter/ folder, whose outputs are committed.
    static std::filesystem::path ProjectFolder();

private:
    std::filesystem::path folder_;
    const TranslationImportPermit* outer_;
};
