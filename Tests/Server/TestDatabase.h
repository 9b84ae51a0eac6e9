#pragma once

#include <string>

namespace zk::server::test {

// A fresh, empty database of the back end named "sqlite" or "postgresql", as a --database
// value. PostgreSQL's comes from the cluster that Tests/Server/postgres.sh started for the test
// run (a new database in it for each call).
std::string FreshDatabase(const std::string& kind);

// Runs SQL on the database directly, beside the server; a failure throws.
void ExecuteSql(const std::string& database, const std::string& sql);
// The one integer the query answers.
long long QueryNumber(const std::string& database, const std::string& sql);
// A blob literal of the back end's SQL for these bytes.
std::string BlobLiteral(const std::string& database, const std::string& bytes);

// The cluster's folder, for halting and resuming it.
std::string PostgresDir();

}  // namespace zk::server::test
