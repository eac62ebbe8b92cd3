#include "platform/afx/CFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

CFile::~CFile()
{
    Close();
}

bool CFile::Open(const char *path, unsigned flags)
{
    Close();
    if (!path) {
        m_error = EINVAL;
        return false;
    }
    int oflags = O_CLOEXEC;
    if (flags & modeReadWrite)
        oflags |= O_RDWR;
    else if (flags & modeWrite)
        oflags |= O_WRONLY;
    else
        oflags |= O_RDONLY;
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        if (!(flags & modeNoTruncate))
            oflags |= O_TRUNC;
    }
    if (flags & modeAppend)
        oflags |= O_APPEND;
    do {
        m_fd = ::open(path, oflags, 0666);
    } while (m_fd < 0 && errno == EINTR);
    m_error = m_fd < 0 ? errno : 0;
    return m_fd >= 0;
}

bool CFile::Write(const void *data, unsigned count)
{
    if (m_fd < 0) {
        m_error = EBADF;
        return false;
    }
    const char *p = static_cast<const char *>(data);
    std::size_t left = count;
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void CFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool CFile::ReadAllText(const char *path, CString &text)
{
    CFile file;
    if (!file.Open(path, modeRead))
        return false;
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.m_fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    text = CString(std::move(content));
    return true;
}
