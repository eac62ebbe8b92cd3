#pragma once

// Splits the call text that the ERP returns into its tokens: the function
// part first, then every argument in order.
//
// Outside double quotes, blanks are skipped (also inside a token) and "(",
// ")" and "," end the current token, which is handed on even when empty.
// Inside double quotes every character counts, and two double quotes stand
// for one. Characters after the last separator are dropped; a text that ends
// inside quotes sets the error flag. Tokens have no length limit.

#include "platform/afx/CString.h"

class CErpCallTokenizer
{
public:
    virtual ~CErpCallTokenizer() = default;

    virtual void Clear() = 0;
    virtual void AddToken(const CString &token) = 0;
    virtual void OnParseEnd(int error) = 0;

    // Returns the error flag (0 or 1).
    int Parse(const CString &text);
    int HasError() const { return m_error; }

private:
    int m_error = 0;
};
