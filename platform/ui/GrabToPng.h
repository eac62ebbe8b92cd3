#pragma once

class QString;
class QWidget;

// Renders a widget (and its children) into a PNG file, also under the offscreen platform.
// Answers false when the widget is null or the file cannot be written.
bool GrabToPng(QWidget *widget, const QString &path);
