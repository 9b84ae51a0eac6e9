#pragma once

#include <chrono>

namespace zk {

// A time zone's offset from UTC (local = UTC + offset).
class TimeZone {
public:
    virtual ~TimeZone() = default;
    virtual std::chrono::seconds OffsetAtUtc(std::chrono::sys_seconds utc) const = 0;
    // For a wall time that occurs twice or never (daylight-saving changes) either nearby offset
    // may be given.
    virtual std::chrono::seconds OffsetAtLocal(std::chrono::local_seconds local) const = 0;
};

}  // namespace zk
