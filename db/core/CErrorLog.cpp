#include "db/core/CErrorLog.h"

#include "platform/afx/COleDateTime.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

CErrorLog::CErrorLog(CString fileName)
    : m_fileName(std::move(fileName))
{
}

void CErrorLog::Write(const char *logName, const CString &message, bool lineFeed) const
{
    CString entry = COleDateTime::GetCurrentTime().Format();
    entry += logName;
    entry += message;
    if (lineFeed)
        entry += '\n';

    const int file = ::open(m_fileName, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) {
        m_lastError = errno;
        return;
    }
    const ssize_t written = ::write(file, entry.GetString(), static_cast<size_t>(entry.GetLength()));
    m_lastError = written == entry.GetLength() ? 0 : errno;
    ::close(file);
}
