#include "platform/ui/CClipboard.h"

#include "platform/ui/CClipboardFormats.h"
#include "platform/ui/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

// The changes counted so far, and the clipboard whose change signal counts them (a new
// application object has a new clipboard).
struct ChangeWatch
{
    QPointer<QClipboard> clipboard;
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
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [] { ++Watch().changes; });
    }
    return clipboard;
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

bool CClipboard::HasFormat(unsigned format)
{
    const QClipboard *clipboard = SystemClipboard();
    const QString type = CClipboardFormats::Instance().GetMimeType(format);
    const QMimeData *data = clipboard && !type.isEmpty() ? clipboard->mimeData() : nullptr;
    return data && data->hasFormat(type);
}

std::optional<CClipboard::Bytes> CClipboard::Read(unsigned format)
{
    const QClipboard *clipboard = SystemClipboard();
    const QString type = CClipboardFormats::Instance().GetMimeType(format);
    const QMimeData *data = clipboard && !type.isEmpty() ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    const QByteArray bytes = data->data(type);
    return Bytes(bytes.begin(), bytes.end());
}

std::optional<CClipboard::Bytes> CClipboard::ReadFirst(const std::vector<unsigned> &formats)
{
    for (unsigned format : formats) {
        if (auto bytes = Read(format))
            return bytes;
    }
    return std::nullopt;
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
