#include "Tests/Server/TestDatabase.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "Tests/Server/ServerProcess.h"

namespace zk::server::test {

std::string PostgresDir() {
    const char* dir = std::getenv("ZELVIK_TEST_POSTGRES_DIR");
    if (!dir) throw std::runtime_error("ZELVIK_TEST_POSTGRES_DIR is not set (run through ctest)");
    return dir;
}

std::string FreshDatabase(const std::string& kind) {
    if (kind == "sqlite")
        return "sqlite:" + (ServerProcess::TempDir("db") / "zelvik.sqlite").string();
    std::ifstream file(PostgresDir() + "/url");
    std::string url;
    if (!std::getline(file, url)) throw std::runtime_error("no PostgreSQL: " + PostgresDir());
    static std::atomic<int> counter{0};
    const std::string name = "test_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    PGconn* connection = PQconnectdb(url.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("PostgreSQL: " + message);
    }
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    const bool created = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!created) throw std::runtime_error("CREATE DATABASE: " + message);
    return url.substr(0, url.rfind('/') + 1) + name;
}

}  // namespace zk::server::test
