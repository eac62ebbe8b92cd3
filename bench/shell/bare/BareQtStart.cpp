// The floor of the hand-over benchmark: a Qt Widgets program that starts on the offscreen
// platform and ends at once, as a second main instance would without its hand-over.
#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::processEvents();
    return 0;
}
