/*
 * Checks that the fonts cut down for the browser build still hold every character the game's texts
 * need. SetUp runs the cutter into a temporary folder, writes a font map that points to the cut
 * files and makes the asset system prefer that folder. One test then walks through scenes and
 * templates in each language, the other through the translation table. Both collect missing glyphs
 * in failures_ and assert once at the end, so a single run reports every gap.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneLoader.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text/FontLibrary.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TextMeshPro.h"
#include "Engine/Store/Store.h"
#include "Tests/Engine/TempFolder.h"
#include "Tests/TableLanguages.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/GeneratedLanguageDictionary.h"
#include "TranslationImporter/Localizer.h"

// POSIX leaves it to the program to declare this; the child process gets its environment from it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using zk::DeviceLanguage;

const fs::path kSource = ZELVIK_SOURCE_DIR;
constexpr const char* kDefaultFont = "NotoSans-RegularSDF";

// Runs the browser build's font cutter into `output`; its exit status.
int CutFonts(const fs::path& output) {
    // A full path, because posix_spawn, unlike posix_spawnp, does not search PATH.
    const std::string python = "/usr/bin/python3";
    const std::string script = (kSource / "Web/subset-fonts.py").string();
    const std::string map = (kSource / "Assets/Fonts/fonts.json").string();
    const std::string sets = (kSource / "TranslationImporter").string();
    const std::string assets = (kSource / "Assets").string();
    const std::string out = output.string();
    // The argument list must end in a null pointer. It points into the strings above, which
    // therefore have to be named variables that outlive the spawn call.
    std::vector<char*> argv{const_cast<char*>(python.c_str()),
                            const_cast<char*>(script.c_str()),
                            const_cast<char*>(map.c_str()),
                            const_cast<char*>(sets.c_str()),
                            const_cast<char*>(assets.c_str()),
                            const_cast<char*>(out.c_str()),
                            nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is standard output. Standard error is left alone, so the cutter's complaints
    // still reach the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Returns the error number itself and does not report through errno.
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1, so any result other than 0 means
    // failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Codes(const std::vector<char32_t>& characters) {
    std::string codes;
    for (char32_t c : characters) {
        // Sixteen bytes are enough: a space, U+, at most eight hex digits and the final zero take
        // 12. Short codes are padded to four digits, as in U+00E9.
        std::array<char, 16> code{};
        std::snprintf(code.data(), code.size(), " U+%04X", static_cast<unsigned>(c));
        codes += code.data();
    }
    return codes;
}

std::vector<std::string> AssetNames(const std::string& folder) {
    std::vector<std::string> names;
    const fs::path root = kSource / "Assets" / folder;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Turns Assets/Scenes/Common/X.json into Common/X, the form in which scenes are loaded.
        // Forward slashes on every platform keep the test for "Common/" valid.
        names.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    // Directory order is unspecified; sorting keeps the failure lists comparable between runs.
    std::sort(names.begin(), names.end());
    return names;
}

// The fonts as the browser build packs them: cut by its cutter, found through a font map in
// an asset folder that takes precedence over the game's own.
class WebFontCoverageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, though TearDown still
        // runs.
        ASSERT_EQ(CutFonts(folder_ / "cut"), 0)
            << "Web/subset-fonts.py failed (it needs Debian's python3-fonttools: "
               "bash scripts/install-deps.sh test)";
        nlohmann::json map =
            nlohmann::json::parse(TempFolder::Read(kSource / "Assets/Fonts/fonts.json"));
        for (auto& [name, entry] : map.items()) {
            const fs::path file = entry.at("file").get<std::string>();
            // Only the file name is kept, as the cut fonts lie side by side in one folder: a font
            // in any subfolder becomes cut/ plus its name. The path leads to the temporary folder,
            // not to Assets.
            entry["file"] = (folder_ / "cut" / file.filename()).string();
        }
        fs::create_directories(folder_ / "Fonts");
        TempFolder::Write(folder_ / "Fonts/fonts.json", map.dump());
        zk::Assets::SetOverrideDir(folder_.path());
        // Comes after the override, so that fonts looked up from here on are found through the new
        // map. TearDown keeps the same order for the way back.
        zk::FontLibrary::Reset();
    }
    void TearDown() override {
        zk::Assets::ClearOverrideDir();
        zk::FontLibrary::Reset();
    }

    // Records, per font, the characters of a text that its packed face lacks, with where.
    void Expect(const std::string& font, const std::string& text, const std::string& where) {
        const auto missing = zk::FontLibrary::MissingGlyphs("Fonts/" + font, text);
        if (!missing.empty()) {
            failures_.push_back(where + ": \"" + text + "\" in " + font + " lacks" +
                                Codes(missing));
        }
    }

    // Every text of the live objects, switched on or not, as each one's localiser shows it in
    // the selected language.
    void ExpectShownTexts(const std::string& where) {
        for (zk::GameObject* object : engine_.world().liveObjects()) {
            // Has to run before the text and font are read below, since it puts the selected
            // language's text in place.
            if (auto* localizer = object->GetComponent<Localizer>()) localizer->LoadLocalizedText();
            const std::string at = where + " " + object->path();
            if (auto* mesh = object->GetComponent<zk::TextMesh>())
                Expect(mesh->font, mesh->text, at);
            if (auto* pro = object->GetComponent<zk::TextMeshPro>())
                Expect(pro->font(), pro->text, at);
        }
    }

    std::string Failures() const {
        std::string all;
        for (const std::string& failure : failures_) all += "\n  " + failure;
        return all;
    }

    TempFolder folder_;
    // Declared before the engine, which holds a pointer to it and so must be destroyed first.
    zk::Store store_;
    zk::Engine engine_{{.store = &store_}};
    std::vector<std::string> failures_;
};

TEST_F(WebFontCoverageTest, EveryTextOfEverySceneAndTemplateHasItsGlyphsInEveryLanguage) {
    const std::vector<std::string> scenes = AssetNames("Scenes");
    const std::vector<std::string> templates = AssetNames("Templates");
    for (DeviceLanguage language : kTableLanguages) {
        GameLanguage::SelectedLanguage(language);
        const std::string name(zk::DeviceLanguageName(language));
        for (const std::string& scene : scenes) {
            if (scene.starts_with("Common/")) continue;  // parts of the battle scenes
            engine_.LoadSceneNow(scene);
            ExpectShownTexts(name + " scene " + scene);
        }
        // Gives the template copies a scene of their own. Its own texts are checked along with
        // them and reported under "templates" too.
        engine_.LoadSceneNow("Demo");
        for (const std::string& copied : templates) {
            zk::Instantiate(zk::SceneLoader::Template(engine_.world(), copied));
        }
        ExpectShownTexts(name + " templates");
    }
    EXPECT_TRUE(failures_.empty()) << failures_.size() << " texts without glyphs:" << Failures();
}

TEST_F(WebFontCoverageTest, EveryTranslatedTextHasItsGlyphsInItsLanguagesFont) {
    for (const TextTable::Entry& entry :
         GeneratedLanguageDictionary::GeneratedLcalizedTexts.Entries()) {
        // The key of an entry is the English text itself, shown in the default font.
        Expect(kDefaultFont, entry.key, "English \"" + entry.key + "\"");
        for (const auto& [language, text] : entry.texts) {
            GameLanguage::SelectedLanguage(language);
            std::string font;
            // The answer depends on the language selected just above. A language without a font of
            // its own is checked against the default one.
            if (!GameLanguage::TryGetFont(kDefaultFont, font)) font = kDefaultFont;
            Expect(font, text,
                   std::string(zk::DeviceLanguageName(language)) + " \"" + entry.key + "\"");
        }
    }
    EXPECT_TRUE(failures_.empty()) << failures_.size() << " texts without glyphs:" << Failures();
}

}  // namespace
