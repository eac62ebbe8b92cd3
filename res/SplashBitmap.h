#pragma once

#include <QPixmap>

// The program's bitmap resources, drawn at first use. An unknown id gives a null pixmap.
QPixmap LoadBitmapResource(int id);
