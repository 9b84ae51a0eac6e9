#include "Server/BoardRows.h"

#include <algorithm>

namespace zk::server {

std::vector<BoardRow> CentredRows(std::vector<BoardRow> before, const std::vector<BoardRow>& after,
                                  int limit) {
    const std::size_t wanted = static_cast<std::size_t>(limit);
    std::size_t take = std::min(before.size(), wanted / 2);
    if (after.size() < wanted - take) take = std::min(before.size(), wanted - after.size());
    before.resize(take);
    std::vector<BoardRow> rows(before.rbegin(), before.rend());
    const std::size_t rest = std::min(after.size(), wanted - rows.size());
    rows.insert(rows.end(), after.begin(), after.begin() + static_cast<std::ptrdiff_t>(rest));
    return rows;
}

}  // namespace zk::server
