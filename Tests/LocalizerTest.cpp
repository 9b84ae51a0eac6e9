/*
 * Checks how a text object is put into the selected language: its font, material, size and words.
 * A test selects a language, makes a switched-off text with a localiser, sets the localiser's
 * fields, and then either switches the object on or calls LoadLocalizedText itself. Font, size and
 * words are decided separately, so several tests make one of them fail or stay out and check that
 * the others still apply. Both kinds of text component are covered, as is an object that has
 * neither.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Text/FontLibrary.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TextMeshPro.h"
#include "Engine/Store/Store.h"
#include "Tests/Engine/TempFolder.h"
#include "TranslationImporter/GameLanguage.h"
#include "TranslationImporter/Localizer.h"

namespace {

using zk::DeviceLanguage;
using zk::FontMaterial;

// The font a new text carries before it is localised. English and French keep it; Japanese, Korean
// and Russian switch to fonts of their own.
constexpr const char* kDefaultFont = "NotoSans-RegularSDF";
const zk::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const zk::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Gives each test a fresh store and engine. The two helpers build the text objects and leave their
// localiser in localizer_ for the test to set up.
class LocalizerTest : public ::testing::Test {
protected:
    // A distance-field text as a scene would lay it out, with its localiser. Made switched off,
    // so that the localiser, which translates when its object is first switched on, waits for
    // the test to set it up.
    zk::TextMeshPro& DistanceFieldText(const std::string& text) {
        zk::GameObject& object = engine_.world().CreateObject("Text");
        object.SetActive(false);
        auto& tmp = object.AddComponent<zk::TextMeshPro>();
        tmp.text = text;
        // A size of 48 with auto-sizing on is the state the tests compare against: a forced size
        // must change both, and a text without one must keep both.
        tmp.fontSize = 48.0f;
        tmp.enableAutoSizing = true;
        localizer_ = &object.AddComponent<Localizer>();
        return tmp;
    }
    zk::TextMesh& MeshText(const std::string& text, const std::string& material) {
        zk::GameObject& object = engine_.world().CreateObject("Text");
        object.SetActive(false);
        auto& mesh = object.AddComponent<zk::TextMesh>();
        mesh.text = text;
        mesh.fontSize = 48;
        // A mesh text has its material on a separate renderer component, so the localiser has two
        // components to keep in step.
        object.AddComponent<zk::MeshRenderer>().material = material;
        localizer_ = &object.AddComponent<Localizer>();
        return mesh;
    }
    void Select(DeviceLanguage language) { GameLanguage::SelectedLanguage(language); }

    // Declared before the engine, which holds a pointer to it: members are built in this order and
    // destroyed in reverse, so the store outlives the engine.
    zk::Store store_;
    zk::Engine engine_{{.store = &store_}};
    // Belongs to the text made last. Making another text re-points it, so a localiser has to be
    // set up and run before the next text is made.
    Localizer* localizer_ = nullptr;
};

// A text a screen switches on in its frame is drawn in that frame: it must not show the English
// key, in the Latin font, for one frame.
TEST_F(LocalizerTest, SwitchedOnJapaneseGetsItsFontAndTextAtOnce) {
    Select(DeviceLanguage::Japanese);
    zk::TextMeshPro& text = DistanceFieldText("START");
    // Switching on is the only trigger here: no frame is stepped and LoadLocalizedText is not
    // called, so the checks below see what the activation did by itself.
    text.gameObject().SetActive(true);
    EXPECT_EQ(text.font(), "NotoSansCJKjp-RegularSDF");
    // The material's texture has to change with the font, or the glyphs would be looked up in the
    // old font's atlas.
    EXPECT_EQ(text.fontMaterial.mainTexture(), "NotoSansCJKjp-RegularSDF");
    // No Japanese size was set, so the scene's size and auto-sizing stay as they were.
    EXPECT_EQ(text.fontSize, 48.0f);
    EXPECT_TRUE(text.enableAutoSizing);
    EXPECT_EQ(text.text, "開始");
}

TEST_F(LocalizerTest, NumericTextIsLeftAloneInEveryLanguage) {
    for (DeviceLanguage language :
         {DeviceLanguage::English, DeviceLanguage::Japanese, DeviceLanguage::Russian}) {
        Select(language);
        zk::TextMeshPro& text = DistanceFieldText("START");
        // The numeric mark has to stop all three changes. Japanese and Russian would otherwise
        // bring a new font, the sizes of 20 would replace 48, and START has translations that
        // would show.
        localizer_->IsNumeric = true;
        localizer_->EnglishFontSize = localizer_->JapaneseFontSize = localizer_->RussianFontSize =
            20;
        localizer_->LoadLocalizedText();
        EXPECT_EQ(text.font(), kDefaultFont);
        EXPECT_EQ(text.fontSize, 48.0f);
        EXPECT_TRUE(text.enableAutoSizing);
        EXPECT_EQ(text.text, "START") << zk::DeviceLanguageName(language);
    }
}

TEST_F(LocalizerTest, ForcedSizesApplyOnlyAboveZeroAndOnlyForTheSelectedLanguage) {
    Select(DeviceLanguage::French);
    zk::TextMeshPro& french = DistanceFieldText("START");
    // Two sizes are set so that the result tells which one was read: 36 is the French one, 20
    // would be the German one.
    localizer_->FrenchFontSize = 36;
    localizer_->GermanFontSize = 20;
    localizer_->LoadLocalizedText();
    EXPECT_EQ(french.font(), kDefaultFont);
    // A forced size also turns auto-sizing off, which could otherwise fit the text to another
    // size.
    EXPECT_FALSE(french.enableAutoSizing);
    EXPECT_EQ(french.fontSize, 36.0f);
    EXPECT_EQ(french.text, "COMMENCER");

    zk::TextMeshPro& zero = DistanceFieldText("START");
    // Zero means no forced size: the text keeps 48 and its auto-sizing, though it is still
    // localised.
    localizer_->FrenchFontSize = 0;
    localizer_->LoadLocalizedText();
    EXPECT_TRUE(zero.enableAutoSizing);
    EXPECT_EQ(zero.fontSize, 48.0f);

    Select(DeviceLanguage::English);
    zk::TextMeshPro& english = DistanceFieldText("START");
    // English words are the lookup keys themselves, so the text stays the same while the forced
    // size still applies.
    localizer_->EnglishFontSize = 40;
    localizer_->LoadLocalizedText();
    EXPECT_EQ(english.fontSize, 40.0f);
    EXPECT_EQ(english.text, "START");
}

TEST_F(LocalizerTest, UntranslatedTextStillGetsFontAndSizeAndOtherFontsStay) {
    Select(DeviceLanguage::Korean);
    // A key without a translation keeps its words, but the Korean font and size must arrive all
    // the same.
    zk::TextMeshPro& lives = DistanceFieldText("Not in the table");
    localizer_->KoreanFontSize = 30;
    localizer_->LoadLocalizedText();
    EXPECT_EQ(lives.font(), "NotoSansCJKkr-RegularSDF");
    EXPECT_EQ(lives.fontSize, 30.0f);
    EXPECT_EQ(lives.text, "Not in the table");

    zk::TextMeshPro& other = DistanceFieldText("START");
    // Set before localising: the text no longer has the default font, and a font chosen on purpose
    // is not exchanged for the Korean one, even though the words become Korean.
    other.setFont({"NotoSansCJKjp-RegularSDF", FontMaterial::ForFont("NotoSansCJKjp-RegularSDF")});
    localizer_->LoadLocalizedText();
    EXPECT_EQ(other.font(), "NotoSansCJKjp-RegularSDF");
    EXPECT_EQ(other.text, "시작");
}

TEST_F(LocalizerTest, FontSwitchCarriesTheLookWhenAskedTo) {
    Select(DeviceLanguage::Russian);
    // The return type is spelled out because a plain lambda would deduce a value and return a copy
    // instead of the text in the world. Each call also re-points localizer_, so LoadLocalizedText
    // has to follow before the next call.
    const auto outlined = [&](bool copy) -> zk::TextMeshPro& {
        zk::TextMeshPro& text = DistanceFieldText("START");
        text.fontMaterial.SetColor(FontMaterial::kOutlineColor, kRed);
        text.fontMaterial.SetFloat(FontMaterial::kOutlineWidth, 0.2f);
        localizer_->CopyFontMaterialProperties = copy;
        return text;
    };

    zk::TextMeshPro& plain = outlined(false);
    localizer_->LoadLocalizedText();
    // Equality with the untouched material of the new font shows that the red outline was dropped.
    EXPECT_EQ(plain.fontMaterial, FontMaterial::ForFont("NotoSans-RegularRussianSDF"))
        << "without copying, the new font's own material";

    zk::TextMeshPro& kept = outlined(true);
    localizer_->LoadLocalizedText();
    EXPECT_EQ(kept.font(), "NotoSans-RegularRussianSDF");
    // Name and texture come from the new font while the outline comes from the old material: only
    // the look is carried over.
    EXPECT_EQ(kept.fontMaterial.name(), "NotoSans-RegularRussianSDF Material");
    EXPECT_EQ(kept.fontMaterial.mainTexture(), "NotoSans-RegularRussianSDF");
    EXPECT_EQ(kept.fontMaterial.GetColor(FontMaterial::kOutlineColor), kRed);
    EXPECT_EQ(kept.fontMaterial.GetFloat(FontMaterial::kOutlineWidth), 0.2f);

    zk::TextMeshPro& preset = outlined(true);
    FontMaterial style("AsianOutline");
    style.SetColor(FontMaterial::kOutlineColor, kBlue);
    // The preset wins over the text's own look: the outline turns blue although the text is red
    // and copying is on. It applies to Russian as well, whatever its name says.
    localizer_->AsianMaterialStyle = style;
    localizer_->LoadLocalizedText();
    EXPECT_EQ(preset.fontMaterial.GetColor(FontMaterial::kOutlineColor), kBlue);
    EXPECT_EQ(preset.fontMaterial.mainTexture(), "NotoSans-RegularRussianSDF");
    // The localiser also writes the new font's texture into its own preset, not just into the
    // text's material.
    EXPECT_EQ(localizer_->AsianMaterialStyle->mainTexture(), "NotoSans-RegularRussianSDF")
        << "the preset keeps the new atlas";
}

TEST_F(LocalizerTest, MeshTextSwitchesFontAndRendererMaterialTogether) {
    Select(DeviceLanguage::Korean);
    zk::TextMesh& text = MeshText("START", "NotoSans-RegularSDF Material");
    localizer_->KoreanFontSize = 30;
    localizer_->LoadLocalizedText();
    EXPECT_EQ(text.font, "NotoSansCJKkr-RegularSDF");
    // Font and renderer material are checked as a pair, because a new font drawn with the old
    // material would take its glyphs from the wrong atlas.
    EXPECT_EQ(localizer_->GetComponent<zk::MeshRenderer>()->material,
              "NotoSansCJKkr-RegularSDF Material");
    EXPECT_EQ(text.fontSize, 30);
    EXPECT_EQ(text.text, "시작");

    zk::TextMesh& bare = MeshText("START", "");
    // The new text has a new localiser, so the size has to be set again.
    localizer_->KoreanFontSize = 30;
    localizer_->LoadLocalizedText();
    EXPECT_EQ(bare.font, kDefaultFont) << "a renderer without material: no font switch";
    EXPECT_EQ(bare.fontSize, 30);
    EXPECT_EQ(bare.text, "시작");
}

TEST_F(LocalizerTest, MeshTextWinsOverADistanceFieldTextOnTheSameObject) {
    Select(DeviceLanguage::Spanish);
    zk::TextMesh& mesh = MeshText("START", "NotoSans-RegularSDF Material");
    // Added to the object that already has a mesh text, so the localiser finds both kinds and has
    // to pick one. The other keeps its English key.
    auto& tmp = localizer_->gameObject().AddComponent<zk::TextMeshPro>();
    tmp.text = "START";
    localizer_->LoadLocalizedText();
    EXPECT_EQ(mesh.text, "EMPEZAR");
    EXPECT_EQ(tmp.text, "START");
}

TEST_F(LocalizerTest, MissingFontResourceKeepsTheFontButSizeAndTextApply) {
    TempFolder assets;
    std::filesystem::create_directories(assets / "Fonts");
    // The two raw strings join into one JSON object that lists the Latin font alone, so the
    // Chinese font cannot be found.
    TempFolder::Write(assets / "Fonts/fonts.json",
                      R"({"NotoSans-RegularSDF": {"file": "/usr/share/fonts/truetype/noto/)"
                      R"(NotoSans-Regular.ttf", "face": 0}})");
    zk::Assets::SetOverrideDir(assets.path());
    // The reset comes after the folder is set, so that the library takes its list from the new
    // folder instead of going on with fonts it already knows.
    zk::FontLibrary::Reset();
    Select(DeviceLanguage::ChineseSimplified);

    zk::TextMeshPro& tmp = DistanceFieldText("START");
    localizer_->ChineseSimplFontSize = 28;
    // Copying is on to show that a failed font switch leaves the material alone too, instead of
    // moving the look onto a font that is not there.
    localizer_->CopyFontMaterialProperties = true;
    localizer_->LoadLocalizedText();
    EXPECT_EQ(tmp.font(), kDefaultFont);
    EXPECT_EQ(tmp.fontMaterial, FontMaterial::ForFont(kDefaultFont));
    EXPECT_EQ(tmp.fontSize, 28.0f);
    EXPECT_EQ(tmp.text, "开始");

    zk::TextMesh& mesh = MeshText("START", "NotoSans-RegularSDF Material");
    localizer_->LoadLocalizedText();
    EXPECT_EQ(mesh.font, kDefaultFont);
    // The renderer's material stays with the old font, so the pair remains matched after the
    // failure.
    EXPECT_EQ(localizer_->GetComponent<zk::MeshRenderer>()->material,
              "NotoSans-RegularSDF Material");
    EXPECT_EQ(mesh.text, "开始");

    // The folder and the library are shared by the whole process, so both are put back for later
    // tests, the folder first. The checks above are EXPECTs, which carry on after a failure, so
    // these lines are still reached.
    zk::Assets::ClearOverrideDir();
    zk::FontLibrary::Reset();
}

TEST_F(LocalizerTest, LaterCallTranslatesTheEnglishKeyAgain) {
    Select(DeviceLanguage::Japanese);
    zk::TextMeshPro& text = DistanceFieldText("START");
    localizer_->LoadLocalizedText();
    ASSERT_EQ(text.text, "開始");

    Select(DeviceLanguage::French);
    EXPECT_EQ(text.text, "開始") << "choosing a language changes no text already shown";
    // The text now reads 開始, which is no key. The French result shows that the localiser kept
    // START from its first run and looks that up.
    localizer_->LoadLocalizedText();
    EXPECT_EQ(text.text, "COMMENCER");
}

TEST_F(LocalizerTest, ObjectWithoutTextIsLeftAlone) {
    Select(DeviceLanguage::French);
    zk::GameObject& object = engine_.world().CreateObject("Empty");
    // The guarded expression covers adding the localiser as well as the call, so neither may throw
    // on an object without a text.
    EXPECT_NO_THROW(object.AddComponent<Localizer>().LoadLocalizedText());
}

TEST_F(LocalizerTest, ObjectWithoutLanguageIsLeftAlone) {
    // Written straight to the store instead of through Select, so that the localiser meets a
    // stored name that gives it no language to use.
    store_.SetString("Localizer_defLang", "Unknown");
    zk::TextMeshPro& text = DistanceFieldText("START");
    localizer_->LoadLocalizedText();
    EXPECT_EQ(text.text, "START");
}

}  // namespace
