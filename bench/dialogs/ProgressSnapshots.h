#pragma once

// Pictures of the order-progress and overtime dialogs, filled from the demo database
// through the ERP client stand-in, which this program starts as its own process.

#include <QSize>
#include <QString>

class CPlandoraDoc;

// Each writes its picture to path; answers the size, empty on failure.
QSize OrderProgressPicture(CPlandoraDoc &doc, const QString &path);
QSize OvertimeInfoPicture(CPlandoraDoc &doc, const QString &path);
QSize OvertimeSpentPicture(CPlandoraDoc &doc, const QString &path);
