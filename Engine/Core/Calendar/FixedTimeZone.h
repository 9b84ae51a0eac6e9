#pragma once

#include "Engine/Core/Calendar/TimeZone.h"

namespace zk {

// A zone with one offset all year round, such as UTC itself.
class FixedTimeZone : public TimeZone {
public:
    explicit FixedTimeZone(std::chrono::seconds offset);
    std::chrono::seconds OffsetAtUtc(std::chrono::sys_seconds utc) const override;
    std::chrono::seconds OffsetAtLocal(std::chrono::local_seconds local) const override;

private:
    std::chrono::seconds offset_;
};

}  // namespace zk
