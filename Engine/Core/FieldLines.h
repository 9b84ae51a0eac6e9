#pragma once

#include <string_view>
#include <vector>

namespace zk {

// Text files made of lines of fields, as level designers and translators write them in any
// editor: a UTF-8 byte-order mark at the start is skipped, lines end at "\n", "\r\n" or a lone
// "\r", and fields are split at every separator, with no quoting, so empty fields count.
class FieldLines {
public:
    // The lines of the text, without their line ends. A break at the very end opens no further
    // line, so an empty text has none.
    static std::vector<std::string_view> Lines(std::string_view text);
    // The fields of one line; an empty line has one empty field.
    static std::vector<std::string_view> Fields(std::string_view line, char separator);
};

}  // namespace zk
