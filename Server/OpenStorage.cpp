/*
 * Chooses the storage back end from the prefix of the database setting, with PostgreSQL for
 * whatever lacks "sqlite:", and masks the password for printing.
 */
#include "Server/OpenStorage.h"

#include <regex>

#include "Server/PostgresStorage.h"
#include "Server/SqliteStorage.h"

namespace zk::server {

std::unique_ptr<Storage> OpenStorage(const std::string& database) {
    constexpr std::string_view kSqlite = "sqlite:";
    if (database.starts_with(kSqlite))
        return std::make_unique<SqliteStorage>(database.substr(kSqlite.size()));
    return std::make_unique<PostgresStorage>(database);
}

std::string PrintableDatabase(const std::string& database) {
    // A user part "app:pw" becomes "app:***"; one without a colon does not match and stays
    // unchanged.
    static const std::regex password(R"(^(postgres(ql)?://[^:/@]*):[^@]*@)");
    return std::regex_replace(database, password, "$1:***@");
}

}  // namespace zk::server
