#pragma once

#include <array>
#include <cstddef>

#include "Engine/Services/DeviceLanguage.h"
#include "TranslationImporter/TranslationTerm.h"

// The languages of the translation table, each of which the language menu can choose: English,
// then the translated columns in their order.
inline constexpr auto kTableLanguages = [] {
    constexpr auto& translated =
        TranslationImporterController::TranslationTerm::kLanguagesInColumnOrder;
    std::array<zk::DeviceLanguage, translated.size() + 1> languages{zk::DeviceLanguage::English};
    for (std::size_t i = 0; i < translated.size(); ++i) languages[i + 1] = translated[i];
    return languages;
}();
