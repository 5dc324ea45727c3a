#include "platform/FloatText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace mt::platform {

namespace {

float ReadBack(const char* text, float) {
    return std::strtof(text, nullptr);
}
double ReadBack(const char* text, double) {
    return std::strtod(text, nullptr);
}

// The digits of a "%.Ne" text, without its point, and its decimal exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal Split(const char* scientific) {
    Decimal d;
    const char* p = scientific;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    return d;
}

std::string Scientific(const Decimal& d) {
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1) s += '.' + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return s + exp;
}

// The decimal one unit in its last digit above `d`, as many digits long.
Decimal NextUp(Decimal d) {
    int i = int(d.digits.size()) - 1;
    while (i >= 0 && d.digits[std::size_t(i)] == '9') d.digits[std::size_t(i--)] = '0';
    if (i >= 0) {
        ++d.digits[std::size_t(i)];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

template <class T>
bool ReadsBackAs(const Decimal& d, T value) {
    return ReadBack(Scientific(d).c_str(), value) == value;
}

// The fewest digits that read back as `value` (positive and finite): of each length, the
// nearest decimal, or the one above it where the gap below a power of two is the narrower.
template <class T>
Decimal Shortest(T value) {
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    char buf[64];
    for (int digits = 1; digits < kMaxDigits; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, double(value));
        Decimal nearest = Split(buf);
        if (ReadsBackAs(nearest, value)) return nearest;
        if (ReadBack(buf, value) < value) {
            Decimal above = NextUp(nearest);
            if (ReadsBackAs(above, value)) return above;
        }
    }
    std::snprintf(buf, sizeof buf, "%.*e", kMaxDigits - 1, double(value));
    return Split(buf);
}

template <class T>
void Append(std::string& out, T value) {
    if (std::isnan(value)) {
        out += std::signbit(value) ? "-nan" : "nan";
        return;
    }
    if (std::signbit(value)) out += '-';
    value = std::fabs(value);
    if (std::isinf(value)) {
        out += "inf";
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    Decimal d = Shortest(value);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int n = int(d.digits.size());
    const std::string scientific = Scientific(d);
    std::string fixed;
    if (d.exponent >= n - 1) {
        // A whole number is written out exactly, as printf's %f would.
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.0f", double(value));
        fixed = buf;
    } else if (d.exponent >= 0) {
        fixed = d.digits.substr(0, std::size_t(d.exponent) + 1) + '.' +
                d.digits.substr(std::size_t(d.exponent) + 1);
    } else {
        fixed = "0." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
    }
    out += fixed.size() <= scientific.size() ? fixed : scientific;
}

template <class T>
bool Parse(std::string_view text, T& out) {
    if (text.empty() || text.size() > 256) return false;
    // strtod would also skip spaces and take a '+' or a hexadecimal number.
    const char first = text[0];
    if (first == '+' || std::isspace(static_cast<unsigned char>(first))) return false;
    if (text.find_first_of("xX") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    T value;
    if constexpr (std::is_same_v<T, float>) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size()) return false;
    // Out of range is too large or too small to be anything but infinity or zero; a value
    // among the smallest (subnormal) numbers is still read.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    out = value;
    return true;
}

}  // namespace

void AppendShortest(std::string& out, float value) {
    Append(out, value);
}
void AppendShortest(std::string& out, double value) {
    Append(out, value);
}
bool ParseFloating(std::string_view text, float& out) {
    return Parse(text, out);
}
bool ParseFloating(std::string_view text, double& out) {
    return Parse(text, out);
}

}  // namespace mt::platform
