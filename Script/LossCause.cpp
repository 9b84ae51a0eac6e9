/*
 * Keeps the cause of a lost battle as one stored string, so that it can outlive a change of scene
 * between Record and Take.
 */
#include "Script/LossCause.h"

#include "Engine/Store/Prefs.h"
#include "Script/StoredKeys.h"
#include "TranslationImporter/GameLanguage.h"

void LossCause::Record(bool alreadyOver, std::string_view cause) {
    if (!alreadyOver) zk::Prefs::SetString(StoredKeys::GameOverCause, std::string(cause));
}

std::string LossCause::Take() {
    std::string cause = zk::Prefs::GetString(StoredKeys::GameOverCause);
    // Cleared only after the copy is made; a second Take gives an empty string.
    zk::Prefs::SetString(StoredKeys::GameOverCause, "");
    return cause;
}

std::string LossCause::Recorded() { return zk::Prefs::GetString(StoredKeys::GameOverCause); }

std::string LossCause::Describe(std::string_view cause) {
    if (cause == kTimeUp) return GameLanguage::LocalizedText("Time ran out");
    if (cause == kFriendHit) return GameLanguage::LocalizedText("A friend was hit");
    return "";
}
