#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace varuk {

/// A figure of this process's status in MB, such as "VmRSS" (resident now) or "VmHWM" (its peak); 0 where
/// there is none.
inline double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

}  // namespace varuk
