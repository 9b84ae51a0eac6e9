#pragma once

#include <libpq-fe.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

// A pool of connections, opened as needed up to `size`; callers wait for one beyond that. A
// database that went away and came back is reached again by new connections.
class PgPool {
public:
    PgPool(std::string uri, std::size_t size) : uri_(std::move(uri)), size_(size) {}

    class Lease {
    public:
        Lease(PgPool& pool, std::unique_ptr<PgConnection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() { pool_.GiveBack(std::move(connection_)); }
        PgConnection& operator*() { return *connection_; }

    private:
        PgPool& pool_;
        std::unique_ptr<PgConnection> connection_;
    };

    Lease Take();

private:
    void GiveBack(std::unique_ptr<PgConnection> connection);

    std::string uri_;
    std::size_t size_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
    std::size_t open_ = 0;
};

}  // namespace zk::server
