#include "ui/LanguageResources.h"

#include "platform/ui/CResources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
    EXPECT_EQ(AfxLoadString(59215), CString("Save Order?"));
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
    EXPECT_EQ(AfxLoadString(59215), CString("Auftrag speichern?"));
    EXPECT_EQ(AfxGetAppTitle(), CString("Zef Service Plandora DE "));
    EXPECT_EQ(AfxLoadString(59558).Left(4), CString("Für"));
    // %d where the built-in text has %s: the built-in text stays.
    EXPECT_EQ(AfxLoadString(59557).Left(17), CString("For service order"));
    EXPECT_EQ(AfxLoadString(59219), CString("Order not saved.")) << "not in the bundle";
}

TEST_F(LanguageFilesTest, BundleOfAnotherLanguageIsNotLoaded)
{
    PutBundle(QStringLiteral("resLMT30.rcc"));
    SetLocale("C");
    EXPECT_FALSE(LoadLanguageResources());
    EXPECT_EQ(AfxLoadString(59215), CString("Save Order?"));
}

TEST_F(LanguageFilesTest, UnreadableBundleKeepsTheBuiltInResources)
{
    QDir(m_directory.path()).mkpath(QStringLiteral("lang"));
    QFile junk(LangFile(QStringLiteral("resLMT30.rcc")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a resource bundle");
    junk.close();
    EXPECT_FALSE(LoadLanguageResources());
    EXPECT_EQ(AfxLoadString(59215), CString("Save Order?"));
}

} // namespace
