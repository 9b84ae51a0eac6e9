#include "Script/StoredKeys.h"

namespace {

std::string OfLevel(std::string_view prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}

}  // namespace

std::string StoredKeys::GameScore(int level) { return OfLevel("GameScore_", level); }

std::string StoredKeys::BestGameScore(int level) { return OfLevel("BestGameScore_", level); }

// No separator here, unlike the score keys: the stored name has always been spelled so.
std::string StoredKeys::ContinueNumber(int level) { return OfLevel("ContinueNumber", level); }
