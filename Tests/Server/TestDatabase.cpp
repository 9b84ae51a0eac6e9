/*
 * Makes databases for tests and runs SQL on them without going through the server. The sqlite:
 * prefix of a database string chooses the back end in RunSql and BlobLiteral; a string without it
 * goes to libpq as it is. FreshDatabase builds such strings, and ExecuteSql and QueryNumber hand
 * them to RunSql, which opens and closes a connection for each call.
 */
#include "Tests/Server/TestDatabase.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "Tests/Server/ServerProcess.h"

namespace zk::server::test {

std::string PostgresDir() {
    const char* dir = std::getenv("ZELVIK_TEST_POSTGRES_DIR");
    if (!dir) throw std::runtime_error("ZELVIK_TEST_POSTGRES_DIR is not set (run through ctest)");
    return dir;
}

namespace {

constexpr std::string_view kSqlite = "sqlite:";

// The text of the first column of the last row, or of the command's status.
std::string RunSql(const std::string& database, const std::string& sql) {
    std::string value;
    if (database.starts_with(kSqlite)) {
        sqlite3* db = nullptr;
        sqlite3_open(database.substr(kSqlite.size()).c_str(), &db);
        // The server may hold a lock on the file, so wait up to 10 seconds before failing as busy.
        sqlite3_busy_timeout(db, 10000);
        char* error = nullptr;
        const int code = sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** columns, char**) {
                *static_cast<std::string*>(out) = columns[0] ? columns[0] : "";
                // Zero lets sqlite3_exec go on, so each row overwrites value and the last one
                // stays.
                return 0;
            },
            &value, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        if (code != SQLITE_OK) throw std::runtime_error(sql + ": " + message);
        return value;
    }
    PGconn* connection = PQconnectdb(database.c_str());
    PGresult* result = PQexec(connection, sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_TUPLES_OK && PQntuples(result) > 0)
        value = PQgetvalue(result, PQntuples(result) - 1, 0);
    // The text belongs to the connection, so it is copied before PQfinish frees it.
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        throw std::runtime_error(sql + ": " + message);
    return value;
}

}  // namespace

void ExecuteSql(const std::string& database, const std::string& sql) { RunSql(database, sql); }

// Throws as well when there is no row or the value is null, since stoll rejects the empty text.
long long QueryNumber(const std::string& database, const std::string& sql) {
    return std::stoll(RunSql(database, sql));
}

std::string BlobLiteral(const std::string& database, const std::string& bytes) {
    std::ostringstream hex;
    // Reading the bytes as unsigned char keeps 0xff as ff rather than a sign-extended ffffffff.
    // Bytes 00 ff become X'00ff' for SQLite and '\x00ff'::bytea for PostgreSQL.
    for (unsigned char c : bytes) hex << std::hex << std::setw(2) << std::setfill('0') << int(c);
    if (database.starts_with(kSqlite)) return "X'" + hex.str() + "'";
    return "'\\x" + hex.str() + "'::bytea";
}

std::string FreshDatabase(const std::string& kind) {
    if (kind == "sqlite")
        return "sqlite:" + (ServerProcess::TempDir("db") / "zelvik.sqlite").string();
    std::ifstream file(PostgresDir() + "/url");
    std::string url;
    if (!std::getline(file, url)) throw std::runtime_error("no PostgreSQL: " + PostgresDir());
    static std::atomic<int> counter{0};
    // Test processes share one cluster, so the process id and the counter together keep the names
    // apart.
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
    // Swaps the database name after the last slash: a URL ending in /main comes back ending in
    // /test_4321_0.
    return url.substr(0, url.rfind('/') + 1) + name;
}

}  // namespace zk::server::test
