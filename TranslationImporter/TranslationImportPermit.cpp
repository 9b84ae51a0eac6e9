/*
 * Links the live permits through outer_ like a stack: a new permit becomes the innermost and its
 * destructor puts the previous one back, so permits must end in the reverse order of their
 * creation.
 */
#include "TranslationImporter/TranslationImportPermit.h"

namespace {

const TranslationImportPermit*& Innermost() {
    static const TranslationImportPermit* innermost = nullptr;
    return innermost;
}

}  // namespace

TranslationImportPermit::TranslationImportPermit(std::filesystem::path folder)
    : folder_(std::move(folder)), outer_(Innermost()) {
    Innermost() = this;
}

TranslationImportPermit::~TranslationImportPermit() { Innermost() = outer_; }

const std::filesystem::path* TranslationImportPermit::Folder() {
    return Innermost() ? &Innermost()->folder_ : nullptr;
}

std::filesystem::path TranslationImportPermit::ProjectFolder() {
    return std::filesystem::path(ZELVIK_SOURCE_DIR) / "TranslationImporter";
}
