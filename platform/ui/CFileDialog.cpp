#include "platform/ui/CFileDialog.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowConstants.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <mutex>

namespace {

std::mutex g_answererMutex;
CFileDialog::Answerer g_answerer;

CFileDialog::Answerer CurrentAnswerer()
{
    std::lock_guard lock(g_answererMutex);
    return g_answerer;
}

} // namespace

CFileDialog::CFileDialog(bool openFileDialog, const CString &defaultExtension, const CString &fileName, unsigned flags,
                         const CString &filter, CWnd *parent)
    : m_request{openFileDialog, defaultExtension, fileName, flags, filter, CString()}, m_parent(parent)
{
}

CFileDialog::Answerer CFileDialog::SetAnswerer(Answerer answerer)
{
    std::lock_guard lock(g_answererMutex);
    std::swap(g_answerer, answerer);
    return answerer;
}

CString CFileDialog::ToQtFilter(const CString &filter)
{
    const QStringList parts = ToQString(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        filters << QString("%1 (%2)").arg(description, QString(patterns).replace(';', ' '));
    }
    return ToCString(filters.join(";;"));
}

int CFileDialog::DoModal()
{
    m_path.Empty();
    if (Answerer answerer = CurrentAnswerer()) {
        CString path;
        if (!answerer(m_request, path) || path.IsEmpty())
            return IDCANCEL;
        m_path = path;
        return IDOK;
    }
    CWnd *parent = m_parent ? m_parent : AfxGetMainWnd();
    QWidget *parentWidget = parent && parent->IsWindow() ? parent->GetWidget()->window() : nullptr;
    QFileDialog dialog(parentWidget, ToQString(m_request.title), QString(), ToQString(ToQtFilter(m_request.filter)));
    dialog.setAcceptMode(m_request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!m_request.fileName.IsEmpty())
        dialog.selectFile(ToQString(m_request.fileName));
    if (!m_request.defaultExtension.IsEmpty())
        dialog.setDefaultSuffix(ToQString(m_request.defaultExtension));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (m_request.flags & OFN_OVERWRITEPROMPT) == 0);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_path = ToCString(dialog.selectedFiles().front());
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    return ToCString(QFileInfo(ToQString(m_path)).fileName());
}

CString CFileDialog::GetFileExt() const
{
    return ToCString(QFileInfo(ToQString(m_path)).suffix());
}
