#include "db/core/OdbcConnectionString.h"

namespace OdbcConnectionString {

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsAsciiLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsAsciiDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

} // namespace

bool IsValidDsn(const CString &dsn)
{
    if (dsn.IsEmpty())
        return false;
    return dsn.FindOneOf("[]{}(),;?*=!@\\") < 0;
}

CString QuoteValue(const CString &value)
{
    const bool needsBraces = value.FindOneOf(";{}") >= 0
        || (!value.IsEmpty() && (IsBlank(value[0]) || IsBlank(value[value.GetLength() - 1])));
    if (!needsBraces)
        return value;
    CString quoted = value;
    quoted.Replace("}", "}}");
    return "{" + quoted + "}";
}

CString Build(const CString &dsn, const CString &user, const CString &password)
{
    return "dsn=" + dsn + ";" + "uid=" + QuoteValue(user) + ";" + "pwd=" + QuoteValue(password) + ";";
}

bool IsPlainIdentifier(const CString &name)
{
    const int length = name.GetLength();
    if (length == 0 || length > 128 || !IsAsciiLetter(name[0]))
        return false;
    for (int i = 1; i < length; ++i) {
        const char ch = name[i];
        if (!IsAsciiLetter(ch) && !IsAsciiDigit(ch) && ch != '_' && ch != '$' && ch != '#')
            return false;
    }
    return true;
}

} // namespace OdbcConnectionString
