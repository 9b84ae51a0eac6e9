/*
 * Uses the default texts as lookup keys in the chosen language, which is read once so that words
 * and font agree.
 */
#include "App/PausedOverlayWords.h"

#include <string>

#include "TranslationImporter/GameLanguage.h"

zk::PausedOverlayTexts PausedOverlayWords() {
    zk::PausedOverlayTexts texts;
    const zk::DeviceLanguage language = GameLanguage::ChosenLanguage();
    if (language == zk::DeviceLanguage::Unknown) return texts;
    texts.title = GameLanguage::LocalizedTextIn(language, texts.title);
    texts.hint = GameLanguage::LocalizedTextIn(language, texts.hint);
    texts.turnUpright = GameLanguage::LocalizedTextIn(language, texts.turnUpright);
    std::string font;
    // A failed lookup leaves the default font in place.
    if (GameLanguage::TryGetFontIn(language, texts.font, font)) texts.font = font;
    return texts;
}
