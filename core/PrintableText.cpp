#include "core/PrintableText.h"

#include <cstdint>

namespace mt {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The code point of the well-formed UTF-8 sequence at `at`, and its length; length 0 when the
// byte there starts none (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF,
// a sequence cut short).
std::uint32_t DecodeAt(std::string_view s, std::size_t at, std::size_t& length) {
    length = 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    std::size_t n = 0;
    std::uint32_t cp = 0;
    std::uint32_t least = 0;
    if ((lead & 0xe0) == 0xc0) {
        n = 2;
        cp = lead & 0x1fu;
        least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        n = 3;
        cp = lead & 0x0fu;
        least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        n = 4;
        cp = lead & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const unsigned char c = byte(at + i);
        if ((c & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3fu);
    }
    if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    length = n;
    return cp;
}

bool IsControl(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f);
}

// Marks that reorder what a terminal shows after them.
bool IsDirectionMark(std::uint32_t cp) {
    return (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200e ||
           cp == 0x200f || cp == 0x061c;
}

void AppendByteEscape(std::string& out, unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
}

}  // namespace

std::string PrintableExcerpt(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t shown = 0;
    std::size_t at = 0;
    std::string piece;
    while (at < text.size()) {
        std::size_t length = 0;
        const std::uint32_t cp = DecodeAt(text, at, length);
        piece.clear();
        if (length == 0) {
            AppendByteEscape(piece, static_cast<unsigned char>(text[at]));
            length = 1;
        } else if (cp == '\n') {
            piece = "\\n";
        } else if (cp == '\r') {
            piece = "\\r";
        } else if (cp == '\t') {
            piece = "\\t";
        } else if (IsControl(cp)) {
            // C1 controls are two bytes in UTF-8; the escape names the character.
            AppendByteEscape(piece, static_cast<unsigned char>(cp));
        } else if (IsDirectionMark(cp)) {
            piece = "\\u{";
            for (int shift = 12; shift >= 0; shift -= 4) piece += kHex[(cp >> shift) & 0xf];
            piece += '}';
        } else {
            piece.assign(text.substr(at, length));
        }
        // An escape takes as many places on the line as it has characters.
        const std::size_t places = piece.size() > length || length == 1 ? piece.size() : 1;
        if (shown + places > maxChars) {
            out += "...";
            break;
        }
        out += piece;
        shown += places;
        at += length;
    }
    return out;
}

bool IsPlainText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        const std::uint32_t cp = DecodeAt(text, at, length);
        if (length == 0 || IsControl(cp) || IsDirectionMark(cp)) return false;
        at += length;
    }
    return true;
}

}  // namespace mt
