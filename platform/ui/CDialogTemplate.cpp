#include "platform/ui/CDialogTemplate.h"

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDateTimeWidget.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WindowConstants.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <mutex>
#include <string>

namespace {

std::mutex g_factoryMutex;

std::map<std::string, CDialogTemplate::ControlFactory> &Factories()
{
    static std::map<std::string, CDialogTemplate::ControlFactory> factories;
    return factories;
}

// Reports focus leaving edits and combo boxes to the window that holds them.
class FocusWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Focus going to a combo box's own drop-down list has not left the control; a
        // control that reports its focus loss itself is left alone.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason
            || (widget && widget->property("ownFocusNotify").toBool()))
            return false;
        if (qobject_cast<QComboBox *>(widget))
            CWnd::NotifyParent(widget, CBN_KILLFOCUS);
        else if (widget)
            CWnd::NotifyParent(widget, EN_KILLFOCUS);
        return false;
    }
};

// A combo box of a template: it reports the opening of its list and, once the list has
// closed and a pick from it has been taken, its closing, as the check combo boxes do.
// The toolkit closes the list before it takes the pick, so the close-up is posted.
class TemplateComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        CWnd::NotifyParent(this, CBN_DROPDOWN);
        m_popupShown = true;
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (!m_popupShown)
            return;
        m_popupShown = false;
        QMetaObject::invokeMethod(this, [this] { CWnd::NotifyParent(this, CBN_CLOSEUP); }, Qt::QueuedConnection);
    }

private:
    bool m_popupShown = false;
};

QWidget *MakeControl(const CControlTemplate &control, QWidget *parent)
{
    const QString text = QString::fromUtf8(control.text ? control.text : "");
    switch (control.kind) {
    case ControlKind::Static: {
        // Static texts show what they are given: order numbers, ERP messages and the
        // like never turn into markup.
        auto *label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Edit: {
        auto *edit = new QLineEdit(text, parent);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { CWnd::NotifyParent(edit, EN_CHANGE); });
        return edit;
    }
    case ControlKind::MultiLineEdit: {
        auto *edit = new QPlainTextEdit(text, parent);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] { CWnd::NotifyParent(edit, EN_CHANGE); });
        return edit;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto *button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        QObject::connect(button, &QPushButton::clicked, button, [button] { CWnd::NotifyParent(button, BN_CLICKED); });
        return button;
    }
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(text, parent);
        QObject::connect(box, &QCheckBox::clicked, box, [box] { CWnd::NotifyParent(box, BN_CLICKED); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto *radio = new QRadioButton(text, parent);
        QObject::connect(radio, &QRadioButton::clicked, radio, [radio] { CWnd::NotifyParent(radio, BN_CLICKED); });
        return radio;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::ComboBox:
    case ControlKind::ComboBoxEdit: {
        auto *combo = new TemplateComboBox(parent);
        combo->setEditable(control.kind == ControlKind::ComboBoxEdit);
        if (control.sorted)
            CComboBox::SetSortedStyle(combo, true);
        QObject::connect(combo, &QComboBox::activated, combo, [combo] { CWnd::NotifyParent(combo, CBN_SELCHANGE); });
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo] {
            if (combo->isEditable())
                CWnd::NotifyParent(combo, CBN_EDITCHANGE);
        });
        return combo;
    }
    case ControlKind::ListBox: {
        auto *list = new QListWidget(parent);
        QObject::connect(list, &QListWidget::currentRowChanged, list, [list] { CWnd::NotifyParent(list, LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list, [list] { CWnd::NotifyParent(list, LBN_DBLCLK); });
        return list;
    }
    case ControlKind::ProgressBar: {
        auto *bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        bar->setValue(0);
        return bar;
    }
    case ControlKind::DateTimePicker:
        return new CDateTimeWidget(parent);
    case ControlKind::Custom: {
        CDialogTemplate::ControlFactory factory;
        {
            std::lock_guard lock(g_factoryMutex);
            const auto it = Factories().find(control.className ? control.className : "");
            if (it != Factories().end())
                factory = it->second;
        }
        if (factory) {
            if (QWidget *widget = factory(parent))
                return widget;
        }
        return new QWidget(parent);
    }
    }
    return new QWidget(parent);
}

} // namespace

QSize CDialogTemplate::PixelSize(const QFont &font) const
{
    return size.IsValid() ? DialogUnits(font).ToPixels(size) : QSize();
}

void CDialogTemplate::CreateControls(QWidget *parent) const
{
    if (!parent)
        return;
    const DialogUnits units(parent->font());
    auto *watcher = new FocusWatcher(parent);
    QButtonGroup *radioGroup = nullptr;
    for (const CControlTemplate &control : controls) {
        QWidget *widget = MakeControl(control, parent);
        CWnd::SetControlId(widget, control.id);
        if (!control.rect.IsEmpty())
            widget->setGeometry(units.ToPixels(control.rect));
        widget->setEnabled(control.enabled);
        widget->setVisible(control.visible);

        // Consecutive radio buttons form one exclusive group.
        if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            if (!radioGroup)
                radioGroup = new QButtonGroup(parent);
            radioGroup->addButton(radio);
        } else {
            radioGroup = nullptr;
        }
        if (qobject_cast<QGroupBox *>(widget))
            widget->lower();
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
            || qobject_cast<QComboBox *>(widget))
            widget->installEventFilter(watcher);
    }
}

void CDialogTemplate::RegisterCustomControl(const char *className, ControlFactory factory)
{
    std::lock_guard lock(g_factoryMutex);
    Factories()[className ? className : ""] = std::move(factory);
}
