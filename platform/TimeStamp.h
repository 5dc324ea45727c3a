#pragma once
// The local time as "YYYYMMDD-HHMMSS", for names of files kept aside or exported.

#include <ctime>
#include <string>

namespace mt::platform {

inline std::string LocalTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace mt::platform
