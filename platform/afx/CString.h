#pragma once

#include "platform/afx/FormatArg.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// Text value of the class library: UTF-8 bytes in a std::string. Lengths, indexes and
// positions count bytes. Every byte passes through unchanged (record text uses 0x01 and
// 0x02 as separators); the only byte that cannot be held through a const char* is 0.
//
// Format and AppendFormat take printf-style patterns but capture the arguments with
// their types (detail::FormatArg): a conversion that does not match its argument, a
// missing argument or an extra one never leads to undefined behaviour. Numbers are always
// formatted as in the "C" locale ("%.2f" of 1.5 is "1.50" whatever the process locale).
class CString
{
public:
    CString() = default;
    CString(const char *text);
    CString(const char *text, int length);
    CString(const std::string &text) : m_text(text) {}
    CString(std::string &&text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    explicit CString(char ch, int repeat = 1);

    CString &operator=(const char *text);
    CString &operator=(const std::string &text);
    CString &operator=(char ch);

    // Access.
    operator const char *() const { return m_text.c_str(); }
    const char *GetString() const { return m_text.c_str(); }
    const std::string &Str() const { return m_text; }
    std::string &Str() { return m_text; }
    std::string_view View() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // Byte at index; an index outside the text gives 0.
    char GetAt(int index) const;
    template<std::integral I>
    char operator[](I index) const
    {
        return GetAt(static_cast<int>(index));
    }
    // Sets the byte at index; an index outside the text is ignored.
    void SetAt(int index, char ch);

    // Concatenation.
    CString &operator+=(const CString &other);
    CString &operator+=(const char *text);
    CString &operator+=(char ch);
    CString &operator+=(const std::string &text);
    friend CString operator+(const CString &a, const CString &b);
    friend CString operator+(const CString &a, const char *b);
    friend CString operator+(const char *a, const CString &b);
    friend CString operator+(const CString &a, char b);
    friend CString operator+(char a, const CString &b);

    // Comparison (byte-wise).
    int Compare(const char *text) const;
    int CompareNoCase(const char *text) const; // ASCII letters fold; other bytes compare as is
    friend bool operator==(const CString &a, const CString &b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString &a, const char *b);
    friend std::strong_ordering operator<=>(const CString &a, const CString &b);
    friend std::strong_ordering operator<=>(const CString &a, const char *b);

    // Parts. Counts and start positions are clamped to the text.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Search: byte position or -1.
    int Find(char ch, int start = 0) const;
    int Find(const char *sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char *chars) const;

    // Trimming: without argument blanks (space, tab, CR, LF, VT, FF); otherwise the given bytes.
    CString &Trim();
    CString &Trim(char ch);
    CString &Trim(const char *chars);
    CString &TrimLeft();
    CString &TrimLeft(char ch);
    CString &TrimLeft(const char *chars);
    CString &TrimRight();
    CString &TrimRight(char ch);
    CString &TrimRight(const char *chars);

    // ASCII case change; bytes >= 0x80 (UTF-8 sequences) are left alone.
    CString &MakeUpper();
    CString &MakeLower();

    // Editing. Replace and Remove return the number of replacements/removals.
    int Replace(char oldCh, char newCh);
    int Replace(const char *oldText, const char *newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char *text);
    int Delete(int index, int count = 1);

    // printf-style formatting (see class comment). Supported conversions:
    // d i u o x X c s f F e E g G a A p %, flags "-+ #0", width and precision
    // (also "*"), length modifiers (h hh l ll L q j z t I64) are accepted and ignored.
    // The string itself may be one of the arguments.
    template<typename... Args>
    void Format(const char *pattern, const Args &...args)
    {
        const detail::FormatArg list[] = {detail::FormatArg(args)..., detail::FormatArg(0)};
        m_text = FormatArgs(pattern, list, sizeof...(Args));
    }
    template<typename... Args>
    void AppendFormat(const char *pattern, const Args &...args)
    {
        const detail::FormatArg list[] = {detail::FormatArg(args)..., detail::FormatArg(0)};
        m_text += FormatArgs(pattern, list, sizeof...(Args));
    }
    // Convenience: a new string formatted like Format.
    template<typename... Args>
    static CString Formatted(const char *pattern, const Args &...args)
    {
        CString result;
        result.Format(pattern, args...);
        return result;
    }

private:
    // Formats into a new string: a text argument may view this string's own bytes.
    static std::string FormatArgs(const char *pattern, const detail::FormatArg *args, std::size_t count);

    std::string m_text;
};

// Writes all bytes (also in test failure messages).
std::ostream &operator<<(std::ostream &out, const CString &text);

template<>
struct std::hash<CString>
{
    std::size_t operator()(const CString &s) const noexcept { return std::hash<std::string>()(s.Str()); }
};
