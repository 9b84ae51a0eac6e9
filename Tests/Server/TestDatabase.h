#pragma once

#include <string>

namespace zk::server::test {

// A fresh, empty database of the back end named "sqlite" or "postgresql", as a --database
// value. PostgreSQL's comes from the cluster that Tests/Server/postgres.sh started for the test
// run (a new database in it for each call).
std::string FreshDatabase(const std::string& kind);

// The cluster's folder, for halting and resuming it.
std::string PostgresDir();

}  // namespace zk::server::test
