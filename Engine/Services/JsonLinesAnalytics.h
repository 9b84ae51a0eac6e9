#pragma once

#include <filesystem>

#include "Engine/Core/Files/RotatingFile.h"
#include "Engine/Services/AnalyticsSink.h"

namespace zk {

// Appends each event as one JSON line, flushed at once, so a crash loses no sent event:
//
//     {"event":"level_start","level":"3","fields":{"Level
//     number":3},"time":"2024-05-01T12:00:00.250Z"}
//
// The time is the device's UTC clock (Device::NowUtcTicks). A failed write is logged. The file
// is a RotatingFile: a line torn by a crash is ended before the next event, and past `limit`
// bytes the file moves to "<file>.1".
class JsonLinesAnalytics : public AnalyticsSink {
public:
    // Conventionally "analytics.jsonl" in the data folder; its folder is created when missing.
    explicit JsonLinesAnalytics(std::filesystem::path file,
                                std::uintmax_t limit = RotatingFile::kDefaultLimit);

    void Send(std::string_view event, const std::string& levelName,
              const std::map<std::string, int>& fields) override;

    const std::filesystem::path& path() const { return file_.path(); }

private:
    RotatingFile file_;
};

}  // namespace zk
