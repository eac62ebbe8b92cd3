#pragma once

// Builds the text of one ERP call from a pattern and its arguments.
//
// The pattern is the call written out with "%s" for a text value (the
// quotes stand in the pattern), "%d" for a whole number and "%g" for a
// decimal number; every other character is copied as it stands. Numbers are
// written in the "C" form whatever the process locale; a decimal number in
// the general notation with at most six significant digits (0.1, 12.5).
//
// A text value holding a double quote or the byte 0x01 or 0x02 cannot be
// carried by the call text (the ERP would split the arguments differently),
// so such a call is refused before anything is sent.
//
// Each argument also says whether it is an output argument; the session
// reads only those back and checks that the answer repeats the others.

#include "platform/afx/CString.h"

#include <initializer_list>
#include <vector>

class CErpCallArgument
{
public:
    enum class Kind { Text, Whole, Decimal };

    static CErpCallArgument Text(const CString &value) { return CErpCallArgument(Kind::Text, value, 0, 0, false); }
    static CErpCallArgument Whole(long value) { return CErpCallArgument(Kind::Whole, {}, value, 0, false); }
    static CErpCallArgument Decimal(double value) { return CErpCallArgument(Kind::Decimal, {}, 0, value, false); }
    // A text output: a quoted placeholder of size-1 blanks.
    static CErpCallArgument TextOutput(int size);
    static CErpCallArgument WholeOutput(long value) { return CErpCallArgument(Kind::Whole, {}, value, 0, true); }
    static CErpCallArgument DecimalOutput(double value) { return CErpCallArgument(Kind::Decimal, {}, 0, value, true); }

    Kind GetKind() const { return m_kind; }
    bool IsOutput() const { return m_output; }
    const CString &GetText() const { return m_text; }
    long GetWhole() const { return m_whole; }
    double GetDecimal() const { return m_decimal; }

private:
    CErpCallArgument(Kind kind, CString text, long whole, double decimal, bool output)
        : m_kind(kind), m_text(std::move(text)), m_whole(whole), m_decimal(decimal), m_output(output)
    {
    }

    Kind m_kind;
    CString m_text;
    long m_whole;
    double m_decimal;
    bool m_output;
};

class CErpCallText
{
public:
    // False, with the reason in error, when a text value cannot be carried or
    // the pattern does not match the arguments.
    static bool Build(const char *pattern, std::initializer_list<CErpCallArgument> arguments, CString &callText,
                      CString &error);

    // True when the value holds no double quote, 0x01 or 0x02.
    static bool IsCarriableText(const CString &value);
    // "%g" with precision 6 in the "C" form.
    static CString FormatDecimal(double value);
};
