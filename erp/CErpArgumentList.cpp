#include "erp/CErpArgumentList.h"

CErpArgumentList::CErpArgumentList(const CString &text)
{
    Parse(text);
}

void CErpArgumentList::Clear()
{
    m_tokens.clear();
    m_parseResult = 0;
}

void CErpArgumentList::AddToken(const CString &token)
{
    m_tokens.push_back(token);
}

void CErpArgumentList::OnParseEnd(int error)
{
    m_parseResult = error;
}

const CString *CErpArgumentList::GetToken(int index) const
{
    if (index < 0 || index >= GetTokenCount())
        return nullptr;
    return &m_tokens[static_cast<std::size_t>(index)];
}
