// Text quoted from a file into a message: short, one line, nothing a terminal would act on, and
// what is already plain shown as it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrintableText.h"

namespace mt {
namespace {

TEST(PrintableText, ControlAndInvalidBytesAreEscapedAndPlainTextKept) {
    struct Case {
        std::string in;
        std::string shown;
        bool plain;
    };
    const std::vector<Case> cases = {
        {"hutan tropis", "hutan tropis", true},
        {"pantai \"biru\" \\ laut", "pantai \"biru\" \\ laut", true},
        {"Mañana – 漢字 🎲", "Mañana – 漢字 🎲", true},
        {"", "", true},
        {std::string("a\0b", 3), "a\\x00b", false},
        {"line\nnext\rtab\t", "line\\nnext\\rtab\\t", false},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07", false},
        {"del\x7f", "del\\x7f", false},
        // C1 controls, though valid UTF-8, are controls too.
        {"\xc2\x9b"
         "31m",
         "\\x9b31m", false},
        // A mark that turns the writing direction of the rest of the line.
        {"abc\xe2\x80\xae"
         "fed",
         "abc\\u{202e}fed", false},
        // Not UTF-8: a stray continuation byte, a lead byte cut short, an overlong slash, an
        // encoded surrogate, beyond U+10FFFF.
        {"\x80", "\\x80", false},
        {"ab\xe6\xbc", "ab\\xe6\\xbc", false},
        {"\xc0\xaf", "\\xc0\\xaf", false},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80", false},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", false},
        {"\xff\xfe", "\\xff\\xfe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintableExcerpt(c.in), c.shown) << c.in;
        EXPECT_EQ(IsPlainText(c.in), c.plain) << c.in;
        EXPECT_TRUE(IsPlainText(PrintableExcerpt(c.in))) << c.in;
    }
}

TEST(PrintableText, AnExcerptIsCutAfterItsCharacters) {
    EXPECT_EQ(PrintableExcerpt(std::string(60, 'w')), std::string(60, 'w'));
    EXPECT_EQ(PrintableExcerpt(std::string(61, 'w')), std::string(60, 'w') + "...");
    EXPECT_EQ(PrintableExcerpt("abcdef", 3), "abc...");
    // Characters, not bytes: a cut never splits one, and an escape counts as the characters it
    // is written with, so bytes that are all escapes still make a short line.
    EXPECT_EQ(PrintableExcerpt("漢字漢字", 2), "漢字...");
    EXPECT_EQ(PrintableExcerpt(std::string("\0\0\0\0", 4), 9), "\\x00\\x00...");
    EXPECT_EQ(PrintableExcerpt("a\nb", 3), "a\\n...");
    EXPECT_EQ(PrintableExcerpt(std::string(1000, '\xff')).size(), kExcerptChars + 3);
    // A 16 MB word becomes a short line.
    const std::string huge = PrintableExcerpt(std::string(16u << 20, 'z'));
    EXPECT_EQ(huge.size(), kExcerptChars + 3);
}

}  // namespace
}  // namespace mt
