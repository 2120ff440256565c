/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with its
 * contents at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace varuk {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "varuk-test-XXXXXX") {
    // mkdtemp puts the real name into path itself, in place of the six X's.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace varuk
