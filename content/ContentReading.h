/*
 * Turns parsed JSON into checked C++ values and stops with a ContentError at the first one that
 * does not fit. ParseFile parses the text, wraps the top-level object in an Entry and passes it to
 * a reader, which descends with Sub and fetches fields through the typed getters. Getters with a
 * fallback use it only when the key is absent; a present value of the wrong kind still fails. An
 * Entry refers to the parsed document without owning it, so it is usable only while the reader
 * runs.
 */
#pragma once
// What every content file's reader is built from: an entry that knows where it sits in its file,
// so every complaint names the file and the entry, and the checks several files share. Only the
// readers in content/ include it.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "content/ContentError.h"
#include "content/ContentTypes.h"
#include "content/JsonText.h"

namespace mt::content::reading {

using Json = nlohmann::json;

inline std::string Plain(const char* what) {
    return PlainJsonMessage(what);
}

// Stream formatting drops trailing zeros, so messages show 5 or 2.5 where std::to_string would
// give 5.000000.
inline std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A value together with where it sits in its file, so that every complaint says so.
class Entry {
public:
    Entry(const Json& value, std::string file, std::string name)
        : value_(value), file_(std::move(file)), name_(std::move(name)) {
        // The members are set by now, so Fail can already name the entry. The lookups by key below
        // rely on the value being an object.
        if (!value_.is_object()) Fail("must be a JSON object");
    }

    // The same file, another entry inside it.
    Entry Sub(const Json& value, std::string name) const {
        return Entry(value, file_, std::move(name));
    }

    [[noreturn]] void Fail(const std::string& problem) const { FailAt(name_, problem); }

    // For a problem that belongs to an entry of the same file other than the one being read.
    [[noreturn]] void FailAt(const std::string& name, const std::string& problem) const {
        // The top-level entry has an empty name, and its messages then go straight from the file
        // to the problem.
        throw ContentError(name.empty() ? file_ + ": " + problem
                                        : file_ + ": " + name + ": " + problem);
    }

    // A key written with the value null counts as present, so the getters with a fallback refuse
    // it instead of using the fallback.
    bool Has(const char* key) const { return value_.contains(key); }

    // Uses find because operator[] on a const object is undefined for a missing key. The reference
    // points into the parsed document.
    const Json& Field(const char* key) const {
        auto it = value_.find(key);
        if (it == value_.end()) Fail(std::string("missing field '") + key + "'");
        return *it;
    }

    int Int(const char* key) const { return AsInt(Field(key), key); }
    int IntOr(const char* key, int fallback) const { return Has(key) ? Int(key) : fallback; }
    // A whole number in [lo, hi].
    int IntIn(const char* key, int lo, int hi) const { return InRange(Int(key), key, lo, hi); }
    // The fallback is returned as given, without being held to lo and hi.
    int IntInOr(const char* key, int lo, int hi, int fallback) const {
        return Has(key) ? IntIn(key, lo, hi) : fallback;
    }
    int InRange(int v, const std::string& what, int lo, int hi) const {
        if (v < lo || v > hi)
            Fail("field '" + what + "' is " + std::to_string(v) + ", outside " +
                 std::to_string(lo) + "-" + std::to_string(hi));
        return v;
    }

    float Float(const char* key) const { return AsFloat(Field(key), key); }
    float FloatOr(const char* key, float fallback) const {
        return Has(key) ? Float(key) : fallback;
    }

    std::string String(const char* key) const {
        const Json& v = Field(key);
        if (!v.is_string()) Fail(std::string("field '") + key + "' must be a string");
        return v.get<std::string>();
    }
    std::string StringOr(const char* key, const std::string& fallback) const {
        return Has(key) ? String(key) : fallback;
    }
    std::string NonEmptyString(const char* key) const {
        std::string s = String(key);
        if (s.empty()) Fail(std::string("field '") + key + "' is empty");
        return s;
    }

    bool Bool(const char* key) const {
        const Json& v = Field(key);
        if (!v.is_boolean()) Fail(std::string("field '") + key + "' must be true or false");
        return v.get<bool>();
    }
    bool BoolOr(const char* key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }

    const Json& Array(const char* key) const {
        const Json& v = Field(key);
        if (!v.is_array()) Fail(std::string("field '") + key + "' must be a list");
        return v;
    }

    WorldPoint Point(const char* key) const { return AsPoint(Field(key), key); }

    WorldPoint AsPoint(const Json& v, const std::string& what) const {
        // The order matters: v[0] and v[1] are touched only once the value is known to be a list
        // of two.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Fail("'" + what + "' must be a point [x, y]");
        }
        return {AsFloat(v[0], what), AsFloat(v[1], what)};
    }

    ColourHint Colour(const char* key) const {
        std::string text = String(key);
        // Gives the digit's value, or -1 for a character that is not a hexadecimal digit; the loop
        // below relies on the -1.
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        bool ok = text.size() == 7 && text[0] == '#';
        // Starts only if the length is exactly 7, so text[i] stays inside the string, and ends at
        // the first bad digit.
        for (std::size_t i = 1; ok && i < 7; ++i) ok = hex(text[i]) >= 0;
        if (!ok)
            Fail(std::string("field '") + key + "' must be a colour \"#rrggbb\", not \"" + text +
                 "\"");
        // Joins two digits into one channel, so "#c9a46a" gives 12*16+9 = 201, 10*16+4 = 164 and
        // 6*16+10 = 106. Called only after the check above, so hex cannot return -1 here.
        auto byte = [&](std::size_t at) {
            return static_cast<std::uint8_t>(hex(text[at]) * 16 + hex(text[at + 1]));
        };
        return {byte(1), byte(3), byte(5)};
    }

    int AsInt(const Json& v, const std::string& what) const {
        // Goes by how the number is written: 3.0 is stored as a floating value and refused,
        // although it is whole.
        if (!v.is_number_integer()) Fail("field '" + what + "' must be a whole number");
        // The library keeps parsed non-negative integers as unsigned, and a huge one read as
        // signed would wrap before the range test. Hence two branches: 3000000000 fails here as
        // too large, and -3000000000 fails below as out of range.
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                Fail("field '" + what + "' is too large");
            }
            return static_cast<int>(u);
        }
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            Fail("field '" + what + "' is out of range");
        }
        return static_cast<int>(i);
    }

    float AsFloat(const Json& v, const std::string& what) const {
        if (!v.is_number()) Fail("field '" + what + "' must be a number");
        double d = v.get<double>();
        // Tested as a double, because converting a value beyond float's range is undefined: 1e39
        // is a finite double but is refused here. Whole numbers are accepted as well.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fail("field '" + what + "' is not a usable number");
        }
        return static_cast<float>(d);
    }

private:
    // A reference, not a copy: the JSON value must outlive the entry, so never build one from a
    // temporary.
    const Json& value_;
    std::string file_;
    std::string name_;
};

// Parses a whole file and hands its top-level object to `body`; anything the JSON library throws
// on the way becomes a ContentError naming the file.
template <typename Result>
Result ParseFile(const std::string& text, const std::string& file,
                 const std::function<Result(const Entry&)>& body) {
    const Json doc = ParseJsonText(text, file);
    try {
        // `doc` ends with this function, so the result must hold copies, not references into it. A
        // ContentError thrown by `body` matches neither handler below and passes through with its
        // own message.
        Entry root(doc, file, "");
        return body(root);
    } catch (const Json::exception& e) {
        throw ContentError(file + ": " + Plain(e.what()));
    } catch (const std::bad_alloc&) {
        throw ContentError(file + ": too large to read");
    }
}

// Refuses a value above the most the game is built for, in words a designer can act on.
inline void AtMost(const Entry& e, const std::string& field, long long value, long long most,
                   const std::string& why) {
    // A value equal to the limit passes. The long long parameters let callers hand in int values
    // without narrowing.
    if (value > most) {
        e.Fail(field + " " + std::to_string(value) + " is above " + std::to_string(most) + ", " +
               why);
    }
}

inline void InWorld(const Entry& e, const std::string& what, WorldPoint p, float most) {
    // Each axis is tested alone, so the allowed area is a square, edges included: with a limit of
    // 100, the point [100, 100] passes.
    if (std::fabs(p.x) > most || std::fabs(p.y) > most) {
        e.Fail(what + " [" + Number(p.x) + ", " + Number(p.y) + "] is more than " + Number(most) +
               " units from the centre");
    }
}

// Without a "look" the defaults stand: no animal name and both colours white. Once it is present,
// all three fields are required.
inline CreatureLook ParseLook(const Entry& owner, const std::string& ownerName) {
    CreatureLook look;
    if (!owner.Has("look")) return look;
    Entry e = owner.Sub(owner.Field("look"), ownerName + " look");
    look.animal = e.NonEmptyString("animal");
    look.bodyColour = e.Colour("bodyColour");
    look.accentColour = e.Colour("accentColour");
    return look;
}

}  // namespace mt::content::reading
