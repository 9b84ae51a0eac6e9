/*
 * Runs the translation import in an engine of its own, for a single frame, and derives the exit
 * status from what was logged. The permit, the log capture and the engine are made in that order
 * and live until the function returns.
 */
#include "App/TranslationImportCommand.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "TranslationImporter/TranslationImportPermit.h"
#include "TranslationImporter/TranslationImporterController.h"

namespace {

constexpr const char* kUsage = "usage: zelvik translation-import [FOLDER]";

}  // namespace

int RunTranslationImportCommand(const std::vector<std::string>& arguments) {
    // A leading dash is refused, so a mistyped option is not taken for a folder.
    if (arguments.size() > 1 || (!arguments.empty() && arguments[0].starts_with("-"))) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    const TranslationImportPermit permit(arguments.empty()
                                             ? TranslationImportPermit::ProjectFolder()
                                             : std::filesystem::absolute(arguments[0]));
    zk::LogCapture log;
    zk::Engine engine;
    try {
        engine.LoadSceneNow("TranslationImport");
    } catch (const std::exception& e) {
        zk::Log::Error(e.what());
        return 1;
    }
    zk::GameObject* object = zk::GameObject::Find("TranslationImporter");
    // Checked before the frame: without the tool nothing would be imported, no error logged, and
    // the command would report success.
    if (object == nullptr || object->GetComponent<TranslationImporterController>() == nullptr) {
        zk::Log::Error("the scene TranslationImport has no TranslationImporter tool");
        return 1;
    }
    // The tool runs its import when its object starts, in the first frame.
    engine.Frame(0.0f);
    const auto& lines = log.lines();
    // The tool returns no result here, so one logged error is what marks failure.
    const bool failed = std::any_of(lines.begin(), lines.end(), [](const zk::LogLine& line) {
        return line.level == zk::LogLevel::Error;
    });
    return failed ? 1 : 0;
}
