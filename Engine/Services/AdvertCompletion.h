#pragma once

#include <string_view>

namespace zk {

// How a shown advert ended. Only Completed earns a reward.
enum class AdvertCompletion { Skipped, Completed, Undetermined };

// The member's name as spelled in the enumeration, e.g. "Completed".
std::string_view AdvertCompletionName(AdvertCompletion completion);

}  // namespace zk
