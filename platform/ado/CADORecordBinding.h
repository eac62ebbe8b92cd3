#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

#include <string_view>
#include <vector>

// Status of one bound column after a row has been read.
enum class BindStatus { Ok, Null, Truncated, CantConvert };

// Type of the buffer a column is bound to: CString, int, double, unsigned char (0 or 0xFF),
// COleDateTime.
enum class BindType { Text, Int, Double, Flag, Date };

// One bound column: where its value goes and where its status goes. The Set functions
// convert a column value to the entry's type, store it in the buffer and set the status;
// a value that cannot be converted leaves the type's empty value (empty text, 0, a null
// date) with status CantConvert. Empty text is a value (status Ok), not NULL.
struct BindingEntry
{
    int ordinal = 0;           // 1-based column position in the result
    BindType type = BindType::Text;
    int maxChars = 0;          // Text: at most this many UTF-8 characters (0: no limit)
    void *buffer = nullptr;    // CString*, int*, double*, unsigned char* or COleDateTime*
    BindStatus *status = nullptr;

    // NULL: the empty value and status Null.
    void SetNull() const;
    // A text column value (UTF-8). Text: kept up to maxChars characters, status Truncated
    // only when there were more, never cut inside a UTF-8 sequence. Int/Double: decimal
    // text (blanks around allowed). Flag: a number, non-zero gives 0xFF. Date:
    // "YYYY-MM-DD[ HH:MM:SS[.fff]]" or "YYYY-MM-DDTHH:MM:SS".
    void SetText(std::string_view utf8) const;
    // An integer column value. Int: outside the int range gives CantConvert. Double: the
    // value. Flag: 0 or 0xFF. Text: decimal text. Date: CantConvert.
    void SetInt(long long value) const;
    // A floating-point column value. Int: rounded to the nearest integer (halves to even),
    // CantConvert when not finite or outside the int range. Flag: 0 or 0xFF. Text: the
    // shortest decimal text that reads back the same value. Date: CantConvert.
    void SetDouble(double value) const;
    // A date-time column value. Date: the value (a value that is not valid gives a null
    // date and status Null). Text: "YYYY-MM-DD HH:MM:SS". Other types: CantConvert.
    void SetDate(const COleDateTime &value) const;

private:
    void SetStatus(BindStatus value) const;
    void SetEmpty() const;
};

// Base of the row-binding classes. A derived class declares one member per column and a
// BindStatus per column and calls the Bind functions in its constructor, in the order of
// its entry table. The recordset fills it by walking Entries() and calling the entry's Set
// function for each column. Not copyable: the entries point into the object's members.
class CADORecordBinding
{
public:
    virtual ~CADORecordBinding();
    CADORecordBinding(const CADORecordBinding &) = delete;
    CADORecordBinding &operator=(const CADORecordBinding &) = delete;

    const std::vector<BindingEntry> &Entries() const { return m_entries; }
    // Sets every bound value to its empty value with status Null (before reading a row).
    void ClearAll();

protected:
    CADORecordBinding();

    void BindText(int ordinal, CString &value, int maxChars, BindStatus &status);
    void BindInt(int ordinal, int &value, BindStatus &status);
    void BindDouble(int ordinal, double &value, BindStatus &status);
    void BindFlag(int ordinal, unsigned char &value, BindStatus &status);
    void BindDate(int ordinal, COleDateTime &value, BindStatus &status);

private:
    void Add(int ordinal, BindType type, int maxChars, void *buffer, BindStatus &status);

    std::vector<BindingEntry> m_entries;
};
