#include "platform/ui/CSplitterWndEx.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"

#include <QSplitter>

namespace {

QSplitter *Splitter(QWidget *widget)
{
    return qobject_cast<QSplitter *>(widget);
}

} // namespace

QWidget *CSplitterWndEx::CreateWidget(QWidget *parent)
{
    auto *splitter = new QSplitter(parent);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

bool CSplitterWndEx::CreateStatic(CWnd *parent, int rows, int columns, int id)
{
    if (rows < 1 || columns < 1 || (rows > 1 && columns > 1))
        return false;
    if (!Create(parent, id))
        return false;
    m_rows = rows;
    m_columns = columns;
    m_panes.assign(static_cast<std::size_t>(rows * columns), nullptr);
    Splitter(GetWidget())->setOrientation(rows > 1 ? Qt::Vertical : Qt::Horizontal);
    return true;
}

int CSplitterWndEx::CellIndex(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return -1;
    return m_rows > 1 ? row : column;
}

bool CSplitterWndEx::CreateView(int row, int column, CWnd *pane, int initialSize)
{
    QSplitter *splitter = Splitter(GetWidget());
    const int cell = CellIndex(row, column);
    if (!splitter || !pane || cell < 0 || m_panes[static_cast<std::size_t>(cell)])
        return false;
    if (!pane->IsWindow() && !pane->Create(this, AFX_IDW_PANE_FIRST + row * 16 + column))
        return false;
    m_panes[static_cast<std::size_t>(cell)] = pane;
    // Panes stand in cell order whatever order they were made in.
    int before = 0;
    for (int i = 0; i < cell; ++i)
        before += m_panes[static_cast<std::size_t>(i)] ? 1 : 0;
    splitter->insertWidget(before, pane->GetWidget());
    pane->GetWidget()->show();
    if (initialSize > 0) {
        QList<int> sizes = splitter->sizes();
        sizes[before] = initialSize;
        splitter->setSizes(sizes);
    }
    return true;
}

CWnd *CSplitterWndEx::GetPane(int row, int column) const
{
    const int cell = CellIndex(row, column);
    return cell < 0 ? nullptr : m_panes[static_cast<std::size_t>(cell)];
}

bool CSplitterWndEx::HideRow(int row)
{
    QSplitter *splitter = Splitter(GetWidget());
    const int cell = CellIndex(row, 0);
    if (!splitter || m_rows < 2 || cell < 0 || m_hiddenRow != -1 || !m_panes[static_cast<std::size_t>(cell)])
        return false;
    m_sizesBeforeHide = splitter->sizes();
    CWnd *hidden = m_panes[static_cast<std::size_t>(cell)];
    hidden->GetWidget()->hide();
    m_hiddenRow = row;
    // A hidden view cannot stay the one the commands go to: a shown pane takes over.
    for (CWnd *wnd = GetParent(); wnd; wnd = wnd->GetParent()) {
        auto *frame = dynamic_cast<CFrameWnd *>(wnd);
        if (!frame)
            continue;
        if (frame->GetActiveView() == hidden) {
            for (CWnd *pane : m_panes) {
                if (auto *view = dynamic_cast<CView *>(pane); view && pane != hidden) {
                    frame->SetActiveView(view);
                    break;
                }
            }
        }
        break;
    }
    return true;
}

bool CSplitterWndEx::ShowRow()
{
    QSplitter *splitter = Splitter(GetWidget());
    if (!splitter || m_hiddenRow < 0)
        return false;
    CWnd *pane = m_panes[static_cast<std::size_t>(m_hiddenRow)];
    m_hiddenRow = -1;
    if (pane && pane->IsWindow())
        pane->GetWidget()->show();
    if (m_sizesBeforeHide.size() == splitter->count())
        splitter->setSizes(m_sizesBeforeHide);
    return true;
}

QList<int> CSplitterWndEx::GetSizes() const
{
    QSplitter *splitter = Splitter(GetWidget());
    return splitter ? splitter->sizes() : QList<int>();
}
