/*
 * Wraps SQLite's C API so that failure codes become StorageUnavailable exceptions and handles are
 * freed by destructors. A connection compiles each SQL string once, keeps the statement in its map
 * and hands out references to it; callers then chain Bind calls, Step through the rows and read
 * columns. Statements point back to their connection to report errors, so the connection must
 * outlive them and stay at one address.
 */
#include "Server/Sqlite.h"

#include "Server/Storage.h"

namespace zk::server {

SqliteConnection::SqliteConnection(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    const int code =
        sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle. Its message is copied before the close
        // frees it, and the close happens here because a throwing constructor never reaches the
        // destructor.
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        throw StorageUnavailable(path + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 5000);
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses to close a connection that has unfinalized statements, so they go
    // first.
    statements_.clear();
    sqlite3_close(db_);
}

void SqliteConnection::Fail(int code) const {
    throw StorageUnavailable(std::string("sqlite: ") + sqlite3_errstr(code) + ": " +
                             sqlite3_errmsg(db_));
}

void SqliteConnection::Execute(const char* sql) { Prepare(sql).Run(); }

void SqliteConnection::ExecuteScript(const char* sql) {
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(code);
}

void SqliteConnection::Commit() {
    ResetAll();
    Execute("COMMIT");
}

SqliteStatement& SqliteConnection::Prepare(const char* sql) {
    // The map compares pointers, not characters: pass string literals, since a reused buffer
    // holding new text would find the old statement.
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        const int code =
            sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) Fail(code);
        found = statements_.emplace(sql, SqliteStatement(*this, statement)).first;
    }
    // Preparing the same literal again ends any loop still stepping through it.
    found->second.Reset();
    return found->second;
}

void SqliteConnection::ResetAll() {
    for (auto& [sql, statement] : statements_) statement.Reset();
}

bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : connection_(other.connection_), statement_(other.statement_) {
    // The moved-from statement then finalizes null, which does nothing.
    other.statement_ = nullptr;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(statement_, index, value);
    if (code != SQLITE_OK) connection_->Fail(code);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    const int code = sqlite3_bind_text64(statement_, index, text.data(), text.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
    if (code != SQLITE_OK) connection_->Fail(code);
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    const int code =
        sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    if (code != SQLITE_OK) connection_->Fail(code);
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The reset ends the failed statement but keeps its error message for Fail to read.
    sqlite3_reset(statement_);
    connection_->Fail(code);
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the old bindings; cleared parameters read as NULL.
    sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
    // Reading as a blob with its byte count keeps embedded zero bytes; NULL and empty values both
    // give an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes,
                               static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace zk::server
