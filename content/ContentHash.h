#pragma once
// A fingerprint of the content folder: a match record names the content it was played on, and
// a record made on other content is not replayed on this one (the same inputs would play out
// differently).

#include <string>

namespace mt::content {

// 64-bit FNV-1a over the name, size and bytes of every .json file in `dataDir`, in name order,
// as 16 hexadecimal digits. A folder that cannot be read hashes as what could be read of it.
std::string ContentHash(const std::string& dataDir);

}  // namespace mt::content
