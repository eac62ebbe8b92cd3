#include "appui/LanguageResources.h"

#include "platform/ui/CResources.h"
#include "res/Resource.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(LanguageCodeTest, LocaleIdentifiersGiveTheirLanguageCode)
{
    const struct
    {
        int localeId;
        const char *code;
    } cases[] = {
        {1043, "10"}, {2067, "10"},
        {1031, "30"}, {2055, "30"}, {3079, "30"}, {4103, "30"}, {5127, "30"},
        {1036, "40"}, {2060, "40"}, {4108, "40"}, {5132, "40"},
        {3084, "20"}, // French, Canada
        {1034, "50"}, {2058, "50"}, {3082, "50"}, {20490, "50"},
        {21514, "20"}, // past the Spanish range
        {1040, "60"}, {2064, "60"},
        {1030, "70"},
        {1044, "80"}, {2068, "80"},
        {1053, "90"}, {2077, "90"},
        {1035, "f0"},
        {1041, "j0"},
        {1042, "k0"}, {2066, "k0"},
        {1028, "n0"}, {3076, "n0"}, {5124, "n0"},
        {2052, "o0"}, {4100, "o0"},
        {1046, "p0"},
        {2070, "P1"},
        {1033, "20"}, {0, "20"},
        {0x10407, "20"}, // German with another sort order
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetLanguageCode(c.localeId), CString(c.code)) << c.localeId;
}

TEST(LanguageCodeTest, LocaleNamesGiveLocaleIdentifiers)
{
    const struct
    {
        const char *name;
        int localeId;
    } cases[] = {
        {"de_DE.UTF-8", 1031}, {"de_AT", 3079}, {"de", 1031}, {"de_XX.UTF-8", 1031},
        {"fr_CA.UTF-8", 3084}, {"fr_FR@euro", 1036},
        {"es_ES.UTF-8", 3082}, {"es_MX", 2058},
        {"zh_TW.UTF-8", 1028}, {"zh_HK", 3076}, {"zh_MO", 5124}, {"zh_CN.GB18030", 2052}, {"zh_SG", 4100},
        {"nb_NO.UTF-8", 1044}, {"nn_NO", 2068}, {"no_NO", 1044},
        {"pt_BR", 1046}, {"pt_PT", 2070},
        {"C", 1033}, {"POSIX", 1033}, {"C.UTF-8", 1033}, {"en_US.UTF-8", 1033},
        {"ru_RU.UTF-8", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocaleIdFromName(c.name), c.localeId) << c.name;
}

TEST(LanguageCodeTest, PrintfConversionsAreComparedInOrder)
{
    EXPECT_TRUE(SamePrintfConversions("Order %s: %d of %.2f", "Auftrag %s: %d von %5.1f"));
    EXPECT_TRUE(SamePrintfConversions("100%% done", "fertig"));
    EXPECT_FALSE(SamePrintfConversions("%s and %d", "%d and %s"));
    EXPECT_FALSE(SamePrintfConversions("%s", "%s %s"));
    EXPECT_FALSE(SamePrintfConversions("%*d", "%d"));
}

// Runs each test in an empty current directory under a chosen locale.
class LanguageFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_directory.isValid());
        m_previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(m_directory.path().toStdString());
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char *value = std::getenv(name);
            m_previousLocale.push_back({name, value ? value : ""});
        }
        SetLocale("de_DE.UTF-8");
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousDirectory);
        for (const auto &[name, value] : m_previousLocale) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        CResources::Instance().ClearLanguageStrings();
    }

    static void SetLocale(const char *name) { setenv("LC_ALL", name, 1); }
    QString LangFile(const QString &fileName) const { return m_directory.path() + QStringLiteral("/lang/") + fileName; }
    void PutBundle(const QString &fileName)
    {
        QDir(m_directory.path()).mkpath(QStringLiteral("lang"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_LANGUAGE_BUNDLE), LangFile(fileName)));
    }

    QTemporaryDir m_directory;
    std::filesystem::path m_previousDirectory;
    std::vector<std::pair<std::string, std::string>> m_previousLocale;
};

TEST_F(LanguageFilesTest, PathsLieInTheLangFolderOfTheCurrentDirectory)
{
    const std::string expected = std::filesystem::current_path().string() + "/lang/resLMT30.rcc";
    EXPECT_EQ(GetLangFolderPath("resLMT30.rcc", "lang"), CString(expected));

    // A current directory deeper than 300 characters is kept whole.
    const std::filesystem::path deep = std::filesystem::current_path() / std::string(120, 'd') / std::string(120, 'e')
                                       / std::string(120, 'f');
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    ASSERT_GT(deep.string().size(), 300u);
    EXPECT_EQ(GetLangFolderPath("hlpPD22.chm", "lang"), CString(deep.string() + "/lang/hlpPD22.chm"));
}

TEST_F(LanguageFilesTest, LostCurrentDirectoryGivesNoPathUnderTheRoot)
{
    const std::filesystem::path gone = std::filesystem::current_path() / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    EXPECT_EQ(GetLangFolderPath("resLMT30.rcc", "lang"), CString("lang/resLMT30.rcc"));
    EXPECT_TRUE(GetResourceDllPath().IsEmpty());
    EXPECT_EQ(GetHelpFilePath(), CString("lang/hlpPD22.chm"));
}

TEST_F(LanguageFilesTest, WithoutFilesBuiltInResourcesStayAndHelpFallsBack)
{
    EXPECT_TRUE(GetResourceDllPath().IsEmpty());
    EXPECT_FALSE(LoadLanguageResources());
    EXPECT_EQ(AfxLoadString(IDS_SAVE_ORDER), CString("Save Order?"));
    EXPECT_EQ(GetHelpFilePath(), GetLangFolderPath("hlpPD22.chm", "lang"));
}

TEST_F(LanguageFilesTest, HelpFileOfTheLanguageIsUsedWhenItExists)
{
    QDir(m_directory.path()).mkpath(QStringLiteral("lang"));
    QFile help(LangFile(QStringLiteral("hlpLMT30.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    EXPECT_EQ(GetHelpFilePath(), GetLangFolderPath("hlpLMT30.chm", "lang"));
    SetLocale("fr_CA.UTF-8");
    EXPECT_EQ(GetHelpFilePath(), GetLangFolderPath("hlpPD22.chm", "lang")) << "code 20 has no help file";
}

TEST_F(LanguageFilesTest, BundleReplacesStringsWhoseConversionsMatch)
{
    PutBundle(QStringLiteral("resLMT30.rcc"));
    EXPECT_EQ(GetResourceDllPath(), GetLangFolderPath("resLMT30.rcc", "lang"));
    ASSERT_TRUE(LoadLanguageResources());
    EXPECT_EQ(AfxLoadString(IDS_SAVE_ORDER), CString("Auftrag speichern?"));
    EXPECT_EQ(AfxGetAppTitle(), CString("Zef Service Plandora DE "));
    EXPECT_EQ(AfxLoadString(IDS_ACTIVITY_CREW_ADVICE).Left(4), CString("Für"));
    // %d where the built-in text has %s: the built-in text stays.
    EXPECT_EQ(AfxLoadString(IDS_ORDER_CREW_ADVICE).Left(17), CString("For service order"));
    EXPECT_EQ(AfxLoadString(IDS_ORDER_NOT_SAVED), CString("Order not saved.")) << "not in the bundle";
}

TEST_F(LanguageFilesTest, BundleOfAnotherLanguageIsNotLoaded)
{
    PutBundle(QStringLiteral("resLMT30.rcc"));
    SetLocale("C");
    EXPECT_FALSE(LoadLanguageResources());
    EXPECT_EQ(AfxLoadString(IDS_SAVE_ORDER), CString("Save Order?"));
}

TEST_F(LanguageFilesTest, UnreadableBundleKeepsTheBuiltInResources)
{
    QDir(m_directory.path()).mkpath(QStringLiteral("lang"));
    QFile junk(LangFile(QStringLiteral("resLMT30.rcc")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a resource bundle");
    junk.close();
    EXPECT_FALSE(LoadLanguageResources());
    EXPECT_EQ(AfxLoadString(IDS_SAVE_ORDER), CString("Save Order?"));
}

std::vector<std::string> &LoggedLines()
{
    static std::vector<std::string> lines;
    return lines;
}

void RecordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    LoggedLines().push_back(message.toStdString());
}

// The sound test bundle, taken apart so that cases can change one field of it.
class BundleBytes
{
public:
    BundleBytes()
    {
        QFile file(QStringLiteral(TEST_LANGUAGE_BUNDLE));
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
    }
    bool IsSound() const { return m_bytes.startsWith("qres") && Read32(4) == 3; }

    quint32 Read32(qsizetype at) const { return qFromBigEndian<quint32>(m_bytes.constData() + at); }
    void Write32(qsizetype at, quint32 value) { qToBigEndian(value, m_bytes.data() + at); }
    void Write16(qsizetype at, quint16 value) { qToBigEndian(value, m_bytes.data() + at); }

    quint32 Tree() const { return Read32(8); }
    quint32 Data() const { return Read32(12); }
    quint32 Names() const { return Read32(16); }
    // The nodes: the root folder, then strings.json (22 bytes each in version 3).
    qsizetype Root() const { return Tree(); }
    qsizetype Entry() const { return Tree() + 22; }

    // The same bundle with the string table's entry replaced: payload stored as is, under
    // the given node flags (1: zlib).
    void ReplaceEntry(const QByteArray &payload, quint16 flags)
    {
        const QByteArray rest = m_bytes.mid(Names()); // names, then the tree
        QByteArray bytes = m_bytes.left(Data());
        QByteArray size(4, '\0');
        qToBigEndian(static_cast<quint32>(payload.size()), size.data());
        bytes += size + payload;
        const auto names = static_cast<quint32>(bytes.size());
        const quint32 tree = names + (Tree() - Names());
        bytes += rest;
        m_bytes = bytes;
        Write32(8, tree);
        Write32(16, names);
        Write16(Entry() + 4, flags);
    }

    QByteArray m_bytes;
};

const QByteArray &StringTable()
{
    static const QByteArray table = [] {
        QFile file(QStringLiteral(TEST_LANGUAGE_BUNDLE));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        BundleBytes bundle;
        return bytes.mid(bundle.Data() + 4, bundle.Read32(bundle.Data()));
    }();
    return table;
}

class CorruptBundleTest : public LanguageFilesTest
{
protected:
    void SetUp() override
    {
        LanguageFilesTest::SetUp();
        LoggedLines().clear();
        m_previousHandler = qInstallMessageHandler(RecordMessage);
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        LanguageFilesTest::TearDown();
    }
    void WriteBundle(const QByteArray &bytes)
    {
        QDir(m_directory.path()).mkpath(QStringLiteral("lang"));
        QFile file(LangFile(QStringLiteral("resLMT30.rcc")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(CorruptBundleTest, CorruptBundlesLoadNothingAndAreLoggedOnce)
{
    ASSERT_TRUE(BundleBytes().IsSound()) << "the test bundle is not a version 3 resource";
    QByteArray bomb = qCompress(StringTable() + QByteArray(4 * 1024 * 1024, ' '), 9);
    qToBigEndian(static_cast<quint32>(StringTable().size()), bomb.data()); // announces the table alone

    const struct
    {
        const char *name;
        std::function<void(BundleBytes &)> corrupt;
    } cases[] = {
        {"empty", [](BundleBytes &b) { b.m_bytes.clear(); }},
        {"header only", [](BundleBytes &b) { b.m_bytes.truncate(24); }},
        {"cut in the data", [](BundleBytes &b) { b.m_bytes.truncate(b.Data() + 40); }},
        {"cut in the tree", [](BundleBytes &b) { b.m_bytes.chop(1); }},
        {"unknown version", [](BundleBytes &b) { b.Write32(4, 9); }},
        {"tree past the end", [](BundleBytes &b) { b.Write32(8, static_cast<quint32>(b.m_bytes.size() + 100)); }},
        {"names past the end", [](BundleBytes &b) { b.Write32(16, 0xFFFFFFF0u); }},
        {"data inside the header", [](BundleBytes &b) { b.Write32(12, 2); }},
        {"size field past the end", [](BundleBytes &b) { b.Write32(b.Data(), static_cast<quint32>(b.m_bytes.size())); }},
        {"huge size", [](BundleBytes &b) { b.Write32(b.Data(), 0xFFFFFFF0u); }},
        {"entry data past the end", [](BundleBytes &b) { b.Write32(b.Entry() + 10, 0x7FFFFF00u); }},
        {"huge name length", [](BundleBytes &b) { b.Write16(b.Names(), 0xFFFF); }},
        {"name past the end", [](BundleBytes &b) { b.Write32(b.Entry(), 0x00FFFFFFu); }},
        {"huge child count", [](BundleBytes &b) { b.Write32(b.Root() + 6, 0x7FFFFFFFu); }},
        {"folder holding itself", [](BundleBytes &b) { b.Write32(b.Root() + 10, 0); }},
        {"children past the tree", [](BundleBytes &b) { b.Write32(b.Root() + 10, 2); }},
        {"root is a file", [](BundleBytes &b) { b.Write16(b.Root() + 4, 0); }},
        {"unknown node flags", [](BundleBytes &b) { b.Write16(b.Entry() + 4, 0x40); }},
        {"plain text marked compressed", [](BundleBytes &b) { b.Write16(b.Entry() + 4, 1); }},
        {"compressed size beyond the cap", [](BundleBytes &b) {
             QByteArray packed = qCompress(StringTable());
             qToBigEndian(0x7FFFFFF0u, packed.data());
             b.ReplaceEntry(packed, 1);
         }},
        {"stream longer than announced", [&bomb](BundleBytes &b) { b.ReplaceEntry(bomb, 1); }},
        {"stream cut short", [](BundleBytes &b) { b.ReplaceEntry(qCompress(StringTable()).chopped(6), 1); }},
        {"larger than the cap", [](BundleBytes &b) { b.m_bytes += QByteArray(9 * 1024 * 1024, '\0'); }},
    };
    for (const auto &c : cases) {
        BundleBytes bundle;
        c.corrupt(bundle);
        WriteBundle(bundle.m_bytes);
        LoggedLines().clear();
        EXPECT_FALSE(LoadLanguageResources()) << c.name;
        EXPECT_EQ(AfxLoadString(IDS_SAVE_ORDER), CString("Save Order?")) << c.name;
        ASSERT_EQ(LoggedLines().size(), 1u) << c.name;
        EXPECT_NE(LoggedLines().front().find("resLMT30.rcc"), std::string::npos) << c.name << ": " << LoggedLines().front();
    }
}

TEST_F(CorruptBundleTest, CompressedBundleIsRead)
{
    BundleBytes bundle;
    ASSERT_TRUE(bundle.IsSound());
    bundle.ReplaceEntry(qCompress(StringTable(), 9), 1);
    WriteBundle(bundle.m_bytes);
    ASSERT_TRUE(LoadLanguageResources());
    EXPECT_EQ(AfxLoadString(IDS_SAVE_ORDER), CString("Auftrag speichern?"));
    EXPECT_TRUE(LoggedLines().empty());
}

} // namespace
