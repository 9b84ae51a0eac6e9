/*
 * Runs SQL through libpq and turns its failures into StorageUnavailable. A connection rewrites the
 * parameter marks, sends the statement and gives the raw result to a PgResult, which frees it.
 * Values stay text until a reader parses them.
 */
#include "Server/Postgres.h"

#include "Server/Storage.h"

namespace zk::server {

std::string PgResult::Text(int row, int column) const {
    return PQgetvalue(result_.get(), row, column);
}

std::int64_t PgResult::Int(int row, int column) const { return std::stoll(Text(row, column)); }

bool PgResult::IsNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

// PQcmdTuples gives an empty string for commands that count no rows, such as BEGIN, and std::stoll
// would throw on it.
std::int64_t PgResult::Changed() const {
    const char* changed = PQcmdTuples(result_.get());
    return *changed ? std::stoll(changed) : 0;
}

PgConnection::PgConnection(const std::string& uri) : connection_(PQconnectdb(uri.c_str())) {
    if (PQstatus(connection_) != CONNECTION_OK) {
        // Copied first, since PQfinish frees the message. The destructor does not run when the
        // constructor throws, so the connection is closed here.
        const std::string message = PQerrorMessage(connection_);
        PQfinish(connection_);
        throw StorageUnavailable("postgresql: " + message);
    }
    // Notices (such as "relation already exists, skipping") are not the log's business.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection() { PQfinish(connection_); }

// A connection left inside an open or failed transaction counts as unhealthy too.
bool PgConnection::Healthy() const {
    return PQstatus(connection_) == CONNECTION_OK &&
           PQtransactionStatus(connection_) == PQTRANS_IDLE;
}

// SQLite's numbered parameters (?1) in PostgreSQL's form ($1), so both back ends share query
// texts. The service's SQL has no other question marks.
std::string PgConnection::Numbered(const char* sql) {
    std::string text(sql);
    // The digits stay as they are: ?12 becomes $12.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '?' && text[i + 1] >= '0' && text[i + 1] <= '9') text[i] = '$';
    }
    return text;
}

PgResult PgConnection::Exec(const char* sql, const std::vector<std::string>& parameters) {
    const std::string numbered = Numbered(sql);
    sql = numbered.c_str();
    // These pointers borrow from the parameters. A text value ends at its first zero byte, so raw
    // bytes must come encoded.
    std::vector<const char*> values;
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    // Without parameters, the simple protocol, which also takes several statements at once.
    PGresult* result = values.empty()
                           ? PQexec(connection_, sql)
                           : PQexecParams(connection_, sql, static_cast<int>(values.size()),
                                          nullptr, values.data(), nullptr, nullptr, 0);
    // libpq reports a null result as a fatal error, so running out of memory also ends in the
    // throw below.
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const std::string message =
            result ? PQresultErrorMessage(result) : PQerrorMessage(connection_);
        PQclear(result);
        throw StorageUnavailable("postgresql: " + message);
    }
    return PgResult(result);
}

}  // namespace zk::server
