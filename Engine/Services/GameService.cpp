/*
 * Posts an Offline result to the main queue as the default rename; an empty callback posts
 * nothing.
 */
#include "Engine/Services/GameService.h"

#include "Engine/Services/ServiceQueue.h"

namespace zk {

void GameService::Rename(const std::string&, RenameDone done) {
    if (done) ServiceQueue::Main().Post([done] { done({RenameOutcome::Result::Offline, ""}); });
}

}  // namespace zk
