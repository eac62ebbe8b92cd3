#pragma once

#include "platform/ui/CWnd.h"

// A static splitter of two rows and one column whose rows can be hidden and shown again;
// at most one row is hidden at a time.
class CFrameSplitter : public CWnd
{
public:
    void HideRow(int row);
    void ShowRow();
    // The hidden row, -1 when both rows show.
    int GetHiddenRow() const { return m_hiddenRow; }
    // Gives the two rows equal heights.
    void SetEqualRows(int totalHeight);

protected:
    QWidget *CreateWidget(QWidget *parent) override;

private:
    int m_hiddenRow = -1;
};
