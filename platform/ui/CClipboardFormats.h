#pragma once

#include "platform/afx/CString.h"

#include <QString>

#include <map>
#include <mutex>
#include <string>

// The process's registry of named clipboard formats. A name gets one id for the life of
// the process (registering it again answers the same id); ids count from 0xC000 as the
// system's private formats do. On the clipboard a format travels under a MIME type made
// from its name alone, so every running copy of the program reads what another wrote,
// whatever ids each gave the name. Any thread may call.
class CClipboardFormats
{
public:
    static CClipboardFormats &Instance();

    // The id of name, registering it on first use; 0 for an empty name.
    unsigned Register(const CString &name);
    // The name of a registered id, empty text for an unknown one.
    CString GetName(unsigned id) const;
    // The MIME type of a registered id, empty for an unknown one.
    QString GetMimeType(unsigned id) const;
    // The MIME type of a format name: "application/x-plandora-format." and the name with
    // every byte other than letters, digits, '-' and '.' written as %XX.
    static QString MimeTypeOf(const CString &name);

    static constexpr unsigned kFirstId = 0xC000;
    static constexpr unsigned kLastId = 0xFFFF;

private:
    CClipboardFormats() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, unsigned> m_ids;
    std::map<unsigned, std::string> m_names;
};

// The registry in the system's call shape.
unsigned RegisterClipboardFormat(const CString &name);
// True when the system clipboard holds data of the format now (user-interface thread).
bool IsClipboardFormatAvailable(unsigned id);
