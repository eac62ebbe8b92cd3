#include "shell/CFrameSplitter.h"

#include <QSplitter>

QWidget *CFrameSplitter::CreateWidget(QWidget *parent)
{
    auto *splitter = new QSplitter(Qt::Vertical, parent);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void CFrameSplitter::HideRow(int row)
{
    auto *splitter = qobject_cast<QSplitter *>(GetWidget());
    if (!splitter || m_hiddenRow != -1 || row < 0 || row >= splitter->count())
        return;
    splitter->widget(row)->hide();
    m_hiddenRow = row;
}

void CFrameSplitter::ShowRow()
{
    auto *splitter = qobject_cast<QSplitter *>(GetWidget());
    if (!splitter || m_hiddenRow == -1)
        return;
    splitter->widget(m_hiddenRow)->show();
    m_hiddenRow = -1;
}

void CFrameSplitter::SetEqualRows(int totalHeight)
{
    if (auto *splitter = qobject_cast<QSplitter *>(GetWidget()))
        splitter->setSizes({totalHeight / 2, totalHeight / 2});
}
