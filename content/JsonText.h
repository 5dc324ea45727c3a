#pragma once
// The one way a content file's text becomes JSON. Whatever the JSON library throws while parsing
// (a syntax error, a number no double holds such as 1e400, running out of memory) comes out as
// a ContentError that names the file.

#include <nlohmann/json.hpp>
#include <string>

namespace mt::content {

nlohmann::json ParseJsonText(const std::string& text, const std::string& fileName);

// The JSON library's message without the exception id it starts with, which means nothing to
// whoever edits the data.
std::string PlainJsonMessage(const char* what);

}  // namespace mt::content
