#include "DocTestSupport.h"

#include "platform/ui/WindowConstants.h"

#include <fstream>
#include <random>
#include <sstream>

bool ScriptedStartupUi::GetChildStartValues(ChildStartValues &values)
{
    if (child)
        values = childValues;
    return child;
}

int ScriptedStartupUi::RunLoginDialog(DocumentLoginValues &values, int attempt)
{
    loginShown.push_back(values);
    attemptsShown.push_back(attempt);
    if (logins.empty())
        return IDCANCEL;
    const LoginAnswer answer = logins.front();
    logins.pop_front();
    if (answer.button == IDOK)
        values = answer.values;
    return answer.button;
}

int ScriptedStartupUi::RunSettingsCodeDialog(CPlandoraDoc &document)
{
    ++settingsShown;
    settingsPreselected = document.m_settings.seco;
    if (settingsButton == IDOK)
        document.m_settings.seco = settingsCode;
    return settingsButton;
}

int ScriptedStartupUi::RunConfigurationFileDialog(const CString &filter, CString &path)
{
    fileFilters.push_back(filter);
    if (fileButton == IDOK)
        path = filePath;
    return fileButton;
}

ScopedTempDir::ScopedTempDir()
{
    static std::mt19937 random(std::random_device{}());
    m_previous = std::filesystem::current_path();
    m_path = std::filesystem::temp_directory_path() / ("pldoc-test-" + std::to_string(random()));
    std::filesystem::create_directories(m_path);
    std::filesystem::current_path(m_path);
}

ScopedTempDir::~ScopedTempDir()
{
    std::error_code error;
    std::filesystem::current_path(m_previous, error);
    std::filesystem::remove_all(m_path, error);
}

std::string ReadWholeFile(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void DocWorldTest::SetUp()
{
    m_dir = std::make_unique<ScopedTempDir>();
    ASSERT_TRUE(SetUpWorld(GetParam()));
    m_boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(m_boxes);

    m_configPath = WriteConfiguration("erp.vxc", "Vorn.Application");
    CUserSettings settings;
    settings.seco = "DEMO";
    settings.vxpa = m_configPath;
    StoreSettings(settings);

    ScriptedStartupUi::LoginAnswer login;
    login.values = GoodLogin();
    m_ui.logins.push_back(login);
    m_ui.settingsCode = "DEMO";
}

void DocWorldTest::TearDown()
{
    CMessageBoxService::Install(nullptr);
    TearDownWorld();
    m_database.reset();
    m_dir.reset();
}

DocumentLoginValues DocWorldTest::GoodLogin() const
{
    const std::string connection = m_database->ConnectionString();
    DocumentLoginValues values;
    values.login = ConnectionValue(connection, "uid").c_str();
    values.password = ConnectionValue(connection, "pwd").c_str();
    values.dataSource = m_database->Dsn().c_str();
    values.platform = "1";
    values.serverName = "dbhost";
    return values;
}

CString DocWorldTest::WriteConfiguration(const std::string &name, const std::string &progId) const
{
    const std::filesystem::path path = m_dir->Path() / name;
    std::ofstream file(path, std::ios::trunc);
    file << "host=erp-host-1\nprogid=" << progId << "\n";
    return CString(path.string());
}

void DocWorldTest::StoreSettings(const CUserSettings &settings)
{
    auto document = ConnectedDocument();
    document->m_dataAccess.Delete(settings.seco);
    ASSERT_TRUE(document->m_dataAccess.Insert(settings));
}

std::unique_ptr<CPlandoraDoc> DocWorldTest::ConnectedDocument()
{
    auto document = std::make_unique<CPlandoraDoc>(CPlandoraDoc::NoStartup{});
    const DocumentLoginValues login = GoodLogin();
    EXPECT_EQ(1, document->m_dataAccess.OpenCommunication(CUserSettings(), login.login, login.password,
                                                          login.dataSource, "", "1"));
    document->m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    EXPECT_EQ(1, document->m_dataAccess.ChangeSettingsForDatabase(""));
    return document;
}

std::vector<CString> DocWorldTest::MessageTexts() const
{
    std::vector<CString> texts;
    for (const auto &shown : m_boxes->Requests())
        texts.push_back(shown.request.text);
    return texts;
}
