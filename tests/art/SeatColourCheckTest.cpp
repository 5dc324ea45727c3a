// The seat colours seen with the three common colour-vision deficiencies: the colours are
// simulated (Machado, Oliveira and Fernandes 2009, full severity, on linear light) and must stay
// apart from each other, and each seat's symbol must stand out of its disc by its ink edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/Art.h"

namespace mt {
namespace {

using Linear = std::array<double, 3>;
using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    Matrix m;
};

constexpr std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
}};

double ToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Linear Seen(const std::array<int, 3>& rgb, const Matrix& m) {
    const Linear l = {ToLinear(rgb[0]), ToLinear(rgb[1]), ToLinear(rgb[2])};
    Linear out{};
    for (int i = 0; i < 3; ++i) {
        double v = 0;
        for (int j = 0; j < 3; ++j) v += m[std::size_t(i)][std::size_t(j)] * l[std::size_t(j)];
        out[std::size_t(i)] = std::clamp(v, 0.0, 1.0);
    }
    return out;
}

double Luminance(const Linear& l) {
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

// CIE L*a*b* of linear sRGB (D65).
std::array<double, 3> Lab(const Linear& l) {
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
    const double y = Luminance(l);
    const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const Linear& a, const Linear& b) {
    const auto la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// The contrast ratio of two lights, as the web's accessibility guidelines count it.
double Contrast(const Linear& a, const Linear& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Two seats' colours stay this far apart (CIE76): plainly two colours side by side.
constexpr double kLeastDifference = 20.0;
// The symbol's ink edge against its disc, and the white symbol against the edge.
constexpr double kLeastEdgeContrast = 3.0;
constexpr double kLeastSymbolContrast = 7.0;
// The symbols' ink (platform/PaintKit.h) and face.
constexpr std::array<int, 3> kInk = {58, 36, 30};
constexpr std::array<int, 3> kWhite = {255, 255, 255};

TEST(SeatColourCheckTest, SeatColoursStayApartUnderEachColourVision) {
    for (const Vision& v : kVisions) {
        for (std::size_t a = 0; a < art::kSeatColours.size(); ++a) {
            for (std::size_t b = a + 1; b < art::kSeatColours.size(); ++b) {
                const double d =
                    Difference(Seen(art::kSeatColours[a], v.m), Seen(art::kSeatColours[b], v.m));
                EXPECT_GE(d, kLeastDifference) << v.name << ": seats " << a << " and " << b;
            }
        }
    }
}

TEST(SeatColourCheckTest, EachSymbolStandsOutOfItsDiscUnderEachColourVision) {
    for (const Vision& v : kVisions) {
        const Linear ink = Seen(kInk, v.m);
        EXPECT_GE(Contrast(Seen(kWhite, v.m), ink), kLeastSymbolContrast) << v.name;
        for (std::size_t s = 0; s < art::kSeatColours.size(); ++s) {
            EXPECT_GE(Contrast(Seen(art::kSeatColours[s], v.m), ink), kLeastEdgeContrast)
                << v.name << ": seat " << s;
        }
    }
}

// The check itself tells colours apart that it should and flags a pair that collapses: the
// game's old green beside its red is too close for a person with deuteranopia.
TEST(SeatColourCheckTest, TheCheckFlagsAPairThatCollapses) {
    const Matrix& deutan = kVisions[2].m;
    EXPECT_LT(Difference(Seen({235, 85, 75}, deutan), Seen({95, 190, 90}, deutan)),
              kLeastDifference);
    EXPECT_GE(Difference(Seen({235, 85, 75}, kVisions[0].m), Seen({95, 190, 90}, kVisions[0].m)),
              kLeastDifference);
}

}  // namespace
}  // namespace mt
