/*
 * Reduces a folder's JSON files to one string that changes with their content. ContentHash gathers
 * the paths, sorts them and feeds each file to a running Fnv1a, whose result depends on the order
 * of the adds.
 */
#include "content/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace mt::content {

namespace {

class Fnv1a {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    void add(const std::string& text) {
        add(text.data(), text.size());
        // The zero byte ends each text, so "ab" then "c" hashes differently from "a" then "bc".
        const unsigned char end = 0;
        add(&end, 1);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string ContentHash(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // The error code makes a failed listing end the loop instead of throwing.
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified, so without the sort the same files could give another hash.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    Fnv1a h;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        h.add(file.filename().string());
        h.add(std::to_string(bytes.size()));
        h.add(bytes);
    }
    // Sixteen digits and the closing zero.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h.value()));
    return out;
}

}  // namespace mt::content
