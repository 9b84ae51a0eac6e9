#include "Engine/Core/Calendar/SystemTimeZone.h"

#include <cerrno>
#include <ctime>

namespace zk {

std::chrono::seconds SystemTimeZone::OffsetAtUtc(std::chrono::sys_seconds utc) const {
    const std::time_t time = utc.time_since_epoch().count();
    std::tm local{};
    ::tzset();
    if (::localtime_r(&time, &local) == nullptr) {
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::seconds SystemTimeZone::OffsetAtLocal(std::chrono::local_seconds local) const {
    // The wall time's fields, read as if it were UTC, are what mktime takes as local time.
    const std::time_t wall = local.time_since_epoch().count();
    std::tm fields{};
    if (::gmtime_r(&wall, &fields) == nullptr) {
        return std::chrono::seconds(0);
    }
    fields.tm_isdst = -1;
    ::tzset();
    errno = 0;
    const std::time_t utc = ::mktime(&fields);
    if (utc == -1 && errno != 0) {
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(wall - utc);
}

}  // namespace zk
