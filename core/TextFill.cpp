/*
 * Replaces marks one name at a time, in the order given.
 */
#include "core/TextFill.h"

namespace mt {

std::string FillIn(std::string text, const TextValues& values) {
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // Searching on behind the inserted value keeps a value containing its own mark from
        // looping forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

}  // namespace mt
