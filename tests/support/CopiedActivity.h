#pragma once

// What another program's Copy of an activity puts on the clipboard, for the tests and
// benchmarks that play that program and count how often a board asks it for the copy.

#include "board/CClipboardRecord.h"
#include "model/ViewMode.h"
#include "platform/ui/CClipboardFormats.h"

#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <cstdio>

// The record of a chart bar's activity copied in Activities by Engineer: the activity's
// assignment line 1 on the engineer's row, from start (an OLE date) for an hour.
inline CClipboardRecord CopiedActivityRecord(const CString &order, int line, double start,
                                             const CString &engineer = "E00001")
{
    CClipboardRecord record;
    record.m_viewMode = ViewMode::ActivitiesByEngineer;
    record.m_orno = order;
    record.m_acln = line;
    record.m_asln = 1;
    record.m_rowEngineer = engineer;
    record.m_start = start;
    record.m_finish = start + 1.0 / 24;
    return record;
}

// The record as clipboard data under the activity format of Activities by Engineer, as a
// board's Copy offers it, counting the requests of its data. Each request waits delayMs
// first (a board busy with something else answers late) and, when tell is set, is written
// as a line "read" to standard output for the program that started this one; so is every
// request of the list of formats, as a line "targets".
class CountedCopy : public QMimeData
{
public:
    explicit CountedCopy(const CClipboardRecord &record, bool tell = false, int delayMs = 0)
        : m_type(CClipboardFormats::Instance().GetMimeType(BoardFormatOfViewMode(ToStored(record.m_viewMode)))),
          m_tell(tell), m_delayMs(delayMs)
    {
        const CClipboardRecord::Bytes bytes = record.Serialize();
        m_record = QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    QStringList formats() const override
    {
        if (m_tell) {
            std::printf("targets\n");
            std::fflush(stdout);
        }
        return {m_type};
    }
    bool hasFormat(const QString &type) const override { return type == m_type; }
    // The requests of the record so far.
    int Reads() const { return m_reads; }

protected:
    QVariant retrieveData(const QString &type, QMetaType) const override
    {
        if (type != m_type)
            return {};
        ++m_reads;
        if (m_tell) {
            std::printf("read\n");
            std::fflush(stdout);
        }
        if (m_delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(m_delayMs));
        return m_record;
    }

private:
    QString m_type;
    QByteArray m_record;
    bool m_tell;
    int m_delayMs;
    mutable int m_reads = 0;
};
