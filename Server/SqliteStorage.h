#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Server/ConnectionPool.h"
#include "Server/Sqlite.h"
#include "Server/Storage.h"

namespace zk::server {

// The embedded back end: one SQLite file in WAL mode with synchronous=FULL, so a commit is on
// the disk before it returns. Writes go to one writer thread, which commits whatever has queued
// up meanwhile in one transaction (group commit) and answers each write only after that commit;
// reads use a pool of connections of their own, which WAL lets run beside the writer.
class SqliteStorage : public Storage {
public:
    static constexpr int kSchemaVersion = 1;

    // Creates the file and its folder when missing and migrates the schema; throws
    // StorageUnavailable when the file cannot be opened or is newer than this server.
    explicit SqliteStorage(std::string path);
    ~SqliteStorage() override;

    bool LocalReads() const override { return true; }
    std::string_view Kind() const override { return "sqlite"; }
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
    // One write waiting for its commit; only its own caller is woken when it is done.
    struct Write {
        std::function<void(SqliteConnection&)> work;
        std::exception_ptr failure;
        std::promise<void> done;
    };

    void Migrate(SqliteConnection& db);
    // Runs `work` in the writer's next transaction and returns once that has committed.
    void RunWrite(std::function<void(SqliteConnection&)> work);
    void WriterLoop();
    void CommitBatch(std::vector<Write*>& batch);
    void CheckpointLoop();
    int CopyLogBesideWriter();
    // A reader connection for the length of `work`, inside one read transaction.
    template <class Work>
    auto Read(Work work);

    std::string path_;
    std::unique_ptr<SqliteConnection> writer_;
    std::mutex writeMutex_;
    std::condition_variable writeQueued_;
    std::deque<Write*> queue_;
    bool stopping_ = false;
    std::thread writerThread_;
    // Held by the writer for each batch, and by the checkpointer to finish a checkpoint.
    std::mutex commitGate_;
    std::unique_ptr<SqliteConnection> checkpointer_;
    std::condition_variable checkpointWake_;
    std::thread checkpointThread_;

    ConnectionPool<SqliteConnection> readers_;
};

}  // namespace zk::server
