#pragma once

#include <QPointer>

class CDialog;
class QObject;

// An accelerator table of the resources for one dialog. While the dialog's window is
// open, a key press inside it that matches an entry runs the entry's command on the
// dialog (OnCommand) and goes no further: the keys are translated before the dialog and
// its controls handle them, so Ctrl+C in a focused edit runs the dialog's command instead
// of copying the edit's selection.
class CDialogAccelerators
{
public:
    CDialogAccelerators() = default;
    ~CDialogAccelerators();

    CDialogAccelerators(const CDialogAccelerators &) = delete;
    CDialogAccelerators &operator=(const CDialogAccelerators &) = delete;

    // Loads table tableId for the dialog's window (call it once the window exists, e.g.
    // in OnInitDialog). False, with nothing loaded, when the table is unknown or the
    // dialog has no window. Loading again replaces the previous table.
    bool Load(int tableId, CDialog &dialog);
    // Stops translating.
    void Unload();
    bool IsLoaded() const { return !m_filter.isNull(); }

private:
    QPointer<QObject> m_filter;
};
