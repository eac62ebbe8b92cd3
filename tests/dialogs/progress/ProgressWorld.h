#pragma once

// A document on the small planning world of the ERP tests, its ERP session connected to
// the ERP stand-in, which runs as its own process on the same database. Parameter: the
// engine.

#include "document/CPlandoraDoc.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "tests/erp/ErpStandInFixture.h"
#include "tests/support/ScopedTempDir.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class ProgressWorld : public ::testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dir = std::make_unique<ScopedTempDir>();
        ASSERT_TRUE(SetUpWorld(GetParam()));
        const std::string text = m_database->ConnectionString();
        CDataAccess &access = m_doc->m_dataAccess;
        ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                              ConnectionValue(text, "pwd").c_str(), m_database->Dsn().c_str(), "",
                                              "1"));
        access.SetDialect(CDataAccessCore::SqlServer);
        access.ChangeSettingsForDatabase("");
        ConnectDocument();
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        m_doc->m_erpSession.Disconnect();
        m_doc.reset();
        TearDownWorld();
        CMessageBoxService::Install(nullptr);
    }

    void ConnectDocument()
    {
        CErpServiceSession &erp = m_doc->m_erpSession;
        erp.SetConnectionLostHandler([this](const CString &message) { m_messages.push_back(message); });
        erp.SetDeadlineMargin(std::chrono::milliseconds(2000));
        ASSERT_EQ(erp.Connect("Vorn.Application"), 0) << "the ERP stand-in does not start";
        erp.SetCompany(100);
    }

    // Runs a dialog modally; whileOpen acts on it once it shows, then it is closed.
    template<typename Dialog>
    void WhileOpen(Dialog &dialog, const std::function<void(Dialog &)> &whileOpen)
    {
        bool ran = false;
        CDialog::SetModalHook([&](CDialog &shown) {
            if (&shown != &dialog)
                return;
            QTimer::singleShot(0, [&] {
                whileOpen(dialog);
                ran = true;
                dialog.EndDialog(IDCANCEL);
            });
        });
        dialog.DoModal();
        CDialog::SetModalHook(nullptr);
        EXPECT_TRUE(ran);
    }

    static QComboBox *Combo(CDialog &d, int id) { return qobject_cast<QComboBox *>(d.GetDlgItemWidget(id)); }
    static QLineEdit *Edit(CDialog &d, int id) { return qobject_cast<QLineEdit *>(d.GetDlgItemWidget(id)); }
    static void Press(CDialog &d, int id) { qobject_cast<QAbstractButton *>(d.GetDlgItemWidget(id))->click(); }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<CPlandoraDoc> m_doc = std::make_unique<CPlandoraDoc>(CPlandoraDoc::NoStartup{});
};
