#pragma once
// Floating-point numbers as text that reads back to the same bits, written alike by every build:
// the shortest decimal that reads back as the value, in fixed or scientific form, whichever is
// shorter (fixed on a tie) — the text std::to_chars writes without a format. Not every standard
// library has floating-point to_chars/from_chars (libc++ 13, the web build's, has neither), so
// the game's saved texts go through these instead.

#include <string>
#include <string_view>

namespace mt::platform {

// Appends the shortest text of `value` ("nan", "inf", "-0" and "1e-05" as to_chars writes them).
void AppendShortest(std::string& out, float value);
void AppendShortest(std::string& out, double value);

// Reads the whole of `text` as a number, as std::from_chars does: no leading space or '+', no
// hexadecimal, nothing after the number, and a value outside the type's range is refused.
// `out` is left alone when false.
bool ParseFloating(std::string_view text, float& out);
bool ParseFloating(std::string_view text, double& out);

}  // namespace mt::platform
