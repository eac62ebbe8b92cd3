#include "ui/LanguageResources.h"

#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace {

// Locale identifiers by language and country.
const std::map<std::string, int> kLocaleIds = {
    {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105},
    {"nl_NL", 1043}, {"nl_BE", 2067},
    {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de_LU", 4103}, {"de_LI", 5127},
    {"fr_FR", 1036}, {"fr_BE", 2060}, {"fr_CA", 3084}, {"fr_CH", 4108}, {"fr_LU", 5132}, {"fr_MC", 6156},
    {"es_ES", 3082}, {"es_MX", 2058}, {"es_GT", 4106}, {"es_CR", 5130}, {"es_PA", 6154},
    {"es_DO", 7178}, {"es_VE", 8202}, {"es_CO", 9226}, {"es_PE", 10250}, {"es_AR", 11274},
    {"es_EC", 12298}, {"es_CL", 13322}, {"es_UY", 14346}, {"es_PY", 15370}, {"es_BO", 16394},
    {"es_SV", 17418}, {"es_HN", 18442}, {"es_NI", 19466}, {"es_PR", 20490}, {"es_US", 21514},
    {"it_IT", 1040}, {"it_CH", 2064},
    {"da_DK", 1030},
    {"nb_NO", 1044}, {"no_NO", 1044}, {"nn_NO", 2068},
    {"sv_SE", 1053}, {"sv_FI", 2077},
    {"fi_FI", 1035},
    {"ja_JP", 1041},
    {"ko_KR", 1042},
    {"zh_TW", 1028}, {"zh_HK", 3076}, {"zh_MO", 5124}, {"zh_CN", 2052}, {"zh_SG", 4100},
    {"pt_BR", 1046}, {"pt_PT", 2070},
};

// A language without (or with an unknown) country: its main locale.
const std::map<std::string, int> kLanguageIds = {
    {"en", 1033}, {"nl", 1043}, {"de", 1031}, {"fr", 1036}, {"es", 3082}, {"it", 1040},
    {"da", 1030}, {"nb", 1044}, {"no", 1044}, {"nn", 2068}, {"sv", 1053}, {"fi", 1035},
    {"ja", 1041}, {"ko", 1042}, {"zh", 2052}, {"pt", 2070},
};

struct LanguageCodeEntry
{
    const char *code;
    std::vector<int> localeIds;
};

std::vector<LanguageCodeEntry> LanguageCodes()
{
    std::vector<int> spanish;
    for (int k = 0; k <= 19; ++k)
        spanish.push_back(1034 + 1024 * k);
    return {
        {"10", {1043, 2067}},
        {"30", {1031, 2055, 3079, 4103, 5127}},
        {"40", {1036, 2060, 4108, 5132}},
        {"50", spanish},
        {"60", {1040, 2064}},
        {"70", {1030}},
        {"80", {1044, 2068}},
        {"90", {1053, 2077}},
        {"f0", {1035}},
        {"j0", {1041}},
        {"k0", {1042, 2066}},
        {"n0", {1028, 3076, 5124}},
        {"o0", {2052, 4100}},
        {"p0", {1046}},
        {"P1", {2070}},
    };
}

std::string EnvironmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The conversions of a printf pattern: for each, its '*' arguments and its conversion
// character, e.g. "%-*.2f and %s" gives "*f" and "s".
std::vector<std::string> PrintfConversions(const std::string &text)
{
    std::vector<std::string> conversions;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        std::string conversion;
        std::size_t j = i + 1;
        while (j < text.size()) {
            const char ch = text[j];
            if (ch == '*') {
                conversion += '*';
            } else if (std::isalpha(static_cast<unsigned char>(ch)) && ch != 'h' && ch != 'l' && ch != 'L'
                       && ch != 'q' && ch != 'j' && ch != 'z' && ch != 't' && ch != 'I') {
                conversion += ch;
                break;
            } else if (!std::isdigit(static_cast<unsigned char>(ch)) && !std::strchr("-+ #.hlLqjztI", ch)) {
                conversion += '?';
                break;
            }
            ++j;
        }
        conversions.push_back(conversion);
        i = j;
    }
    return conversions;
}

} // namespace

int LocaleIdFromName(const std::string &localeName)
{
    std::string name = localeName;
    if (const std::size_t cut = name.find_first_of(".@"); cut != std::string::npos)
        name.resize(cut);
    std::replace(name.begin(), name.end(), '-', '_');
    if (name.empty() || name == "C" || name == "POSIX")
        return 1033;
    if (const auto it = kLocaleIds.find(name); it != kLocaleIds.end())
        return it->second;
    const std::string language = name.substr(0, name.find('_'));
    if (const auto it = kLanguageIds.find(language); it != kLanguageIds.end())
        return it->second;
    return 0;
}

std::string CurrentLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = EnvironmentValue(variable);
        if (!value.empty())
            return value;
    }
    return "C";
}

int GetThreadLocaleId()
{
    return LocaleIdFromName(CurrentLocaleName());
}

CString GetLanguageCode(int localeId)
{
    for (const LanguageCodeEntry &entry : LanguageCodes()) {
        for (const int id : entry.localeIds) {
            if (id == localeId)
                return entry.code;
        }
    }
    return "20";
}

CString GetLangFolderPath(const CString &fileName, const CString &folderName)
{
    std::error_code error;
    CString directory(std::filesystem::current_path(error).string());
    directory.Trim(' ');
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    // A current directory that cannot be read (it was removed) must not turn the path
    // into one under the file-system root; relative to the lost directory nothing is found.
    if (directory.IsEmpty())
        return folderName + separator + fileName;
    return directory + separator + folderName + separator + fileName;
}

CString GetLanguageFilePath(const CString &prefix, const CString &extension)
{
    CString fileName;
    fileName.Format("%sLMT%s.%s", prefix, GetLanguageCode(GetThreadLocaleId()), extension);
    const CString path = GetLangFolderPath(fileName, "lang");
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.Str()), error))
        return CString();
    return path;
}

CString GetResourceDllPath()
{
    return GetLanguageFilePath("res", "rcc");
}

CString GetHelpFilePath()
{
    const CString path = GetLanguageFilePath("hlp", "chm");
    if (!path.IsEmpty())
        return path;
    return GetLangFolderPath("hlpPD22.chm", "lang");
}

bool SamePrintfConversions(const CString &a, const CString &b)
{
    return PrintfConversions(a.Str()) == PrintfConversions(b.Str());
}

bool LoadLanguageResources()
{
    const CString path = GetResourceDllPath();
    if (path.IsEmpty())
        return false;
    const QString bundle = ToQString(path);
    const QString root = QStringLiteral("/plandora-language");
    if (!QResource::registerResource(bundle, root))
        return false;

    QFile file(QStringLiteral(":") + root + QStringLiteral("/strings.json"));
    QJsonObject table;
    if (file.open(QIODevice::ReadOnly))
        table = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QResource::unregisterResource(bundle, root);
    if (table.isEmpty())
        return false;

    std::map<int, CString> strings;
    for (auto it = table.begin(); it != table.end(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        if (!ok || !it.value().isString())
            continue;
        const CString translated = ToCString(it.value().toString());
        CString builtIn;
        CResources::Instance().FindBuiltInString(id, builtIn);
        if (SamePrintfConversions(builtIn, translated))
            strings[id] = translated;
    }
    CResources::Instance().SetLanguageStrings(std::move(strings));
    return true;
}
