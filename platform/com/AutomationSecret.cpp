#include "platform/com/AutomationSecret.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

bool AutomationSecret::Read(const std::string &path, std::string &secret, std::string &errorText)
{
    secret.clear();
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.Get() < 0) {
        errorText = "cannot read the secret file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat status{};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        errorText = "the secret file " + path + " is not a regular file";
        return false;
    }
    if (status.st_uid != ::geteuid()) {
        errorText = "the secret file " + path + " belongs to another user";
        return false;
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        errorText = "the secret file " + path + " can be used by the group or others (chmod 600 it)";
        return false;
    }
    if (status.st_size > static_cast<off_t>(MaximumLength)) {
        errorText = "the secret file " + path + " is too large";
        return false;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t count = ::read(file.Get(), text.data() + filled, text.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    text.resize(filled);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    if (text.size() < MinimumLength) {
        errorText = "the secret in " + path + " is shorter than " + std::to_string(MinimumLength) + " characters";
        return false;
    }
    secret = std::move(text);
    return true;
}

bool AutomationSecret::ReadConfigured(std::string &secret, std::string &errorText)
{
    secret.clear();
    const char *path = std::getenv(FileVariable);
    if (path == nullptr || *path == '\0')
        return true;
    return Read(path, secret, errorText);
}

bool AutomationSecret::Matches(const std::string &expected, const std::string &offered)
{
    unsigned char difference = expected.size() == offered.size() ? 0 : 1;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ (i < offered.size() ? offered[i] : 0));
    return difference == 0 && !expected.empty();
}
