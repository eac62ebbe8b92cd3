#pragma once

#include "platform/afx/CString.h"

// Building the ODBC connection string of the login, and the checks on the values that the
// login puts into connection strings and session statements.
namespace OdbcConnectionString {

// True when the data source name holds none of the characters that ODBC forbids in data
// source names ("[]{}(),;?*=!@\") and is not empty.
bool IsValidDsn(const CString &dsn);

// A value as it may stand after "key=": plain values unchanged; a value holding ";", "{",
// "}" or a blank at either end goes between braces with every "}" doubled.
CString QuoteValue(const CString &value);

// "dsn=" dsn ";uid=" user ";pwd=" password ";" with user and password quoted as needed.
CString Build(const CString &dsn, const CString &user, const CString &password);

// True for a plain (unquoted) SQL identifier: a letter, then letters, digits, "_", "$"
// or "#", at most 128 characters. Only such names go into a schema switch.
bool IsPlainIdentifier(const CString &name);

} // namespace OdbcConnectionString
