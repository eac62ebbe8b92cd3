#include "platform/ui/CStatusBar.h"

#include "platform/ui/CCmdUI.h"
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
            // The message pane takes what the others leave: a long message is cut at the
            // window's edge instead of widening the window past the screen.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            bar->addWidget(label, 1);
        } else {
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
        m_panes.push_back({ids[i], label, text, true});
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
    Pane &pane = m_panes[index];
    pane.text = ToQString(text);
    if (pane.enabled)
        pane.label->setText(pane.text);
    return true;
}

void CStatusBar::EnablePane(int index, bool enable)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane &pane = m_panes[index];
    if (pane.enabled == enable)
        return;
    pane.enabled = enable;
    pane.label->setText(enable ? pane.text : QString());
}

namespace {

// Carries out the update handlers' requests on one pane.
class CStatusPaneCmdUI : public CCmdUI
{
public:
    CStatusPaneCmdUI(CStatusBar &bar, int index) : CCmdUI(bar.GetItemID(index)), m_bar(bar), m_index(index) {}

    void Enable(bool enable) override
    {
        CCmdUI::Enable(enable);
        m_bar.EnablePane(m_index, enable);
    }
    void SetText(const CString &text) override
    {
        CCmdUI::SetText(text);
        if (m_bar.GetPaneText(m_index) != text)
            m_bar.SetPaneText(m_index, text);
    }

private:
    CStatusBar &m_bar;
    int m_index;
};

} // namespace

void CStatusBar::OnUpdateCmdUI(CCmdTarget *target)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[i].id == ID_SEPARATOR)
            continue;
        CStatusPaneCmdUI ui(*this, i);
        ui.DoUpdate(target, false);
    }
}

CString CStatusBar::GetPaneText(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return ToCString(m_panes[index].text);
}
