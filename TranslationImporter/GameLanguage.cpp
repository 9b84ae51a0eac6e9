/*
 * Chooses the interface language of a run and answers text and font lookups in it. A selection
 * comes from the store or, failing that, from the device, and is written back under one key.
 * Lookups take an English text, find its entry in a table merged once per run, and fall back to
 * the English text when nothing matches. Selection and merged table live in the run's State, while
 * the font table is shared by the whole process. A dictionary given to UseDictionary counts only
 * if it arrives before the run's first lookup in a language other than English.
 */
#include "TranslationImporter/GameLanguage.h"

#include <optional>
#include <string>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Services/LocaleLanguage.h"
#include "Engine/Store/Prefs.h"
#include "TranslationImporter/GeneratedLanguageDictionary.h"

using zk::DeviceLanguage;

namespace {

// Renaming this key orphans saved choices: HasKey would answer false and the language would be
// chosen from the device again.
constexpr std::string_view kStoredLanguageKey = "Localizer_defLang";

// Maps a device language to one the game has texts for: English plus the eleven translated
// columns. The result is never Unknown, which lets State use Unknown to mean "nothing chosen yet".
DeviceLanguage GameLanguageFor(DeviceLanguage device) {
    switch (device) {
        case DeviceLanguage::English:
        case DeviceLanguage::Spanish:
        case DeviceLanguage::French:
        case DeviceLanguage::German:
        case DeviceLanguage::Dutch:
        case DeviceLanguage::Italian:
        case DeviceLanguage::Portuguese:
        case DeviceLanguage::Russian:
        case DeviceLanguage::Japanese:
        case DeviceLanguage::Korean:
        case DeviceLanguage::ChineseSimplified:
        case DeviceLanguage::ChineseTraditional:
            return device;
        // The tables have no column for plain Chinese, so keeping it would make each lookup fall
        // back to English.
        case DeviceLanguage::Chinese:
            return DeviceLanguage::ChineseSimplified;
        default:
            return DeviceLanguage::English;
    }
}

}  // namespace

// The run's choice and tables: the built-in table takes the dictionary in at the run's first
// lookup.
struct GameLanguage::State {
    // Unknown marks that this run has not yet read or chosen a language.
    DeviceLanguage selectedLanguage = DeviceLanguage::Unknown;
    // Null until the merge has run; afterwards it points at defaultLocalizedTexts in this same
    // object, so a State must not be copied or moved once a lookup has happened.
    TextTable* _localizedTexts = nullptr;
    // Built anew for each State, because the merge changes it in place and one run's dictionary
    // must not leak into the next.
    TextTable defaultLocalizedTexts = BuiltInDefaultTexts();
    // Only the address is taken here; the entries are read when localizedTexts() first merges.
    const TextTable* generatedDictionary = &GeneratedLanguageDictionary::GeneratedLcalizedTexts;
};

GameLanguage::State& GameLanguage::state() { return zk::RunState::Current().part<State>(); }

DeviceLanguage GameLanguage::SelectedLanguage() {
    State& s = state();
    // The store is asked on every call, even when a language is already selected, so removing the
    // key during a run makes the next read choose from the device again. Initialise writes to the
    // same State that `s` refers to, so the return below sees the new value.
    if (!zk::Prefs::HasKey(kStoredLanguageKey)) {
        Initialise();
        return s.selectedLanguage;
    }
    // The stored name is parsed once per run; later calls use the value kept in State.
    if (s.selectedLanguage == DeviceLanguage::Unknown) {
        const std::string stored = zk::Prefs::GetString(kStoredLanguageKey);
        const std::optional<DeviceLanguage> named = zk::DeviceLanguageFromName(stored);
        if (!named) {
            // The setter never writes such a value; choosing afresh repairs the stored one.
            zk::Log::Error("GameLanguage -> stored language '" + stored +
                           "' is not a language; choosing from the device");
            Initialise();
            return s.selectedLanguage;
        }
        s.selectedLanguage = *named;
    }
    return s.selectedLanguage;
}

// Updates the run first and then the store, so both agree afterwards. The merged table needs no
// rebuilding, since it holds all languages side by side and the language is only picked at lookup.
void GameLanguage::SelectedLanguage(DeviceLanguage value) {
    state().selectedLanguage = value;
    zk::Prefs::SetString(kStoredLanguageKey, zk::DeviceLanguageName(value));
}

// Goes through the setter, so the device's language is stored already mapped: a device reporting
// Chinese leaves the name of ChineseSimplified in the store.
void GameLanguage::Initialise() { SelectedLanguage(GameLanguageFor(zk::LanguageOfEnvironment())); }

std::string GameLanguage::LocalizedText(std::string_view englishValue) {
    return LocalizedTextIn(SelectedLanguage(), englishValue);
}

// Has two fallbacks to the English text: the key is not in the table, or its entry lacks this
// language. For example "READY" in French gives "PRÊT", while a text with no entry comes back
// unchanged.
std::string GameLanguage::LocalizedTextIn(DeviceLanguage language, std::string_view englishValue) {
    // Returns before touching the table, which has no English column; a run that stays in English
    // therefore never triggers the merge.
    if (language == DeviceLanguage::English) {
        return std::string(englishValue);
    }
    const LanguageTexts* texts = localizedTexts().Find(englishValue);
    if (texts == nullptr) {
        return std::string(englishValue);
    }
    const auto text = texts->find(language);
    return text == texts->end() ? std::string(englishValue) : text->second;
}

// Does not start the merge itself. The reference is to the table the merge modifies, so a caller
// holding it sees the extra entries appear after the first lookup that needs them.
const TextTable& GameLanguage::GetDefaultLocalizedTexts() { return state().defaultLocalizedTexts; }

bool GameLanguage::TryGetFont(std::string_view currentFontName, std::string& fontName) {
    return TryGetFontIn(SelectedLanguage(), currentFontName, fontName);
}

// For "NotoSans-RegularSDF", Japanese gives "NotoSansCJKjp-RegularSDF" and true, while French has
// no entry and gives false, meaning the current font stays in use.
bool GameLanguage::TryGetFontIn(DeviceLanguage language, std::string_view currentFontName,
                                std::string& fontName) {
    // Cleared before any return, so a failed lookup cannot leave an older font name behind. It
    // also happens before currentFontName is read, so that view must not point into fontName
    // itself.
    fontName = font_NONE;
    // Never changed, so the same for every run.
    static const TextTable localisedFonts = BuiltInFonts();
    const LanguageTexts* fonts = localisedFonts.Find(currentFontName);
    if (language == DeviceLanguage::Unknown || fonts == nullptr) {
        return false;
    }
    const auto font = fonts->find(language);
    if (font == fonts->end()) {
        return false;
    }
    fontName = font->second;
    return !fontName.empty();
}

// Keeps the pointer without copying the table, so the dictionary must still exist when the first
// lookup merges it. Once the merge is done, a call changes nothing for the run.
void GameLanguage::UseDictionary(const TextTable* generatedDictionary) {
    state().generatedDictionary = generatedDictionary;
}

// Reads the field directly, since going through SelectedLanguage() would choose a language and
// write it to the store.
DeviceLanguage GameLanguage::ChosenLanguage() {
    zk::RunState* run = zk::RunState::CurrentOrNull();
    return run ? run->part<State>().selectedLanguage : DeviceLanguage::Unknown;
}

// Returns the run's merged table, building it on the first call. Later calls return at the null
// check, so the dictionary is walked once per run.
TextTable& GameLanguage::localizedTexts() {
    State& s = state();
    if (s._localizedTexts != nullptr) {
        return *s._localizedTexts;
    }
    // The merge works on the default table itself, so later readers of the defaults see it.
    s._localizedTexts = &s.defaultLocalizedTexts;
    // With no dictionary the built-in entries alone serve as the table.
    if (s.generatedDictionary != nullptr) {
        for (const TextTable::Entry& entry : s.generatedDictionary->Entries()) {
            // A match replaces the whole entry, not single languages: a language missing from the
            // dictionary's entry is lost even if the built-in one had it. With the shipped
            // dictionary, "LANGUAGE" is replaced, so its Dutch text changes from "NEDERLANDS" to
            // "TAAL".
            if (LanguageTexts* existing = s._localizedTexts->Find(entry.key)) {
                zk::Log::Info("GameLanguage -> localizedTexts -> Replacing Default Value -> '" +
                              entry.key + "'");
                *existing = entry.texts;
            } else {
                // Keys without a built-in entry are added, so the table ends up with the keys of
                // both sources.
                s._localizedTexts->Add(entry.key, entry.texts);
            }
        }
    }
    return *s._localizedTexts;
}

// "ENGLISH" maps to each language's own name, such as "DEUTSCH" for German, rather than to a
// translation of the word. The shipped dictionary has no such key, so this entry survives the
// merge; "LANGUAGE" serves only when no dictionary replaces it.
TextTable GameLanguage::BuiltInDefaultTexts() {
    return {
        {"ENGLISH",
         {{DeviceLanguage::Spanish, "ESPAÑOL"},
          {DeviceLanguage::ChineseSimplified, "简体中文"},
          {DeviceLanguage::ChineseTraditional, "繁體中文"},
          {DeviceLanguage::French, "FRANÇAIS"},
          {DeviceLanguage::Japanese, "日本語"},
          {DeviceLanguage::German, "DEUTSCH"},
          {DeviceLanguage::Dutch, "NEDERLANDS"},
          {DeviceLanguage::Portuguese, "PORTUGUÊS"},
          {DeviceLanguage::Italian, "ITALIANO"},
          {DeviceLanguage::Korean, "한국어"},
          {DeviceLanguage::Russian, "РУССКИЙ"}}},
        {"LANGUAGE",
         {{DeviceLanguage::Spanish, "IDIOMA"},
          {DeviceLanguage::ChineseSimplified, "语言"},
          {DeviceLanguage::ChineseTraditional, "語言"},
          {DeviceLanguage::French, "LANGUE"},
          {DeviceLanguage::Japanese, "言語"},
          {DeviceLanguage::German, "SPRACHE"},
          {DeviceLanguage::Dutch, "NEDERLANDS"},
          {DeviceLanguage::Portuguese, "IDIOMA"},
          {DeviceLanguage::Italian, "LINGUA"},
          {DeviceLanguage::Korean, "언어"},
          {DeviceLanguage::Russian, "ЯЗЫК"}}},
    };
}

// Lists only the languages that switch fonts. The others, such as Spanish or German, are left out
// on purpose of the lookup: a missing entry makes TryGetFontIn return false.
TextTable GameLanguage::BuiltInFonts() {
    return {
        {std::string(font_NotoSansSDF),
         {{DeviceLanguage::ChineseSimplified, std::string(font_NotoSansChineseSimplifiedSDF)},
          {DeviceLanguage::ChineseTraditional, std::string(font_NotoSansChineseTraditionalSDF)},
          {DeviceLanguage::Japanese, std::string(font_NotoSansJapaneseSDF)},
          {DeviceLanguage::Korean, std::string(font_NotoSansKoreanSDF)},
          {DeviceLanguage::Russian, std::string(font_NotoSansRussianSDF)}}},
    };
}
