#pragma once

#include "platform/afx/CString.h"

#include <optional>
#include <vector>

// The system clipboard for the program's private formats (ids of CClipboardFormats): offer
// one block of bytes under one format, test for a format, read a format's bytes and empty
// the clipboard. A thin layer over QClipboard and QMimeData for the user-interface thread,
// and the program's only one; other programs and other running copies of this one share the
// clipboard, so what was offered may be gone or replaced by the next call. Tables that the
// program copies for other programs go as plain text.
//
// On X the two questions differ in cost: whether a format is offered is asked of the X
// server, and the toolkit keeps the owner's list of formats until the clipboard changes,
// but every read of the data is a transfer from the program that owns the clipboard, which
// answers only when its own event loop comes to it (seconds, when it is busy or hung).
class CClipboard
{
public:
    using Bytes = std::vector<unsigned char>;

    // False when the process has no clipboard (no GUI application) or the id is unknown.
    static bool Offer(unsigned format, const Bytes &bytes);
    // Whether the clipboard offers data of the format now.
    static bool HasFormat(unsigned format);
    // The bytes offered under the format; none when the format is not offered.
    static std::optional<Bytes> Read(unsigned format);
    // The first of the formats that the clipboard offers, with its bytes; none when none is.
    static std::optional<Bytes> ReadFirst(const std::vector<unsigned> &formats);
    // Takes everything off the clipboard.
    static void Empty();

    // A number that moves on whenever the clipboard's content may have changed: this
    // program's Offer, Empty and SetText, and every change the system reports (another
    // program's copy, its clearing, the owner's exit). What a caller read from the
    // clipboard stays true while the number stays the same, so that a question asked over
    // and over (the update-UI passes) reads the data once per change. 0 while the process
    // has no clipboard.
    static unsigned long ChangeCount();

    // Puts the whole text (UTF-8) on the clipboard as plain text, replacing what was
    // there; the clipboard keeps its length, so a reader gets exactly this text. False
    // when the process has no clipboard.
    static bool SetText(const CString &text);
    // The plain text the clipboard offers; none when it offers no text.
    static std::optional<CString> GetText();
};
