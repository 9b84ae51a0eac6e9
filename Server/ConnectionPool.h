#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zk::server {

// Database connections opened as needed up to `size`; callers wait for one beyond that. A
// connection that is no longer fit for use (a lost link, a transaction it could not end) is
// closed when it comes back, so the next caller opens a fresh one: a database that went away
// and came back is reached again.
template <class Connection>
class ConnectionPool {
public:
    using Open = std::function<std::unique_ptr<Connection>()>;
    using Reusable = std::function<bool(const Connection&)>;

    ConnectionPool(std::size_t size, Open open, Reusable reusable)
        : size_(size), open_(std::move(open)), reusable_(std::move(reusable)) {}

    // A connection for the lease's lifetime.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        ~Lease() { pool_.GiveBack(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection& operator*() { return *connection_; }
        Connection* operator->() { return connection_.get(); }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
    };

    // Throws what opening a connection throws.
    Lease Take() {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [&] { return !idle_.empty() || opened_ < size_; });
        if (!idle_.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++opened_;
        lock.unlock();
        try {
            return Lease(*this, open_());
        } catch (...) {
            GiveBack(nullptr);
            throw;
        }
    }

private:
    void GiveBack(std::unique_ptr<Connection> connection) {
        std::lock_guard lock(mutex_);
        if (connection && reusable_(*connection)) {
            idle_.push_back(std::move(connection));
        } else {
            --opened_;
        }
        returned_.notify_one();
    }

    std::size_t size_;
    Open open_;
    Reusable reusable_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::size_t opened_ = 0;
};

}  // namespace zk::server
