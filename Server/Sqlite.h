#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zk::server {

class SqliteStatement;

// One SQLite connection with its prepared statements, kept for reuse. Every failure of SQLite
// throws StorageUnavailable with SQLite's message.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // One statement without parameters or results, such as BEGIN, prepared once.
    void Execute(const char* sql);
    // Several statements at once (a schema), parsed each time.
    void ExecuteScript(const char* sql);
    // Resets every statement first: one still holding a row would keep the transaction's
    // snapshot (and the log's pages) alive after it.
    void Commit();
    // The prepared statement for this text, reset and with its bindings cleared.
    SqliteStatement& Prepare(const char* sql);
    // A transaction is open (after a failed statement SQLite may have rolled it back itself).
    bool InTransaction() const;
    [[noreturn]] void Fail(int code) const;

    sqlite3* handle() const { return db_; }

private:
    void ResetAll();

    sqlite3* db_ = nullptr;
    std::map<const char*, SqliteStatement> statements_;
};

// A prepared statement; parameters are bound by position from 1, columns read from 0.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, sqlite3_stmt* statement)
        : connection_(&connection), statement_(statement) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    ~SqliteStatement();

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, std::string_view bytes);
    // True while there is a row to read.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    SqliteConnection* connection_;
    sqlite3_stmt* statement_;
};

}  // namespace zk::server
