/*
 * Loads the advertising settings from a JSON asset. FromAsset finds and parses the file, Decode
 * checks the document and fills the struct, and a failure in either step is thrown again with the
 * file's path in front.
 */
#include "Engine/Services/AdvertisingSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Assets.h"
#include "Engine/Core/JsonText.h"

namespace zk {

namespace {

using nlohmann::json;

double ReadSeconds(const json& document, const char* key, double fallback) {
    const auto found = document.find(key);
    if (found == document.end()) return fallback;
    // The type is tested first, because get would throw its own, less telling error on a text.
    // Zero is allowed.
    if (!found->is_number() || !std::isfinite(found->get<double>()) || found->get<double>() < 0) {
        throw std::runtime_error(std::string("\"") + key + "\" is not a number of seconds >= 0");
    }
    return found->get<double>();
}

AdvertisingSettings Decode(const json& document) {
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    // Unknown keys are refused, so a misspelt "loadSecond" is reported rather than silently
    // leaving the default of 0.5.
    for (const auto& [key, value] : document.items()) {
        if (key != "gameId" && key != "loadSeconds" && key != "placardSeconds" &&
            key != "skipAfterSeconds") {
            throw std::runtime_error("unknown key \"" + key + "\"");
        }
    }
    AdvertisingSettings settings;
    if (const auto id = document.find("gameId"); id != document.end()) {
        if (!id->is_string()) throw std::runtime_error("\"gameId\" is not a text");
        settings.gameId = id->get<std::string>();
    }
    // The struct's own initial values serve as fallbacks, so the defaults are written in one
    // place: {"loadSeconds": 2} gives 2, 5 and 2 seconds.
    settings.loadSeconds = ReadSeconds(document, "loadSeconds", settings.loadSeconds);
    settings.placardSeconds = ReadSeconds(document, "placardSeconds", settings.placardSeconds);
    settings.skipAfterSeconds =
        ReadSeconds(document, "skipAfterSeconds", settings.skipAfterSeconds);
    return settings;
}

}  // namespace

AdvertisingSettings AdvertisingSettings::FromAsset(std::string_view relative) {
    const auto file = Assets::Find(relative);
    if (!file) {
        throw std::runtime_error("advertising settings " + std::string(relative) + " not found");
    }
    try {
        // Syntax errors name the line and column in their message.
        return Decode(JsonText::Parse(Assets::ReadText(relative)));
    } catch (const std::exception& e) {
        // Errors of the JSON library become std::runtime_error here, so callers have a single type
        // to catch.
        throw std::runtime_error("advertising settings " + file->string() + ": " + e.what());
    }
}

}  // namespace zk
