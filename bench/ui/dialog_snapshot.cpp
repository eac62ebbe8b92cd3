// Saves a picture of a dialog template of the resources at a font size, with sample
// texts put into its controls:
//   dialog_snapshot <template id> <point size> out.png [control id=text ...]
#include "platform/ui/CDialog.h"
#include "platform/ui/CResources.h"
#include "platform/ui/GrabToPng.h"
#include "res/Resources.h"

#include <QApplication>
#include <QProgressBar>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

bool ParseNumber(const char *text, int low, int high, int &value)
{
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int id = 0;
    int pointSize = 0;
    if (argc < 4 || !ParseNumber(argv[1], 1, 65535, id) || !ParseNumber(argv[2], 4, 72, pointSize)) {
        std::fprintf(stderr, "usage: %s <template id> <point size 4..72> out.png [control id=text ...]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);

    CDialog dialog;
    if (!dialog.Create(id)) {
        std::fprintf(stderr, "no dialog template %d\n", id);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const QString setting = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        int control = 0;
        if (equals <= 0 || !ParseNumber(setting.left(equals).toLocal8Bit().constData(), -1, 65535, control)) {
            std::fprintf(stderr, "not a control id=text: %s\n", argv[i]);
            return 2;
        }
        dialog.SetDlgItemText(control, CString(setting.mid(equals + 1).toUtf8().constData()));
    }
    // Progress bars show a part done, so that the bar is seen.
    for (QProgressBar *bar : dialog.GetWidget()->findChildren<QProgressBar *>())
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * 4 / 10);

    if (!GrabToPng(dialog.GetWidget(), QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    const QSize size = dialog.GetWidget()->size();
    std::printf("%s: dialog %d at %d pt, %dx%d pixels\n", argv[3], id, pointSize, size.width(), size.height());
    dialog.DestroyWindow();
    return 0;
}
