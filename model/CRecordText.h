#pragma once

// Reader of the record text that the ERP functions return: the values of one
// record in a fixed order, separated by the byte 0x01 (and, for most records,
// also 0x02). Every separator ends exactly one field, so an empty value keeps
// its place (two separators in a row are one empty field, a separator at the
// very start is an empty first field). A record that ends early leaves the
// remaining fields empty, 0 or without a date.
//
// Numbers are decimal text, flags are 1 (yes) and 2 (no, stored as 0), dates
// are time values where 0 means that no date is set.
//
// Usage in a parser:
//     CRecordText record(text);
//     m_ccfg = record.NextText();
//     m_osta = record.NextLong();
//     m_blyn = record.NextFlag();
//     m_pstm = record.NextDate();

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <string>

class CRecordText
{
public:
    static constexpr char FieldSeparator = '\x01';
    static constexpr char AlternateSeparator = '\x02';

    enum class Separators { FieldAndAlternate, FieldOnly };

    explicit CRecordText(const CString &text, Separators separators = Separators::FieldAndAlternate);

    // True when every field has been read.
    bool AtEnd() const;
    // False once a number field held a number that is no decimal text or that
    // no double holds (DecimalTextToDouble); such a field reads as 0. A record
    // with such a field is not one to store.
    bool IsReadable() const { return m_readable; }

    CString NextText();            // as it stands; empty past the end
    int NextInt();                 // StringToInt
    long NextLong();               // StringToLong
    double NextDouble();           // DecimalTextToDouble (see IsReadable)
    unsigned char NextFlag();      // StringToInt, low byte, 2 stored as 0
    COleDateTime NextDate();       // StringToLong + TimeToOleDateTime (0: invalid date)
    void SkipField();

private:
    bool IsSeparator(char c) const;

    std::string m_text;
    std::size_t m_position = 0;
    bool m_atEnd = false;
    bool m_readable = true;
    Separators m_separators;
};
