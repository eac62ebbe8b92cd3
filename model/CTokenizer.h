#pragma once

// Splits a text at any character of a delimiter set. Runs of delimiters count
// as one and empty tokens are never returned, which suits blank-separated text
// such as lmt.ini. Record text from the ERP, where an empty field must keep its
// place, is read with CRecordText instead.

#include "platform/afx/CString.h"

#include <optional>
#include <string>

class CTokenizer
{
public:
    CTokenizer() = default;

    CTokenizer &SetSource(const char *text);
    CTokenizer &SetSource(CString text);
    CTokenizer &SetDelimiters(const char *delimiters);
    // The character 0 is ignored.
    CTokenizer &AddDelimiter(char delimiter);

    bool IsEmpty() const;
    // The next run of non-delimiter characters; none when only delimiters
    // (or nothing) remain.
    std::optional<CString> NextToken();

private:
    void SetSourceText(const char *text);
    void SetDelimiterText(const char *text);
    bool IsDelimiter() const;
    void AppendFirstChar(std::string &token) const;
    void DropFirstChar();

    std::string m_source;
    std::size_t m_sourceStart = 0; // consumed characters at the front of m_source
    std::string m_delimiters;
};
