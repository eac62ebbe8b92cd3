#include "platform/ui/GrabToPng.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QString>
#include <QWidget>

bool GrabToPng(QWidget *widget, const QString &path)
{
    if (!widget)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QPixmap image = widget->grab();
    return !image.isNull() && image.save(path, "PNG");
}
