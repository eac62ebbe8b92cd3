#pragma once

#include "platform/afx/CString.h"

#include <QString>

// CString holds UTF-8; Qt holds UTF-16.
inline QString ToQString(const CString &text)
{
    return QString::fromUtf8(text.GetString(), text.GetLength());
}

inline CString ToCString(const QString &text)
{
    return CString(text.toUtf8().toStdString());
}
