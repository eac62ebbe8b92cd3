#include "platform/ui/CPropertySheet.h"

#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/QtText.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The Qt side of a property sheet: Escape and the close box reach the sheet's Cancel.
class CPropertySheetWindow : public QDialog
{
public:
    CPropertySheetWindow(CPropertySheet *sheet, QWidget *parent) : QDialog(parent), m_sheet(sheet) {}

    void reject() override { m_sheet->OnCancel(); }

private:
    CPropertySheet *m_sheet;
};

namespace {

QPushButton *MakeButton(QWidget *parent, int id, const char *text)
{
    auto *button = new QPushButton(QString::fromUtf8(text), parent);
    button->setAutoDefault(false);
    CWnd::SetControlId(button, id);
    QObject::connect(button, &QPushButton::clicked, button, [button] { CWnd::NotifyParent(button, BN_CLICKED); });
    return button;
}

} // namespace

CPropertySheet::CPropertySheet(const CString &caption, CWnd *parent, int selectPage)
    : m_caption(caption), m_pParentWnd(parent), m_startPage(selectPage)
{
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage *page)
{
    if (!page)
        return;
    m_pages.push_back(page);
    page->m_sheet = this;
}

CPropertyPage *CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage *page) const
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (m_pages[i] == page)
            return i;
    }
    return -1;
}

CPropertyPage *CPropertySheet::GetActivePage() const
{
    return GetPage(m_active);
}

int CPropertySheet::GetActiveIndex() const
{
    return m_active;
}

void CPropertySheet::SetTitle(const CString &title)
{
    m_caption = title;
    if (QWidget *window = GetWidget())
        window->setWindowTitle(ToQString(title));
}

int CPropertySheet::DoModal()
{
    if (m_pages.empty() || IsWindow())
        return -1;
    CWnd *parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QWidget *parentWidget = parent && parent->IsWindow() ? parent->GetWidget()->window() : nullptr;
    auto *window = new CPropertySheetWindow(this, parentWidget);
    window->setWindowTitle(ToQString(m_caption));
    auto *layout = new QVBoxLayout(window);
    m_tabs = new QTabWidget(window);
    // Every tab stays in sight: the sheet widens to its titles rather than scrolling them.
    m_tabs->setUsesScrollButtons(false);
    layout->addWidget(m_tabs);
    // One holder per page, sized for the largest page, so the sheet does not change size.
    QSize largest;
    for (CPropertyPage *page : m_pages) {
        const CDialogTemplate *dialogTemplate = CResources::Instance().FindDialog(page->GetTemplateId());
        if (dialogTemplate)
            largest = largest.expandedTo(dialogTemplate->PixelSize(window->font()));
    }
    for (CPropertyPage *page : m_pages) {
        auto *holder = new QWidget(m_tabs);
        holder->setMinimumSize(largest);
        m_tabs->addTab(holder, ToQString(page->GetTitle()));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *ok = MakeButton(window, IDOK, "OK");
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(MakeButton(window, IDCANCEL, "Cancel"));
    buttons->addWidget(MakeButton(window, ID_APPLY_NOW, "&Apply"));
    layout->addLayout(buttons);
    Attach(window, true);

    m_result = IDCANCEL;
    m_active = -1;
    const int start = m_startPage >= 0 && m_startPage < GetPageCount() ? m_startPage : 0;
    ActivatePage(start);
    m_tabs->setCurrentIndex(start);
    QObject::connect(m_tabs, &QTabWidget::currentChanged, window, [this](int index) { OnTabChanged(index); });
    UpdateApplyButton();
    window->exec();
    m_tabs = nullptr;
    // The pages end with the sheet: a page shown once is created afresh next time.
    for (CPropertyPage *page : m_pages)
        page->DestroyWindow();
    DestroyWindow();
    m_active = -1;
    return m_result;
}

void CPropertySheet::ActivatePage(int index)
{
    CPropertyPage *page = GetPage(index);
    if (!page || !m_tabs)
        return;
    page->CreatePage(this, m_tabs->widget(index));
    m_active = index;
    page->OnSetActive();
}

void CPropertySheet::OnTabChanged(int index)
{
    if (m_switching || index == m_active)
        return;
    CPropertyPage *leaving = GetActivePage();
    if (leaving && !leaving->OnKillActive()) {
        m_switching = true;
        m_tabs->setCurrentIndex(m_active);
        m_switching = false;
        return;
    }
    ActivatePage(index);
}

bool CPropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    if (!m_tabs) {
        m_startPage = index;
        return true;
    }
    m_tabs->setCurrentIndex(index);
    return m_active == index;
}

bool CPropertySheet::IsApplyEnabled() const
{
    for (const CPropertyPage *page : m_pages) {
        if (page->IsModified())
            return true;
    }
    return false;
}

void CPropertySheet::UpdateApplyButton()
{
    if (QWidget *apply = GetDlgItemWidget(ID_APPLY_NOW))
        apply->setEnabled(IsApplyEnabled());
}

void CPropertySheet::EndDialog(int result)
{
    m_result = result;
    if (auto *window = qobject_cast<QDialog *>(GetWidget()))
        window->done(result);
}

bool CPropertySheet::OnCommand(int id)
{
    if (CWnd::OnCommand(id))
        return true;
    switch (id) {
    case IDOK: OnOK(); return true;
    case IDCANCEL: OnCancel(); return true;
    case ID_APPLY_NOW: OnApply(); return true;
    default: return false;
    }
}

void CPropertySheet::OnClose()
{
    OnCancel();
}

void CPropertySheet::OnOK()
{
    CPropertyPage *active = GetActivePage();
    if (active && !active->OnKillActive())
        return;
    for (CPropertyPage *page : m_pages) {
        if (page->IsWindow())
            page->OnOK();
    }
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    for (CPropertyPage *page : m_pages) {
        if (page->IsWindow())
            page->OnCancel();
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApply()
{
    CPropertyPage *active = GetActivePage();
    if (active && !active->OnKillActive())
        return;
    for (CPropertyPage *page : m_pages) {
        if (page->IsWindow())
            page->OnOK();
    }
    for (CPropertyPage *page : m_pages)
        page->m_modified = false;
    UpdateApplyButton();
}
