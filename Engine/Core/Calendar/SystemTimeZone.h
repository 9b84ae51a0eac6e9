#pragma once

#include "Engine/Core/Calendar/TimeZone.h"

namespace zk {

// The device's zone as the C library sees it, honouring TZ (read again at every call).
class SystemTimeZone : public TimeZone {
public:
    std::chrono::seconds OffsetAtUtc(std::chrono::sys_seconds utc) const override;
    std::chrono::seconds OffsetAtLocal(std::chrono::local_seconds local) const override;
};

}  // namespace zk
