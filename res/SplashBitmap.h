#pragma once

#include <QPixmap>

// The program's bitmap resources, drawn at first use. An unknown id gives a null pixmap.
QPixmap LoadBitmapResource(int id);
// The 16 x 15 face of a toolbar button by its command id (transparent for an unknown id).
QPixmap LoadToolBarButton(int commandId);
