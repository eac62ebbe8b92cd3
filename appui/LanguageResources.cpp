#include "appui/LanguageResources.h"

#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QtGlobal>

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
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

// A language bundle is a binary Qt resource file: "qres", format version, then the
// offsets of the tree, the data and the names (and, from version 3, flags), all 32-bit
// big-endian. Qt's reader trusts every offset and size in it; so the whole file is read,
// checked and only then handed to Qt from memory.
constexpr qint64 MaxBundleSize = 8 * 1024 * 1024;
// The largest string table taken from a bundle, before or after decompression.
constexpr quint32 MaxStringTableSize = 8 * 1024 * 1024;

constexpr quint16 NodeCompressed = 0x01;
constexpr quint16 NodeDirectory = 0x02;
constexpr quint16 NodeCompressedZstd = 0x04;

class BundleChecker
{
public:
    explicit BundleChecker(const QByteArray &bundle) : m_bundle(bundle) {}

    // Empty when the bundle can be given to Qt, otherwise why not.
    QString Check()
    {
        if (m_bundle.size() < 20 || !m_bundle.startsWith("qres"))
            return QStringLiteral("not a resource bundle");
        const quint32 version = Read32(4);
        if (version < 1 || version > 3)
            return QStringLiteral("unknown format version %1").arg(version);
        const qint64 headerSize = version >= 3 ? 24 : 20;
        if (m_bundle.size() < headerSize)
            return QStringLiteral("header cut short");
        m_tree = Read32(8);
        m_data = Read32(12);
        m_names = Read32(16);
        for (const quint32 offset : {m_tree, m_data, m_names}) {
            if (offset < headerSize || offset >= m_bundle.size())
                return QStringLiteral("section offset %1 outside the file").arg(offset);
        }
        if (version >= 3 && (Read32(20) & ~quint32(NodeCompressed | NodeCompressedZstd)) != 0)
            return QStringLiteral("unknown flags");
        m_nodeSize = version >= 2 ? 22 : 14;
        return CheckTree();
    }

private:
    bool Inside(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_bundle.size() && length <= m_bundle.size() - offset;
    }
    quint32 Read32(qint64 offset) const
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_bundle.constData()) + offset;
        return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
    }
    quint16 Read16(qint64 offset) const
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_bundle.constData()) + offset;
        return static_cast<quint16>((bytes[0] << 8) | bytes[1]);
    }

    // Every node once, from the root down: a directory's children come after it and
    // belong to no other directory, so the walk ends and reads each node at most once.
    QString CheckTree()
    {
        const qint64 nodeCount = (m_bundle.size() - m_tree) / m_nodeSize;
        std::vector<bool> seen(static_cast<std::size_t>(nodeCount), false);
        std::vector<qint64> pending = {0};
        if (nodeCount == 0)
            return QStringLiteral("no tree");
        seen[0] = true;
        while (!pending.empty()) {
            const qint64 node = pending.back();
            pending.pop_back();
            const qint64 at = m_tree + node * m_nodeSize;
            if (const QString fault = CheckName(Read32(at)); !fault.isEmpty())
                return fault;
            const quint16 flags = Read16(at + 4);
            if (flags & ~(NodeCompressed | NodeDirectory | NodeCompressedZstd))
                return QStringLiteral("unknown node flags");
            if (node == 0 && !(flags & NodeDirectory))
                return QStringLiteral("the root is not a folder");
            if (!(flags & NodeDirectory)) {
                if (const QString fault = CheckData(flags, Read32(at + 10)); !fault.isEmpty())
                    return fault;
                continue;
            }
            if (flags != NodeDirectory)
                return QStringLiteral("a compressed folder");
            const qint64 childCount = Read32(at + 6);
            const qint64 firstChild = Read32(at + 10);
            if (childCount > nodeCount || firstChild <= node || firstChild > nodeCount - childCount)
                return QStringLiteral("folder entries outside the tree");
            for (qint64 child = firstChild; child < firstChild + childCount; ++child) {
                if (seen[static_cast<std::size_t>(child)])
                    return QStringLiteral("an entry in two folders");
                seen[static_cast<std::size_t>(child)] = true;
                pending.push_back(child);
            }
        }
        return QString();
    }

    QString CheckName(quint32 offset) const
    {
        const qint64 at = qint64(m_names) + offset;
        if (!Inside(at, 6) || !Inside(at + 6, qint64(Read16(at)) * 2))
            return QStringLiteral("a name outside the file");
        return QString();
    }

    QString CheckData(quint16 flags, quint32 offset) const
    {
        const qint64 at = qint64(m_data) + offset;
        if (!Inside(at, 4))
            return QStringLiteral("a file entry outside the file");
        const quint32 size = Read32(at);
        if (!Inside(at + 4, size))
            return QStringLiteral("a file size of %1 bytes past the end").arg(size);
        if ((flags & NodeCompressed) && (flags & NodeCompressedZstd))
            return QStringLiteral("two compressions on one entry");
        if (flags & NodeCompressed)
            return CheckZlib(at + 4, size);
        return QString();
    }

    // Qt's own reader grows its buffer for as long as the stream yields data, whatever
    // size the entry announces; so the stream is inflated here first, into a small
    // buffer, to prove that it gives exactly the announced size and no more than the cap.
    QString CheckZlib(qint64 at, quint32 size) const
    {
        if (size < 4)
            return QStringLiteral("a compressed entry without its size");
        const quint32 announced = Read32(at);
        if (announced > MaxStringTableSize)
            return QStringLiteral("a compressed entry of %1 bytes").arg(announced);
        z_stream stream{};
        if (inflateInit(&stream) != Z_OK)
            return QStringLiteral("no decompressor");
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_bundle.constData() + at + 4));
        stream.avail_in = size - 4;
        unsigned char buffer[16384];
        quint64 produced = 0;
        int result = Z_OK;
        while (result == Z_OK && produced <= announced) {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            result = inflate(&stream, Z_NO_FLUSH);
            produced += sizeof buffer - stream.avail_out;
            if (result == Z_BUF_ERROR && stream.avail_in == 0)
                break;
        }
        inflateEnd(&stream);
        if (result != Z_STREAM_END || produced != announced)
            return QStringLiteral("a compressed entry that does not give its announced size");
        return QString();
    }

    const QByteArray &m_bundle;
    quint32 m_tree = 0;
    quint32 m_data = 0;
    quint32 m_names = 0;
    qint64 m_nodeSize = 22;
};

// The bundle's bytes when the file is a sound resource bundle; otherwise nothing, with
// one log line that names the file and the fault.
std::optional<QByteArray> ReadCheckedBundle(const QString &path)
{
    QFile file(path);
    QString fault;
    QByteArray bundle;
    if (!file.open(QIODevice::ReadOnly))
        fault = file.errorString();
    else if (file.size() > MaxBundleSize)
        fault = QStringLiteral("larger than %1 bytes").arg(MaxBundleSize);
    else {
        bundle = file.read(MaxBundleSize + 1);
        fault = bundle.size() > MaxBundleSize ? QStringLiteral("larger than %1 bytes").arg(MaxBundleSize)
                                              : BundleChecker(bundle).Check();
    }
    if (fault.isEmpty())
        return bundle;
    qWarning("Language bundle %s refused, the built-in texts stay: %s", qUtf8Printable(path), qUtf8Printable(fault));
    return std::nullopt;
}

// The string table of a checked bundle; an empty object when it has none that can be read.
QJsonObject ReadStringTable(const QByteArray &bundle, const QString &path)
{
    const QString root = QStringLiteral("/plandora-language");
    const auto *data = reinterpret_cast<const uchar *>(bundle.constData());
    if (!QResource::registerResource(data, root)) {
        qWarning("Language bundle %s refused, the built-in texts stay: not accepted as a resource", qUtf8Printable(path));
        return QJsonObject();
    }
    const QString name = QStringLiteral(":") + root + QStringLiteral("/strings.json");
    QJsonObject table;
    const QResource resource(name);
    if (resource.isValid() && resource.uncompressedSize() >= 0 && resource.uncompressedSize() <= MaxStringTableSize) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            table = QJsonDocument::fromJson(file.readAll()).object();
    } else if (resource.isValid()) {
        qWarning("Language bundle %s refused, the built-in texts stay: string table too large", qUtf8Printable(path));
    }
    QResource::unregisterResource(data, root);
    return table;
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
    const QString bundlePath = ToQString(path);
    const std::optional<QByteArray> bundle = ReadCheckedBundle(bundlePath);
    if (!bundle)
        return false;
    const QJsonObject table = ReadStringTable(*bundle, bundlePath);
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
