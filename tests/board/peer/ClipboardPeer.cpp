// The other program of the clipboard test between two processes, on a real display:
//   clipboard_peer cut ORDER ENGINEER   puts a cut order record under "LMT 2.1 OBE" and
//                                       serves it until another process takes the clipboard
//                                       (at most 30 s); prints "offered"
//   clipboard_peer paste                reads the record of view mode 0, prints
//                                       "pasted ORDER ENGINEER cut=N", and empties the
//                                       clipboard after a cut record as Paste does
//   clipboard_peer copy ORDER LINE START [HANG]
//                                       puts a copied activity record (START an OLE date)
//                                       under "LMT 2.1 ABE" as another board's Copy does,
//                                       prints "offered", then "targets" for every request
//                                       of its list of formats and "read" for every request
//                                       of its data, until another process takes or clears
//                                       the clipboard or the standard input closes. HANG
//                                       makes it a program that stops answering (it stops
//                                       itself, SIGSTOP, until it is continued): "offered"
//                                       right after offering, before any answer; "read" at
//                                       the first request of its data, before handing it over
//   clipboard_peer clear                clears the clipboard, as a program that empties it
// Exit code 0 on success, 1 when there is nothing to paste or the record is unreadable.
#include "board/CClipboardRecord.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"
#include "tests/support/CopiedActivity.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The copy of a program that hangs at the first request of its data: it tells the request,
// then stops (until continued) before it hands the data over.
class StoppingCopy : public CountedCopy
{
public:
    explicit StoppingCopy(const CClipboardRecord &record) : CountedCopy(record, true) {}

protected:
    QVariant retrieveData(const QString &type, QMetaType meta) const override
    {
        QVariant data = CountedCopy::retrieveData(type, meta);
        if (!m_stopped && data.isValid()) {
            m_stopped = true;
            std::raise(SIGSTOP);
        }
        return data;
    }

private:
    mutable bool m_stopped = false;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    RegisterClipboardFormats();
    if (argc == 4 && std::strcmp(argv[1], "cut") == 0) {
        CClipboardRecord record;
        record.m_viewMode = ViewMode::OrdersByEngineer;
        record.m_cut = 1;
        record.m_orno = argv[2];
        record.m_rowEngineer = argv[3];
        if (!CClipboard::Offer(BoardFormatOfViewMode(ToStored(ViewMode::OrdersByEngineer)), record.Serialize()))
            return 1;
        std::printf("offered\n");
        std::fflush(stdout);
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &app, [] {
            if (!CClipboard::HasFormat(BoardFormatOfViewMode(ToStored(ViewMode::OrdersByEngineer))))
                QCoreApplication::quit();
        });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
        return app.exec();
    }
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "copy") == 0) {
        const char *hang = argc == 6 ? argv[5] : "";
        if (argc == 6 && std::strcmp(hang, "offered") != 0 && std::strcmp(hang, "read") != 0)
            return 2;
        const CClipboardRecord record = CopiedActivityRecord(argv[2], std::atoi(argv[3]), std::atof(argv[4]));
        QGuiApplication::clipboard()->setMimeData(std::strcmp(hang, "read") == 0 ? new StoppingCopy(record)
                                                                                 : new CountedCopy(record, true));
        std::printf("offered\n");
        std::fflush(stdout);
        // The X server knows the new owner before the process stops.
        QGuiApplication::sync();
        if (std::strcmp(hang, "offered") == 0)
            std::raise(SIGSTOP);
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &app, [] {
            if (!QGuiApplication::clipboard()->ownsClipboard())
                QCoreApplication::quit();
        });
        // The test closes the standard input when it is done with this copy.
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                QCoreApplication::quit();
        });
        QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(1); });
        return app.exec();
    }
    if (argc == 2 && std::strcmp(argv[1], "clear") == 0) {
        QGuiApplication::clipboard()->clear();
        // The X server has the request before the process ends.
        QGuiApplication::sync();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "paste") == 0) {
        const auto block = CClipboard::ReadFirst(BoardPasteFormatsOfViewMode(ToStored(ViewMode::OrdersByEngineer)));
        const auto record = block ? CClipboardRecord::Load(*block) : std::nullopt;
        if (!record || !record->HasValidKeys())
            return 1;
        std::printf("pasted %s %s cut=%d\n", record->m_orno.GetString(), record->m_rowEngineer.GetString(),
                    record->m_cut);
        if (record->m_cut == 1)
            CClipboard::Empty();
        return 0;
    }
    std::fprintf(stderr, "usage: %s cut ORDER ENGINEER | paste | copy ORDER LINE START [offered|read] | clear\n",
                 argv[0]);
    return 2;
}
