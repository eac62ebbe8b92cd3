#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The face of a main-toolbar button by its command id: the icon theme's picture when the
// theme has it and it can be drawn, else the picture drawn by LoadToolBarButton. Null for
// an unknown id.
QIcon LoadToolBarIcon(int commandId);
// The 16 x 15 picture drawn for a toolbar button (transparent for an unknown id).
QPixmap LoadToolBarButton(int commandId);
// The icon theme's name of a toolbar button's picture (empty for an unknown id).
QString ToolBarThemeIconName(int commandId);
