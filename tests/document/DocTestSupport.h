#pragma once

#include "tests/erp/ErpStandInFixture.h"
#include "document/CPlandoraDoc.h"
#include "document/IDocumentStartupUi.h"
#include "platform/ui/CScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The start-up dialogs as a script: each dialog takes its next planned answer and
// records what it was shown.
class ScriptedStartupUi : public IDocumentStartupUi
{
public:
    struct LoginAnswer
    {
        int button = 1; // IDOK
        DocumentLoginValues values;
    };

    bool GetChildStartValues(ChildStartValues &values) override;
    int RunLoginDialog(DocumentLoginValues &values, int attempt) override;
    int RunSettingsCodeDialog(CPlandoraDoc &document) override;
    int RunConfigurationFileDialog(const CString &filter, CString &path) override;

    bool child = false;
    ChildStartValues childValues;
    std::deque<LoginAnswer> logins;
    int settingsButton = 1;
    CString settingsCode;
    int fileButton = 2; // IDCANCEL
    CString filePath;

    std::vector<DocumentLoginValues> loginShown;
    std::vector<int> attemptsShown;
    int settingsShown = 0;
    CString settingsPreselected;
    std::vector<CString> fileFilters;
};

// A fresh directory as the current one for one test (lmt.ini, the error log).
class ScopedTempDir
{
public:
    ScopedTempDir();
    ~ScopedTempDir();
    const std::filesystem::path &Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

std::string ReadWholeFile(const std::filesystem::path &path);
// The value of key in "key=value;..." text.

// The ERP world of the stand-in tests, a settings code "DEMO" whose vxpa names a valid
// configuration file, and a scripted message box; runs in its own temporary directory.
class DocWorldTest : public testing::TestWithParam<std::string>, public ErpStandInFixture
{
public:
    // Public: the cases of a table prepare the world through the fixture.
    void SetUp() override;
    void TearDown() override;

    // Login values that reach the test database.
    DocumentLoginValues GoodLogin() const;
    // Writes a configuration file into the test directory and answers its path.
    CString WriteConfiguration(const std::string &name, const std::string &progId) const;
    // Stores a settings code through the data layer.
    void StoreSettings(const CUserSettings &settings);
    // A document with members only, connected to the test database.
    std::unique_ptr<CPlandoraDoc> ConnectedDocument();
    // The ids of the message boxes shown, by their texts.
    std::vector<CString> MessageTexts() const;

    std::unique_ptr<ScopedTempDir> m_dir;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    ScriptedStartupUi m_ui;
    CString m_configPath;
};
