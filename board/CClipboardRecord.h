#pragma once

#include "model/ViewMode.h"
#include "platform/afx/CString.h"

#include <optional>
#include <vector>

// One item (an order, an activity or a planned activity) on its way through the clipboard:
// what Cut and Copy take from the selection and Paste hands to the paste routines. The
// clipboard block is the archived record alone, little-endian, fields in this order:
// view mode, source, order number, activity line, order status, activity status, row
// engineer, order engineer, start, finish, cut flag, configuration, object, object
// sequence, activity code, planned-activity number, planned status, assignment line.
// Texts travel as a length (one byte below 255; else 0xFF and 16 bits below 0xFFFE; else
// 0xFF, 0xFFFF and 32 bits) and their UTF-8 bytes; dates as OLE automation doubles.
class CClipboardRecord
{
public:
    using Bytes = std::vector<unsigned char>;

    int m_stat = 0;
    int m_aseq = 0;
    CString m_crac;
    int m_oseq = 0;
    CString m_crob;
    CString m_ccfg;
    int m_acln = 0;
    CString m_orno;
    double m_start = 0.0;
    double m_finish = 0.0;
    CString m_rowEngineer;
    CString m_emno;
    ViewMode m_viewMode = ViewMode::OrdersByEngineer;
    int m_source = 0;
    int m_cut = 0;
    int m_osta = 0;
    int m_asta = 0;
    int m_asln = 0;

    // The clipboard block of the record.
    Bytes Serialize() const;
    // The record of a clipboard block; none unless the block holds exactly one well-formed
    // record: every length inside the block, nothing left over, texts of valid UTF-8, a
    // view mode 0 to 6, a source and a cut flag of 0 or 1. Any process may put data under
    // the board's format names, so nothing else is trusted.
    static std::optional<CClipboardRecord> Load(const Bytes &block);

    // True when every key text can name a stored row: no quote, no control character and
    // no more bytes than its column holds (order 9, engineers 6, configuration 8, object
    // 50, activity code 8). A record with other keys is not pasted.
    bool HasValidKeys() const;

    friend bool operator==(const CClipboardRecord &, const CClipboardRecord &) = default;
};
