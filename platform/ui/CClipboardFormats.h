#pragma once

#include "platform/afx/CString.h"

#include <QString>

#include <map>
#include <mutex>
#include <string>
#include <vector>

// The process's registry of named clipboard formats. A name gets one id for the life of
// the process (registering it again answers the same id); ids count from 0xC000 as the
// system's private formats do. On the clipboard a format travels under a MIME type made
// from its name alone, so every running copy of the program reads what another wrote,
// whatever ids each gave the name. Any thread may call.
//
// The MIME type carries the name itself, in the form Qt gives the system's named formats
// ("application/x-qt-windows-mime;value=\"LMT 2.1 OBE\""), so the data is offered under the
// system's own format name wherever the platform has named formats.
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
    // The MIME type of a format name: "application/x-qt-windows-mime;value=\"", the name
    // and a closing quote; a quote, a backslash or a control byte of the name is written
    // as %XX.
    static QString MimeTypeOf(const CString &name);

    static constexpr unsigned kFirstId = 0xC000;
    static constexpr unsigned kLastId = 0xFFFF;

private:
    CClipboardFormats() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, unsigned> m_ids;
    std::map<unsigned, std::string> m_names;
};

// The board's private formats, one per view mode, in the one table of the program: the
// order of the table is the order of registration at start-up.
struct BoardClipboardFormat
{
    int viewMode;
    const char *name;
};
inline constexpr BoardClipboardFormat kBoardClipboardFormats[] = {
    {0, "LMT 2.1 OBE"}, {2, "LMT 2.1 ABE"},  {6, "LMT 2.1 ABOR"}, {1, "LMT 2.1 OBC"},
    {3, "LMT 2.1 ABO"}, {5, "LMT 2.1 PABO"}, {4, "LMT 2.1 PABC"},
};

// Registers the seven board formats in the table's order, each only while its id is still
// 0, and keeps their 16-bit ids for the life of the process.
void RegisterClipboardFormats();
// The id of the format that Copy and Cut write in a view mode (registering the formats
// first when needed); 0 for a mode outside 0 to 6.
unsigned BoardFormatOfViewMode(int viewMode);
// The formats that Paste reads in a view mode, first choice first: its own format, and in
// the two activity-by-engineer modes (2 and 6) both activity formats; empty outside 0 to 6.
std::vector<unsigned> BoardPasteFormatsOfViewMode(int viewMode);

// The registry in the system's call shape.
unsigned RegisterClipboardFormat(const CString &name);
// True when the system clipboard holds data of the format now (user-interface thread). When
// another program owns the clipboard and has not yet said what it offers, it is given a
// brief wait to say so (CClipboard::Wait::Brief).
bool IsClipboardFormatAvailable(unsigned id);
