#include "platform/ui/CStatusBar.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CResources.h"
#include "platform/ui/QtText.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

bool CStatusBar::Create(CFrameWnd *frame)
{
    QMainWindow *window = frame ? frame->GetMainWindow() : nullptr;
    if (!window)
        return false;
    Attach(window->statusBar(), false);
    return true;
}

bool CStatusBar::SetIndicators(const int *ids, int count)
{
    auto *bar = qobject_cast<QStatusBar *>(GetWidget());
    if (!bar || (!ids && count > 0))
        return false;
    for (const Pane &pane : m_panes)
        delete pane.label;
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        const QString text = ids[i] == ID_SEPARATOR ? QString() : ToQString(AfxLoadString(ids[i]));
        auto *label = new QLabel(text, bar);
        label->setTextFormat(Qt::PlainText);
        if (i == 0) {
            bar->addWidget(label, 1);
        } else {
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back({ids[i], label});
    }
    return true;
}

int CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].id : -1;
}

int CStatusBar::CommandToIndex(int id) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[i].id == id)
            return i;
    }
    return -1;
}

bool CStatusBar::SetPaneText(int index, const CString &text)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_panes[index].label->setText(ToQString(text));
    return true;
}

CString CStatusBar::GetPaneText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return ToCString(m_panes[index].label->text());
}
