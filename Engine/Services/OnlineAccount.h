#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Core/Files/DataFile.h"

namespace zk {

// This device's account with the game service, as the service issued it. The secret is the
// account's password: it is kept in a file only its owner may read and is never logged.
struct OnlineAccount {
    std::string player;
    std::string secret;
    std::string name;
};

// The account's file in the data folder ("account.json"), JSON:
//
//     {"zelvik-account": 1, "service": "https://…", "player": "…", "secret": "…", "name": "…"}
//
// "service" is the address the account belongs to: another service's account is not offered to
// this one. A file that is not of this form is damaged.
class OnlineAccountFile {
public:
    explicit OnlineAccountFile(std::filesystem::path file);

    // The account kept for `service`, if any.
    std::optional<OnlineAccount> Load(const std::string& service);
    // False, with the reason logged, when the file could not be written.
    bool Save(const std::string& service, const OnlineAccount& account);

private:
    DataFile file_;
};

}  // namespace zk
