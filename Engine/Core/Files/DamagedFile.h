#pragma once

#include <filesystem>

namespace zk {

// Moves a file that could not be read out of the way, so that nothing overwrites it and the
// player's data stays recoverable: it becomes "<file>.damaged-<UTC time>", with "-N" added when
// that name is taken. Returns the new name; throws std::filesystem::filesystem_error when the
// file cannot be moved.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& file);

}  // namespace zk
