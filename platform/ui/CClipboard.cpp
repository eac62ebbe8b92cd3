#include "platform/ui/CClipboard.h"

#include "platform/ui/CClipboardFormats.h"
#include "platform/ui/CForeignClipboard.h"
#include "platform/ui/QtText.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include <utility>

namespace {

// The changes counted so far, and the clipboard whose change signal counts them (a new
// application object has a new clipboard), with the reader of another program's content.
struct ChangeWatch
{
    QPointer<QClipboard> clipboard;
    QPointer<CForeignClipboard> foreign;
    unsigned long changes = 0;
};

ChangeWatch &Watch()
{
    static ChangeWatch watch;
    return watch;
}

QClipboard *SystemClipboard()
{
    QClipboard *clipboard =
        qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    ChangeWatch &watch = Watch();
    if (clipboard && watch.clipboard != clipboard) {
        // Nothing read before counts for this clipboard.
        watch.clipboard = clipboard;
        ++watch.changes;
        auto *foreign = new CForeignClipboard(clipboard);
        watch.foreign = foreign;
        // An answer that comes after its askers stopped waiting changes what a read gives;
        // the posted call lets the toolbar and menus look again once the program is idle.
        foreign->SetAnswerListener([clipboard] {
            ++Watch().changes;
            QMetaObject::invokeMethod(clipboard, [] {}, Qt::QueuedConnection);
        });
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [clipboard, foreign] {
            ++Watch().changes;
            foreign->ContentChanged(!clipboard->ownsClipboard());
        });
        foreign->ContentChanged(!clipboard->ownsClipboard());
    }
    return clipboard;
}

// The reader of the clipboard's content while another program on X owns it; null while this
// program owns it or does not run on X (the toolkit's clipboard then answers from here).
CForeignClipboard *ForeignOwner(const QClipboard *clipboard)
{
    CForeignClipboard *foreign = Watch().foreign;
    return foreign && foreign->Usable() && !clipboard->ownsClipboard() ? foreign : nullptr;
}

// The bounds that CClipboard::Wait tells of.
CForeignClipboard::Patience PatienceOf(CClipboard::Wait wait)
{
    switch (wait) {
    case CClipboard::Wait::None: break;
    case CClipboard::Wait::Brief: return {QDeadlineTimer(0), 250};
    case CClipboard::Wait::Paste: return {QDeadlineTimer(1500), -1};
    }
    return {QDeadlineTimer(0), -1};
}

// This program's own change: counted at once, whenever the toolkit tells of it.
void CountOwnChange()
{
    ++Watch().changes;
}

} // namespace

bool CClipboard::Offer(unsigned format, const Bytes &bytes)
{
    QClipboard *clipboard = SystemClipboard();
    const QString type = CClipboardFormats::Instance().GetMimeType(format);
    if (!clipboard || type.isEmpty())
        return false;
    auto *data = new QMimeData;
    data->setData(type, QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    // The clipboard owns the data from here on.
    clipboard->setMimeData(data);
    CountOwnChange();
    return true;
}

bool CClipboard::HasFormat(unsigned format, Wait wait)
{
    const QString type = CClipboardFormats::Instance().GetMimeType(format);
    const CForeignClipboard::Patience patience = PatienceOf(wait);
    for (;;) {
        const QClipboard *clipboard = SystemClipboard();
        if (!clipboard || type.isEmpty())
            return false;
        CForeignClipboard *foreign = ForeignOwner(clipboard);
        if (!foreign) {
            const QMimeData *data = clipboard->mimeData();
            return data && data->hasFormat(type);
        }
        bool contentChanged = false;
        const std::optional<bool> offered = foreign->Offers(type, patience, contentChanged);
        if (!contentChanged)
            return offered.value_or(false);
    }
}

CClipboard::Fetched CClipboard::Fetch(const std::vector<unsigned> &formats, Wait wait)
{
    std::vector<unsigned> known;
    QStringList types;
    for (unsigned format : formats) {
        const QString type = CClipboardFormats::Instance().GetMimeType(format);
        if (!type.isEmpty()) {
            known.push_back(format);
            types.append(type);
        }
    }
    const auto bytesOf = [](const QByteArray &bytes) { return Bytes(bytes.begin(), bytes.end()); };
    const CForeignClipboard::Patience patience = PatienceOf(wait);
    for (;;) {
        const QClipboard *clipboard = SystemClipboard();
        if (!clipboard || types.isEmpty())
            return {};
        CForeignClipboard *foreign = ForeignOwner(clipboard);
        if (!foreign) {
            const QMimeData *data = clipboard->mimeData();
            for (qsizetype i = 0; data && i < types.size(); ++i) {
                if (data->hasFormat(types[i]))
                    return {Outcome::Read, known[static_cast<std::size_t>(i)], bytesOf(data->data(types[i]))};
            }
            return {};
        }
        const CForeignClipboard::Result result = foreign->Read(types, patience);
        switch (result.outcome) {
        case CForeignClipboard::Outcome::Read:
            return {Outcome::Read, known[static_cast<std::size_t>(result.index)], bytesOf(result.bytes)};
        case CForeignClipboard::Outcome::NotOffered: return {};
        case CForeignClipboard::Outcome::NotRead: return {Outcome::NotRead, 0, {}};
        case CForeignClipboard::Outcome::ContentChanged: break;
        }
    }
}

std::optional<CClipboard::Bytes> CClipboard::Read(unsigned format, Wait wait)
{
    return ReadFirst({format}, wait);
}

std::optional<CClipboard::Bytes> CClipboard::ReadFirst(const std::vector<unsigned> &formats, Wait wait)
{
    Fetched fetched = Fetch(formats, wait);
    if (fetched.outcome != Outcome::Read)
        return std::nullopt;
    return std::move(fetched.bytes);
}

void CClipboard::Empty()
{
    if (QClipboard *clipboard = SystemClipboard()) {
        clipboard->clear();
        CountOwnChange();
    }
}

unsigned long CClipboard::ChangeCount()
{
    return SystemClipboard() ? Watch().changes : 0;
}

bool CClipboard::SetText(const CString &text)
{
    QClipboard *clipboard = SystemClipboard();
    if (!clipboard)
        return false;
    clipboard->setText(ToQString(text));
    CountOwnChange();
    return true;
}

std::optional<CString> CClipboard::GetText()
{
    const QClipboard *clipboard = SystemClipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText())
        return std::nullopt;
    return ToCString(data->text());
}
