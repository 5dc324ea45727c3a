// Floating-point text of our own: the same text std::to_chars writes (this build's library has
// it, the web build's has not), read back to the same bits, and read as strictly as from_chars.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/FloatText.h"

using namespace mt::platform;

namespace {

template <class T>
std::string Library(T value) {
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    EXPECT_EQ(ec, std::errc());
    return std::string(buf, end);
}

template <class T>
std::string Ours(T value) {
    std::string s;
    AppendShortest(s, value);
    return s;
}

template <class T>
void ExpectLikeTheLibrary(T value) {
    const std::string ours = Ours(value);
    ASSERT_EQ(ours, Library(value)) << "bits of " << ours;
    if (std::isnan(value)) return;
    T back{};
    ASSERT_TRUE(ParseFloating(ours, back)) << ours;
    // The very bits come back (-0 as -0), not only an equal value.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << ours;
}

template <class T, class Bits>
T FromBits(Bits bits) {
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Values where the choice of form, the rounding or the narrower gap below a power of two show.
template <class T>
std::vector<T> NotableValues() {
    using L = std::numeric_limits<T>;
    std::vector<T> v = {
        T(0),          -T(0),         T(1),           T(-1),          T(0.1),
        T(0.2),        T(0.3),        T(100),         T(1e4),         T(1e5),
        T(123e5),      T(1.5e-5),     T(1e-4),        T(0.001),       T(640),
        T(330.5),      T(1280),       T(720),         T(1e21),        T(1e22),
        T(2e-7),       L::max(),      L::lowest(),    L::min(),       L::denorm_min(),
        L::epsilon(),  L::infinity(), -L::infinity(), L::quiet_NaN(), T(123456789012.0),
        T(9.5),        T(0.5),        T(1.0 / 3.0),   T(2.0 / 3.0),   T(16777216.0),
        T(16777217.0), T(33554432.0)};
    for (int e = -149; e < 128; ++e) v.push_back(std::ldexp(T(1), e));
    // Pointer positions as a screen reports them: whole and fractional logical pixels.
    for (int k = -64; k < 12000; ++k) v.push_back(T(k) / T(8));
    for (int k = 1; k < 2000; ++k) v.push_back(T(k) * T(0.01));
    return v;
}

TEST(FloatTextTest, WritesWhatToCharsWritesAndReadsItBack) {
    for (float f : NotableValues<float>()) ExpectLikeTheLibrary(f);
    for (double d : NotableValues<double>()) ExpectLikeTheLibrary(d);
    // And a spread of every kind of bit pattern, from a fixed seed.
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state;
    };
    for (int i = 0; i < 60000; ++i)
        ExpectLikeTheLibrary(FromBits<float>(std::uint32_t(next() >> 32)));
    for (int i = 0; i < 20000; ++i) ExpectLikeTheLibrary(FromBits<double>(next()));
    // The clock's doubles: sums of frame steps.
    double t = 0.0;
    for (int i = 0; i < 5000; ++i) ExpectLikeTheLibrary(t += 1.0 / 60.0);
}

TEST(FloatTextTest, ReadsOnlyWhatFromCharsReads) {
    struct Case {
        const char* text;
        bool read;
    };
    const Case cases[] = {
        {"1.5", true},    {"-0", true},     {"1e-05", true},   {"640", true},   {".5", true},
        {"inf", true},    {"-inf", true},   {"nan", true},     {"1e-40", true},  // subnormal
        {"", false},      {" 1", false},    {"+1", false},     {"1 ", false},   {"1.5x", false},
        {"0x1p3", false}, {"1e999", false}, {"1e-999", false}, {"-", false},    {"e5", false},
        {"1,5", false},   {"--1", false},
    };
    for (const Case& c : cases) {
        float ours = 7.0f;
        float theirs = 7.0f;
        const std::string_view text = c.text;
        EXPECT_EQ(ParseFloating(text, ours), c.read) << '"' << c.text << '"';
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), theirs);
        const bool libraryRead = ec == std::errc() && end == text.data() + text.size();
        EXPECT_EQ(libraryRead, c.read) << "the library on \"" << c.text << '"';
        if (c.read && !std::isnan(ours)) {
            EXPECT_EQ(ours, theirs) << c.text;
        } else if (!c.read) {
            EXPECT_EQ(ours, 7.0f) << "changed by \"" << c.text << '"';
        }
    }
}

}  // namespace
