/*
 * Answers both offset questions with the one stored value, whatever time is asked about, so
 * converting there and back cancels out.
 */
#include "Engine/Core/Calendar/FixedTimeZone.h"

namespace zk {

FixedTimeZone::FixedTimeZone(std::chrono::seconds offset) : offset_(offset) {}

std::chrono::seconds FixedTimeZone::OffsetAtUtc(std::chrono::sys_seconds) const { return offset_; }

std::chrono::seconds FixedTimeZone::OffsetAtLocal(std::chrono::local_seconds) const {
    return offset_;
}

}  // namespace zk
