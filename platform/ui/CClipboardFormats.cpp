#include "platform/ui/CClipboardFormats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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
    QString type = "application/x-plandora-format.";
    for (unsigned char ch : name.Str()) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-'
                           || ch == '.';
        if (plain) {
            type += QChar(ch);
        } else {
            type += '%';
            type += QChar(hex[ch >> 4]);
            type += QChar(hex[ch & 0xF]);
        }
    }
    return type;
}

unsigned RegisterClipboardFormat(const CString &name)
{
    return CClipboardFormats::Instance().Register(name);
}

bool IsClipboardFormatAvailable(unsigned id)
{
    const QString type = CClipboardFormats::Instance().GetMimeType(id);
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return !type.isEmpty() && data && data->hasFormat(type);
}
