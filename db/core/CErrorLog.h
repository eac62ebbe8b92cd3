#pragma once

#include "platform/afx/CString.h"

// The database error log: a text file in the current directory to which each failure adds
// one entry: the local date and time, the log name (" LoadSkills: ") and the message.
//
// The file is opened for each entry (created when missing) and the entry is added with a
// single append, so that several processes sharing the directory never overwrite each
// other's entries. An entry that cannot be written is dropped without notice.
class CErrorLog
{
public:
    explicit CErrorLog(CString fileName = "errlog.txt");

    // Adds "<local date and time><logName><message>", followed by a line feed when asked.
    void Write(const char *logName, const CString &message, bool lineFeed = false) const;

    const CString &FileName() const { return m_fileName; }
    // The errno of the last entry that could not be written, 0 after a written one.
    int LastError() const { return m_lastError; }

private:
    CString m_fileName;
    mutable int m_lastError = 0;
};
