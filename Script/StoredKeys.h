#pragma once

#include <string>
#include <string_view>

// Every key the game keeps in the store, named once. Keys of a level append its number in
// plain decimal, with a minus sign for level -1: "GameScore_3", "ContinueNumber12",
// "BestGameScore_-1".
class StoredKeys {
public:
    static constexpr std::string_view LevelNumber = "LevelNumber";
    static constexpr std::string_view LevelPlayed = "levelPlayed";
    static constexpr std::string_view LifeNumber = "LifeNumber";
    static constexpr std::string_view InitialLife = "InitialLife";
    static constexpr std::string_view GameState = "GameState";
    static constexpr std::string_view Checkpoint = "Checkpoint";
    static constexpr std::string_view TimeStart = "TimeStart";
    static constexpr std::string_view LifeTimer = "lifeTimer";
    static constexpr std::string_view ExitLifeTimer = "exitLifeTimer";
    static constexpr std::string_view Music = "Music";
    static constexpr std::string_view Sound = "Sound";
    static constexpr std::string_view InitialAudio = "InitialAudio";
    static constexpr std::string_view LocalizerDefLang = "Localizer_defLang";
    // Why the last battle was lost (LossCause), for the level screen's game-over face.
    static constexpr std::string_view GameOverCause = "GameOverCause";

    static std::string GameScore(int level);
    static std::string BestGameScore(int level);
    static std::string ContinueNumber(int level);
};
