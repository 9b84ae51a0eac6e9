#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Server/ConnectionPool.h"

namespace zk::server {

// One query's result, in PostgreSQL's text form.
class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result, PQclear) {}

    int Rows() const { return PQntuples(result_.get()); }
    std::string Text(int row, int column) const;
    std::int64_t Int(int row, int column) const;
    bool IsNull(int row, int column) const;
    // Rows a command changed.
    std::int64_t Changed() const;

private:
    std::unique_ptr<PGresult, void (*)(PGresult*)> result_;
};

// One connection. Every statement takes its values as bound parameters (text form); a failure
// of the database throws StorageUnavailable.
class PgConnection {
public:
    explicit PgConnection(const std::string& uri);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Parameters are written ?1, ?2 … as in SQLite.
    PgResult Exec(const char* sql, const std::vector<std::string>& parameters = {});
    // Lost connections are dropped rather than handed out again.
    bool Healthy() const;

private:
    static std::string Numbered(const char* sql);

    PGconn* connection_;
};

using PgPool = ConnectionPool<PgConnection>;

}  // namespace zk::server
