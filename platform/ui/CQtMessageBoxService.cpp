#include "platform/ui/CQtMessageBoxService.h"

#include "platform/ui/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

struct ButtonDef
{
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonDef> ButtonsOf(unsigned buttons)
{
    switch (buttons) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned icon)
{
    switch (icon) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The button that Escape and the close box press.
QMessageBox::StandardButton EscapeButtonOf(unsigned buttons)
{
    switch (buttons) {
    case MB_OK:
        return QMessageBox::Ok;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

} // namespace

int CQtMessageBoxService::Show(const MessageBoxRequest &request)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return 0;

    QMessageBox box(request.owner);
    box.setWindowTitle(ToQString(request.caption));
    // Message texts often carry data (ERP answers, order numbers): shown as they are,
    // never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(request.text));
    box.setIcon(IconOf(request.Icon()));
    box.setWindowModality(request.owner ? Qt::WindowModal : Qt::ApplicationModal);

    const std::vector<ButtonDef> buttons = ButtonsOf(request.Buttons());
    QMessageBox::StandardButtons standard;
    for (const ButtonDef &def : buttons)
        standard |= def.button;
    box.setStandardButtons(standard);

    const int defaultIndex = static_cast<int>((request.style & MB_DEFMASK) >> 8);
    if (defaultIndex < static_cast<int>(buttons.size()))
        box.setDefaultButton(buttons[defaultIndex].button);
    const QMessageBox::StandardButton escape = EscapeButtonOf(request.Buttons());
    if (escape != QMessageBox::NoButton)
        box.setEscapeButton(escape);

    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonDef &def : buttons) {
        if (def.button == pressed)
            return def.answer;
    }
    for (const ButtonDef &def : buttons) {
        if (def.button == escape)
            return def.answer;
    }
    return 0;
}
