#include "platform/ui/CDialogAccelerators.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CMenuTemplate.h"
#include "platform/ui/CResources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// Watches the key events of the whole application (the focused control receives them,
// not the dialog) and takes those of the dialog's window that the table names.
class AcceleratorFilter : public QObject
{
public:
    AcceleratorFilter(CDialog &dialog, std::vector<std::pair<QKeyCombination, int>> entries, QWidget *window)
        : QObject(window), m_dialog(dialog), m_window(window), m_entries(std::move(entries))
    {
        QApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        const int id = CommandOf(*static_cast<QKeyEvent *>(event));
        if (id == 0)
            return false;
        if (type == QEvent::ShortcutOverride) {
            // The key stays a key press of the dialog: no shortcut of a control takes it.
            event->accept();
            return true;
        }
        // Through the window class, where commands are public: the dialog routes it.
        static_cast<CWnd &>(m_dialog).OnCommand(id);
        return true;
    }

private:
    int CommandOf(const QKeyEvent &event) const
    {
        const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
        for (const auto &[keys, id] : m_entries) {
            if (keys == pressed)
                return id;
        }
        return 0;
    }

    CDialog &m_dialog;
    QWidget *m_window;
    std::vector<std::pair<QKeyCombination, int>> m_entries;
};

} // namespace

CDialogAccelerators::~CDialogAccelerators()
{
    Unload();
}

bool CDialogAccelerators::Load(int tableId, CDialog &dialog)
{
    Unload();
    const CAcceleratorTable *table = CResources::Instance().FindAccelerators(tableId);
    QWidget *window = dialog.GetWidget();
    if (!table || !window)
        return false;
    std::vector<std::pair<QKeyCombination, int>> entries;
    for (const CAccelerator &entry : table->entries) {
        const QKeySequence keys(QString::fromUtf8(entry.keys), QKeySequence::PortableText);
        if (keys.count() == 1)
            entries.emplace_back(keys[0], entry.id);
    }
    m_filter = new AcceleratorFilter(dialog, std::move(entries), window);
    return true;
}

void CDialogAccelerators::Unload()
{
    delete m_filter.data();
    m_filter.clear();
}
