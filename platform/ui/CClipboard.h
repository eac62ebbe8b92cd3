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
// On X, while another program owns the clipboard, every question (which formats it offers,
// the data of one) is a request to that program, which answers only when its own event
// loop comes to it: late while it is busy, never while it hangs. Each question goes to it
// once per change of the clipboard and its answer is kept; a caller says how long it waits
// for an answer not yet given (Wait), with the event loop running. Answers that come later
// are kept too, and move ChangeCount.
class CClipboard
{
public:
    using Bytes = std::vector<unsigned char>;

    // How long a question waits for another program that owns the clipboard and has not
    // answered it yet. The wait runs the event loop (the windows keep painting, user input
    // waits until it ends).
    enum class Wait {
        None,  // not at all: the update passes, which look again once the answer is in
        Brief, // until a quarter of a second after the program was first asked this (by
               // anyone): a menu that opens waits at most once per change of the clipboard
        Paste, // a second and a half from now: a paste the dispatcher asked for
    };

    // What a read came to.
    enum class Outcome {
        Read,       // the bytes of one of the formats
        NotOffered, // none of the formats is offered
        NotRead,    // one is (or may be) offered, but its owner did not hand it over in time
    };
    struct Fetched
    {
        Outcome outcome = Outcome::NotOffered;
        unsigned format = 0; // the format read
        Bytes bytes;
    };

    // False when the process has no clipboard (no GUI application) or the id is unknown.
    static bool Offer(unsigned format, const Bytes &bytes);
    // Whether the clipboard offers data of the format, as far as known within the wait:
    // false while another program has not said.
    static bool HasFormat(unsigned format, Wait wait = Wait::None);
    // The bytes offered under the format; none when the format is not offered or its data
    // did not come within the wait.
    static std::optional<Bytes> Read(unsigned format, Wait wait = Wait::Paste);
    // The first of the formats that the clipboard offers, with its bytes; none when none is
    // or its data did not come within the wait.
    static std::optional<Bytes> ReadFirst(const std::vector<unsigned> &formats, Wait wait = Wait::Paste);
    // The first of the formats that the clipboard offers, with its bytes, and whether a
    // format was offered whose data did not come within the wait.
    static Fetched Fetch(const std::vector<unsigned> &formats, Wait wait);
    // Takes everything off the clipboard.
    static void Empty();

    // A number that moves on whenever what a read of the clipboard answers may have
    // changed: this program's Offer, Empty and SetText, every change the system reports
    // (another program's copy, its clearing, the owner's exit), and every answer of another
    // program that owns the clipboard. What a caller read from the clipboard stays true
    // while the number stays the same, so that a question asked over and over (the
    // update-UI passes) reads the data once per change. 0 while the process has no
    // clipboard.
    static unsigned long ChangeCount();

    // Puts the whole text (UTF-8) on the clipboard as plain text, replacing what was
    // there; the clipboard keeps its length, so a reader gets exactly this text. False
    // when the process has no clipboard.
    static bool SetText(const CString &text);
    // The plain text the clipboard offers; none when it offers no text. Asked through the
    // toolkit, which waits for another program that owns the clipboard: the program reads
    // back only the tables it copied itself.
    static std::optional<CString> GetText();
};
