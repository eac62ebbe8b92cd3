#include "platform/ui/CClipboardFormats.h"

#include "platform/ui/CClipboard.h"

#include <cstdint>
#include <cstring>
#include <iterator>

CClipboardFormats &CClipboardFormats::Instance()
{
    static CClipboardFormats formats;
    return formats;
}

unsigned CClipboardFormats::Register(const CString &name)
{
    if (name.IsEmpty())
        return 0;
    std::lock_guard lock(m_mutex);
    const auto found = m_ids.find(name.Str());
    if (found != m_ids.end())
        return found->second;
    const unsigned id = kFirstId + static_cast<unsigned>(m_ids.size());
    if (id > kLastId)
        return 0;
    m_ids.emplace(name.Str(), id);
    m_names.emplace(id, name.Str());
    return id;
}

CString CClipboardFormats::GetName(unsigned id) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_names.find(id);
    return found == m_names.end() ? CString() : CString(found->second);
}

QString CClipboardFormats::GetMimeType(unsigned id) const
{
    const CString name = GetName(id);
    return name.IsEmpty() ? QString() : MimeTypeOf(name);
}

QString CClipboardFormats::MimeTypeOf(const CString &name)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray value;
    for (unsigned char ch : name.Str()) {
        if (ch == '"' || ch == '\\' || ch < 0x20 || ch == 0x7F) {
            value += '%';
            value += hex[ch >> 4];
            value += hex[ch & 0xF];
        } else {
            value += static_cast<char>(ch);
        }
    }
    return QStringLiteral("application/x-qt-windows-mime;value=\"") + QString::fromUtf8(value) + QLatin1Char('"');
}

namespace {

// The ids of the board formats, in the order of kBoardClipboardFormats; 0 until registered.
std::uint16_t g_boardFormatIds[std::size(kBoardClipboardFormats)] = {};
std::once_flag g_boardFormatsOnce;

unsigned BoardFormatIdOf(const char *name)
{
    RegisterClipboardFormats();
    for (std::size_t i = 0; i < std::size(kBoardClipboardFormats); ++i) {
        if (std::strcmp(kBoardClipboardFormats[i].name, name) == 0)
            return g_boardFormatIds[i];
    }
    return 0;
}

} // namespace

void RegisterClipboardFormats()
{
    std::call_once(g_boardFormatsOnce, [] {
        for (std::size_t i = 0; i < std::size(kBoardClipboardFormats); ++i) {
            if (g_boardFormatIds[i] == 0)
                g_boardFormatIds[i] = static_cast<std::uint16_t>(RegisterClipboardFormat(kBoardClipboardFormats[i].name));
        }
    });
}

unsigned BoardFormatOfViewMode(int viewMode)
{
    for (const BoardClipboardFormat &format : kBoardClipboardFormats) {
        if (format.viewMode == viewMode)
            return BoardFormatIdOf(format.name);
    }
    return 0;
}

std::vector<unsigned> BoardPasteFormatsOfViewMode(int viewMode)
{
    if (viewMode == 2 || viewMode == 6)
        return {BoardFormatOfViewMode(2), BoardFormatOfViewMode(6)};
    const unsigned own = BoardFormatOfViewMode(viewMode);
    return own == 0 ? std::vector<unsigned>() : std::vector<unsigned>{own};
}

unsigned RegisterClipboardFormat(const CString &name)
{
    return CClipboardFormats::Instance().Register(name);
}

bool IsClipboardFormatAvailable(unsigned id)
{
    return CClipboard::HasFormat(id, CClipboard::Wait::Brief);
}
