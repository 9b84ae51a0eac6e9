#pragma once

#include <string>

#include "Server/Postgres.h"
#include "Server/Storage.h"

namespace zk::server {

// The back end for more than one machine: PostgreSQL through a pool of libpq connections. Each
// call is one transaction, committed before it returns (PostgreSQL groups the commits of
// concurrent transactions itself). Nothing is kept in the process, so any number of servers can
// share one database; a player's reports are serialised by a lock on the player's row.
class PostgresStorage : public Storage {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr std::size_t kConnections = 32;

    // Migrates the schema; throws StorageUnavailable when the database cannot be reached or is
    // newer than this server.
    explicit PostgresStorage(std::string uri);

    bool LocalReads() const override { return false; }
    std::string_view Kind() const override { return "postgresql"; }
    void CreatePlayer(const PlayerRecord& player, std::int64_t now) override;
    std::optional<PlayerRecord> Player(const std::string& id) override;
    bool RenamePlayer(const std::string& id, const std::string& name) override;
    bool DeletePlayer(const std::string& id) override;
    void CreateSession(const std::string& tokenDigest, const std::string& player,
                       std::int64_t expires) override;
    std::optional<std::string> SessionPlayer(const std::string& tokenDigest,
                                             std::int64_t now) override;
    Standings Report(const ScoreReport& report) override;
    BoardPage Rows(const BoardQuery& query) override;
    std::vector<BoardSummary> Summaries(const std::vector<std::string>& boards,
                                        const std::string& player, std::int64_t now) override;

private:
    // `work` inside BEGIN … COMMIT on a pooled connection, rolled back if it throws.
    template <class Work>
    auto Transaction(Work work);
    void Migrate();

    PgPool pool_;
};

}  // namespace zk::server
