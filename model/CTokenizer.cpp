#include "model/CTokenizer.h"

CTokenizer &CTokenizer::SetSource(const char *text)
{
    SetSourceText(text);
    return *this;
}

CTokenizer &CTokenizer::SetSource(CString text)
{
    // Record text may hold any byte but 0; copy by length, not up to the first 0.
    m_source = text.Str();
    m_sourceStart = 0;
    return *this;
}

CTokenizer &CTokenizer::SetDelimiters(const char *delimiters)
{
    SetDelimiterText(delimiters);
    return *this;
}

CTokenizer &CTokenizer::AddDelimiter(char delimiter)
{
    if (delimiter != '\0')
        m_delimiters.push_back(delimiter);
    return *this;
}

bool CTokenizer::IsEmpty() const
{
    return m_sourceStart >= m_source.size();
}

std::optional<CString> CTokenizer::NextToken()
{
    if (IsEmpty())
        return std::nullopt;
    while (!IsEmpty() && IsDelimiter())
        DropFirstChar();
    if (IsEmpty())
        return std::nullopt;
    std::string token;
    while (!IsEmpty() && !IsDelimiter()) {
        AppendFirstChar(token);
        DropFirstChar();
    }
    return CString(std::move(token));
}

void CTokenizer::SetSourceText(const char *text)
{
    m_source = text ? text : "";
    m_sourceStart = 0;
}

void CTokenizer::SetDelimiterText(const char *text)
{
    m_delimiters = text ? text : "";
}

bool CTokenizer::IsDelimiter() const
{
    if (m_delimiters.empty() || IsEmpty())
        return false;
    return m_delimiters.find(m_source[m_sourceStart]) != std::string::npos;
}

void CTokenizer::AppendFirstChar(std::string &token) const
{
    if (!IsEmpty())
        token.push_back(m_source[m_sourceStart]);
}

void CTokenizer::DropFirstChar()
{
    if (!IsEmpty())
        ++m_sourceStart;
}
