#pragma once

#include <string>
#include <string_view>

// Why a battle was lost: the time ran out or a friend was shot. The battle records the cause of
// its game over in the store and the level screen's game-over face names it.
class LossCause {
public:
    static constexpr std::string_view kTimeUp = "TIME";
    static constexpr std::string_view kFriendHit = "FRIEND";

    // A battle's first cause wins: a friend shot in the frame the time runs out changes nothing.
    static void Record(bool alreadyOver, std::string_view cause);
    // The cause recorded, forgotten once read; empty when none is.
    static std::string Take();
    // The cause recorded, left for the level screen to take.
    static std::string Recorded();
    // The cause as the player reads it, in the selected language; empty for none.
    static std::string Describe(std::string_view cause);
};
