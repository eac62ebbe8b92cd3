#pragma once

#include <QSize>
#include <QString>

class CPlandoraDoc;

// Pictures of the capacity calculator, the capacity details and the weekly analysis,
// filled through the ERP stand-in (its own process) on the document's database, for the
// four weeks from the coming Monday. Each answers the picture's size, empty on failure.
QSize CapacityCalculatorPicture(CPlandoraDoc &doc, const QString &path);
QSize CapacityDetailsPicture(CPlandoraDoc &doc, const QString &path);
QSize WeeklyAnalysisPicture(CPlandoraDoc &doc, const QString &path);
