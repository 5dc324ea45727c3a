#pragma once
// Fills a text's "{name}" marks with their values: how a shown text with parts that change
// ("Next: {map}") is put together, whatever language it is in.

#include <string>
#include <utility>
#include <vector>

namespace mt {

using TextValues = std::vector<std::pair<std::string, std::string>>;

// `text` with each "{name}" of `values` replaced by its value; other braces are left as they are.
std::string FillIn(std::string text, const TextValues& values);

}  // namespace mt
