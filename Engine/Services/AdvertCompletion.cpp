/*
 * Maps each way an advert can end to a fixed string, with "Unknown" for a value outside the
 * enumeration.
 */
#include "Engine/Services/AdvertCompletion.h"

namespace zk {

std::string_view AdvertCompletionName(AdvertCompletion completion) {
    switch (completion) {
        case AdvertCompletion::Skipped:
            return "Skipped";
        case AdvertCompletion::Completed:
            return "Completed";
        case AdvertCompletion::Undetermined:
            return "Undetermined";
    }
    return "Unknown";
}

}  // namespace zk
