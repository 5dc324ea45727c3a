#pragma once
// Text from a file, made safe to show: a message that quotes a record, a path or a name shows a
// short excerpt with control bytes and bytes that are no UTF-8 written as escapes, so a damaged
// or hostile file can neither flood a terminal nor drive it.

#include <cstddef>
#include <string>
#include <string_view>

namespace mt {

// The excerpts a message quotes are at most this many characters (an escape counts as the
// characters it is written with).
inline constexpr std::size_t kExcerptChars = 60;

// `text` as one printable line: at most `maxChars` characters, then "..." when it is cut; tab,
// newline and carriage return as \t \n \r, other control characters, the marks that turn a
// terminal's writing direction and every byte that is no part of UTF-8 as \xHH (\u{HHHH} for
// a mark).
std::string PrintableExcerpt(std::string_view text, std::size_t maxChars = kExcerptChars);

// True when `text` is valid UTF-8 with no control characters or direction marks: what
// PrintableExcerpt would show unchanged (a name, a version, a hash).
bool IsPlainText(std::string_view text);

}  // namespace mt
