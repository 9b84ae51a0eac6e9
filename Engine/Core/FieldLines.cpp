/*
 * Splits text into views without copying, so the results are valid only as long as the caller's
 * text.
 */
#include "Engine/Core/FieldLines.h"

#include "Engine/Core/Utf8.h"

namespace zk {

std::vector<std::string_view> FieldLines::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (text = Utf8::WithoutByteOrderMark(text); !text.empty();) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // In "a\r\nb" end is 1 and two characters go, leaving "b".
        const bool crlf = text.compare(end, 2, "\r\n") == 0;
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

std::vector<std::string_view> FieldLines::Fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        // After the last separator end is npos, and substr cuts the huge count to the rest.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

}  // namespace zk
