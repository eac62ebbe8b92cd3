// A bare Qt Widgets program on the offscreen platform. Without arguments it ends at once, as
// a second main instance would without its hand-over (the hand-over benchmark's floor) and
// as every start of the program begins. With --window it first shows a maximised main
// window and ends once the window is painted (the board-open benchmark's floor).
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <cstring>

namespace {

class PaintSeen : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2 || std::strcmp(argv[1], "--window") != 0) {
        QApplication::processEvents();
        return 0;
    }
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    PaintSeen seen;
    window.installEventFilter(&seen);
    window.showMaximized();
    for (int round = 0; round < 100 && !seen.painted; ++round)
        QApplication::processEvents();
    return seen.painted ? 0 : 1;
}
