/*
 * Turns the account into JSON and back through a DataFile. A missing or malformed field is thrown
 * as an exception out of the parsing callback. Load then offers the account only to the service
 * named in the file, the same text that Save was given.
 */
#include "Engine/Services/OnlineAccount.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zk {

namespace {

using nlohmann::json;

constexpr const char* kFormatKey = "zelvik-account";
constexpr int kFormatVersion = 1;

std::string Text(const json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw std::runtime_error(std::string("no \"") + key + "\" text");
    }
    return found->get<std::string>();
}

}  // namespace

OnlineAccountFile::OnlineAccountFile(std::filesystem::path file)
    : file_(std::move(file), "account file", "the account is", DurableFile::Access::OwnerOnly) {}

std::optional<OnlineAccount> OnlineAccountFile::Load(const std::string& service) {
    std::optional<OnlineAccount> account;
    std::string owner;
    file_.Load([&](const std::string& bytes) {
        const json document = json::parse(bytes);
        // An absent key reads as null, which differs from 1 just as a wrong version does. The
        // object test comes first because value() throws on anything else.
        if (!document.is_object() || document.value(kFormatKey, json()) != kFormatVersion) {
            throw std::runtime_error("not a version 1 account file");
        }
        owner = Text(document, "service");
        // Assigned only when all three texts have been read, so a throw part way leaves no
        // half-filled account.
        account = OnlineAccount{Text(document, "player"), Text(document, "secret"),
                                Text(document, "name")};
    });
    if (owner != service) return std::nullopt;
    return account;
}

bool OnlineAccountFile::Save(const std::string& service, const OnlineAccount& account) {
    const json document{{kFormatKey, kFormatVersion},
                        {"service", service},
                        {"player", account.player},
                        {"secret", account.secret},
                        {"name", account.name}};
    return file_.Save(document.dump(1) + "\n");
}

}  // namespace zk
