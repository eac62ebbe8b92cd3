#pragma once

// The tokens of one returned call text; token 0 is the function part, so
// argument n is token n + 1.

#include "erp/CErpCallTokenizer.h"

#include <vector>

class CErpArgumentList : public CErpCallTokenizer
{
public:
    explicit CErpArgumentList(const CString &text);

    void Clear() override;
    void AddToken(const CString &token) override;
    void OnParseEnd(int error) override;

    // Null when the index is outside the tokens.
    const CString *GetToken(int index) const;
    const CString *GetArgument(int index) const { return GetToken(index + 1); }
    int GetTokenCount() const { return static_cast<int>(m_tokens.size()); }
    int GetParseResult() const { return m_parseResult; }

private:
    std::vector<CString> m_tokens;
    int m_parseResult = 0;
};
