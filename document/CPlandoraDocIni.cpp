#include "document/CPlandoraDoc.h"

#include "model/CTokenizer.h"

#include <filesystem>
#include <fstream>
#include <string>

// lmt.ini: the login values between runs, one "key = value" entry per line. The password
// is never written.

namespace {

std::filesystem::path IniPath(const CString &directory, const CString &fileName)
{
    if (directory.IsEmpty())
        return std::filesystem::path(fileName.Str());
    return std::filesystem::path(directory.Str()) / fileName.Str();
}

// A value never ends with a carriage return: one there would be taken for the line's
// end when the value is written back and read again, so the file would change meaning.
CString WithoutTrailingCarriageReturns(const CString &value)
{
    std::string text = value.Str();
    while (!text.empty() && text.back() == '\r')
        text.pop_back();
    return CString(text);
}

} // namespace

bool CPlandoraDoc::ReadIniFile(const CString &fileName)
{
    std::error_code error;
    // The whole directory: a cut path would write lmt.ini somewhere else.
    m_startDirectory = CString(std::filesystem::current_path(error).string());
    if (fileName.IsEmpty())
        return false;
    std::ifstream file(IniPath(m_startDirectory, fileName), std::ios::binary);
    if (!file)
        return false;

    std::string line;
    while (std::getline(file, line)) {
        // A file written on Windows ends its lines with a carriage return.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        CTokenizer tokens;
        tokens.SetDelimiters(" =").SetSource(line.c_str());
        const auto key = tokens.NextToken();
        if (!key || key->IsEmpty() || key->GetAt(0) == '#')
            continue;
        const auto value = tokens.NextToken();
        const CString text = value ? WithoutTrailingCarriageReturns(*value) : CString();
        if (key->CompareNoCase("login") == 0)
            m_login = text;
        else if (key->CompareNoCase("dsn") == 0)
            m_dataSource = text;
        else if (key->CompareNoCase("database") == 0)
            m_database = text;
        else if (key->CompareNoCase("setting") == 0)
            m_storedSettingCode = text;
        else if (key->CompareNoCase("platform") == 0)
            m_platform = text;
        else if (key->CompareNoCase("dbservername") == 0)
            m_serverName = text;
    }
    return true;
}

bool CPlandoraDoc::WriteIniFile(const CString &fileName)
{
    if (fileName.IsEmpty())
        return false;
    // Written into the start directory whatever the current directory is now.
    std::ofstream file(IniPath(m_startDirectory, fileName), std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << "# login\n"
         << "login = " << m_login.Str() << "\n"
         << "\n"
         << "# dsn\n"
         << "dsn = " << m_dataSource.Str() << "\n"
         << "\n"
         << "# database \n"
         << "database = " << m_database.Str() << "\n"
         << "# setting\n"
         << "setting = " << m_storedSettingCode.Str() << "\n"
         << "# platform\n"
         << "platform = " << m_platform.Str() << "\n"
         << "dbservername = " << m_serverName.Str() << "\n";
    file.close();
    return !file.fail();
}
