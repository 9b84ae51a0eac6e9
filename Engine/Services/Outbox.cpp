/*
 * Holds unacknowledged score reports in memory and mirrors them to a JSON file. The constructor
 * decodes the stored document into the queue. Add and Remove change the queue first and then
 * rewrite the whole document through Save, so a later successful Save also stores changes that an
 * earlier failed one missed.
 */
#include "Engine/Services/Outbox.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zk {

namespace {

using nlohmann::json;

constexpr const char* kFormatKey = "zelvik-outbox";
constexpr int kFormatVersion = 1;

PendingReport Decode(const json& report) {
    // Each type is tested before its value is read. The last test rejects integers above
    // INT64_MAX: 9223372036854775808 parses as unsigned and would turn negative in the signed
    // score.
    if (!report.is_object() || !report.contains("board") || !report["board"].is_string() ||
        !report.contains("play") || !report["play"].is_string() || !report.contains("score") ||
        !report["score"].is_number_integer() ||
        (report["score"].is_number_unsigned() &&
         report["score"].get<std::uint64_t>() > std::uint64_t(INT64_MAX))) {
        throw std::runtime_error("a report is not {\"board\": …, \"score\": N, \"play\": …}");
    }
    return {report["board"].get<std::string>(), report["score"].get<std::int64_t>(),
            report["play"].get<std::string>()};
}

}  // namespace

Outbox::Outbox(std::filesystem::path file) : file_(std::move(file), "outbox file", "scores are") {
    std::deque<PendingReport> loaded;
    file_.Load([&loaded](const std::string& bytes) {
        const json document = json::parse(bytes);
        // A missing key yields null, which differs from 1 and is refused like a wrong version. The
        // object test comes first because value() throws on other types.
        if (!document.is_object() || document.value(kFormatKey, json()) != kFormatVersion ||
            !document.contains("reports") || !document["reports"].is_array()) {
            throw std::runtime_error("not a version 1 outbox file");
        }
        for (const json& report : document["reports"]) loaded.push_back(Decode(report));
    });
    reports_ = std::move(loaded);
}

bool Outbox::Add(PendingReport report) {
    reports_.push_back(std::move(report));
    return Save();
}

bool Outbox::Remove(const std::string& play) {
    const auto found = std::find_if(reports_.begin(), reports_.end(),
                                    [&play](const PendingReport& r) { return r.play == play; });
    // An unknown play counts as success and writes nothing, so a repeated acknowledgement is
    // harmless.
    if (found == reports_.end()) return true;
    reports_.erase(found);
    return Save();
}

bool Outbox::Save() {
    json reports = json::array();
    for (const PendingReport& r : reports_) {
        reports.push_back({{"board", r.board}, {"score", r.score}, {"play", r.play}});
    }
    return file_.Save(json{{kFormatKey, kFormatVersion}, {"reports", std::move(reports)}}.dump(1) +
                      "\n");
}

}  // namespace zk
