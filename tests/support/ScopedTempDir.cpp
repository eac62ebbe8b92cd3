#include "tests/support/ScopedTempDir.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

ScopedTempDir::ScopedTempDir()
    : m_previous(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "plandora-test-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
    fs::current_path(m_path);
}

ScopedTempDir::~ScopedTempDir()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}
