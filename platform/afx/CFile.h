#pragma once

#include "platform/afx/CString.h"

// Minimal file object: open, write, close, and reading a whole text file. Used by the
// error log, which opens the file for each entry and appends with O_APPEND, so that
// several processes can add entries to one file without overwriting each other.
class CFile
{
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,     // create when missing (truncates unless modeNoTruncate)
        modeNoTruncate = 0x2000, // with modeCreate: keep an existing file's content
        modeAppend = 0x4000,     // every Write goes to the end of the file (O_APPEND)
    };

    CFile() = default;
    ~CFile();
    CFile(const CFile &) = delete;
    CFile &operator=(const CFile &) = delete;

    // Opens the file; false on failure (GetError tells errno). Closes an open file first.
    bool Open(const char *path, unsigned flags);
    // Open for appending, creating the file when missing.
    bool OpenForAppend(const char *path)
    {
        return Open(path, modeWrite | modeCreate | modeNoTruncate | modeAppend);
    }
    bool IsOpen() const { return m_fd >= 0; }
    // Writes all bytes (one write call where the system allows, so appends stay whole).
    bool Write(const void *data, unsigned count);
    bool Write(const CString &text) { return Write(text.GetString(), static_cast<unsigned>(text.GetLength())); }
    void Close();
    int GetError() const { return m_error; }

    // Reads the whole file as bytes into text; false when it cannot be read.
    static bool ReadAllText(const char *path, CString &text);

private:
    int m_fd = -1;
    int m_error = 0;
};
