#pragma once

#include <memory>
#include <string>

#include "Server/Storage.h"

namespace zk::server {

// The back end a --database value names: "sqlite:PATH" or a PostgreSQL connection URI.
std::unique_ptr<Storage> OpenStorage(const std::string& database);

// The database's address as it may be printed: a PostgreSQL URI without its password.
std::string PrintableDatabase(const std::string& database);

}  // namespace zk::server
