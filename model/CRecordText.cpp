#include "model/CRecordText.h"

#include "model/ValueConversions.h"

CRecordText::CRecordText(const CString &text, Separators separators)
    : m_text(text.Str())
    , m_atEnd(m_text.empty())
    , m_separators(separators)
{
}

bool CRecordText::AtEnd() const
{
    return m_atEnd;
}

bool CRecordText::IsSeparator(char c) const
{
    if (c == FieldSeparator)
        return true;
    return c == AlternateSeparator && m_separators == Separators::FieldAndAlternate;
}

CString CRecordText::NextText()
{
    if (m_atEnd)
        return CString();
    std::size_t end = m_position;
    while (end < m_text.size() && !IsSeparator(m_text[end]))
        ++end;
    CString field(m_text.substr(m_position, end - m_position));
    if (end >= m_text.size())
        m_atEnd = true;
    else
        m_position = end + 1; // a separator ends exactly one field
    return field;
}

int CRecordText::NextInt()
{
    return StringToInt(NextText());
}

long CRecordText::NextLong()
{
    return StringToLong(NextText());
}

double CRecordText::NextDouble()
{
    const std::optional<double> value = DecimalTextToDouble(NextText());
    if (!value)
        m_readable = false;
    return value.value_or(0.0);
}

unsigned char CRecordText::NextFlag()
{
    const auto flag = static_cast<unsigned char>(StringToInt(NextText()) & 0xFF);
    return flag == 2 ? 0 : flag;
}

COleDateTime CRecordText::NextDate()
{
    return TimeToOleDateTime(StringToLong(NextText()));
}

void CRecordText::SkipField()
{
    NextText();
}
