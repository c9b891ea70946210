/*
 * Makes a uniquely named directory on construction and deletes it with its contents on
 * destruction, ignoring deletion errors.
 */
#include "tests/support/TestFiles.h"

#include <unistd.h>

namespace parlor::testing {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "parlor-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace parlor::testing
