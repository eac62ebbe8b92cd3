#include "platform/ui/CQtMessageBoxService.h"

#include "platform/ui/QtText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>
#include <memory>
#include <utility>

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

std::vector<QPointer<QMessageBox>> &OpenNonModalBoxes()
{
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
}

void Configure(QMessageBox &box, const MessageBoxRequest &request)
{
    box.setWindowTitle(ToQString(request.caption));
    // Message texts often carry data (ERP answers, order numbers): shown as they are,
    // never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(request.text));
    box.setIcon(IconOf(request.Icon()));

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
    // A short text makes a narrow box, whose title the window manager would cut.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(MessageBoxWidthForTitle(box.windowTitle(), box.font()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// The answer of a box closed without a button pressed: its escape button's, else 0.
int EscapeAnswerOf(const MessageBoxRequest &request)
{
    const QMessageBox::StandardButton escape = EscapeButtonOf(request.Buttons());
    for (const ButtonDef &def : ButtonsOf(request.Buttons())) {
        if (def.button == escape)
            return def.answer;
    }
    return 0;
}

int AnswerOf(const QMessageBox &box, const MessageBoxRequest &request)
{
    const std::vector<ButtonDef> buttons = ButtonsOf(request.Buttons());
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonDef &def : buttons) {
        if (def.button == pressed)
            return def.answer;
    }
    return EscapeAnswerOf(request);
}

} // namespace

int MessageBoxWidthForTitle(const QString &title, const QFont &font)
{
    QFont bold(font);
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int titleBarButton = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 4 * titleBarButton + 2 * metrics.averageCharWidth();
}

int CQtMessageBoxService::Show(const MessageBoxRequest &request)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return 0;

    QMessageBox box(request.owner);
    Configure(box, request);
    box.setWindowModality(request.owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    return AnswerOf(box, request);
}

void CQtMessageBoxService::ShowNonModal(const MessageBoxRequest &request, std::function<void(int answer)> done)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        done(0);
        return;
    }
    // Non-modal, so that no window is blocked; an owner keeps the box in front of its
    // window (the window manager stacks it above its owner). Deleted once closed.
    auto *box = new QMessageBox(request.owner);
    Configure(*box, request);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    OpenNonModalBoxes().push_back(box);
    const MessageBoxRequest kept = request;
    auto answered = std::make_shared<std::function<void(int)>>(std::move(done));
    QObject::connect(box, &QMessageBox::finished, box, [box, kept, answered](int) {
        auto &open = OpenNonModalBoxes();
        open.erase(std::remove(open.begin(), open.end(), box), open.end());
        if (auto give = std::exchange(*answered, nullptr))
            give(AnswerOf(*box, kept));
    });
    // An owner that goes takes its box along unanswered: the asker gets the answer of the
    // box's close button rather than wait for good.
    QObject::connect(box, &QObject::destroyed, [answered, kept] {
        if (auto give = std::exchange(*answered, nullptr))
            give(EscapeAnswerOf(kept));
    });
    box->show();
}

void CQtMessageBoxService::CloseNonModal()
{
    const std::vector<QPointer<QMessageBox>> open = std::move(OpenNonModalBoxes());
    OpenNonModalBoxes().clear();
    for (const QPointer<QMessageBox> &box : open) {
        if (box) {
            box->disconnect();
            box->hide();
            box->deleteLater();
        }
    }
}
