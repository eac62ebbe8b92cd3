#pragma once

#include "platform/afx/CString.h"

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

// A script that drives the program's modal dialogs and message boxes without a person, for
// smoke tests and demonstrations. One step per line, run in order; blank lines and lines
// starting with '#' are ignored:
//
//   dialog 178: set 1001 "text"; check 1004 1; select 1005 2; press 1
//       the next modal dialog must be the one of template 178: fill its controls, then
//       press its buttons, in the order written. Actions:
//         set ID "text"      text of an edit, of an editable combo, or the combo/list item
//                            with that text
//         check ID 0|1       check box or radio button (clicked when it changes)
//         select ID N        item N of a combo box or list box (as the user picks it)
//         select ID "text"   the item with that text
//         press ID           clicks the button
//   messagebox 59544: answer 6
//       the next message box must show the text of string 59544 (its text up to the first
//       '%' when the string is a format); answered with button 6 (IDYES). The box may also
//       be named by its text in quotes, or by * for any box. Answers are numbers or one of
//       ok, cancel, abort, retry, ignore, yes, no. After the answer the box's look may be
//       required too, each part optional and in any order:
//         ; icon exclamation    none, stop, question, exclamation or information
//         ; buttons ok          ok, okcancel, abortretryignore, yesnocancel, yesno or
//                               retrycancel
//         ; title "text"        the box's title
//   filedialog: answer "/path/file.vxc"     or     filedialog: cancel
//   wait maximised        until the main window is shown maximised
//   wait 500              500 milliseconds
//   wait idle             until the event loop waits for events again: the commands given
//                         before have run to their end (a step that only waits some time may
//                         run while a long command still pumps events, its window disabled)
//   close                 closes the main window (as the window manager's close does)
//   menu "General" "Exit" picks the item of the main window's menu bar with the mouse:
//                         the menu's title, then the item in each submenu (texts as shown,
//                         without the '&' of a mnemonic and without the accelerator's text)
//   keys "Alt+G" "X"      presses the keys in order, each as Qt writes a key sequence
//                         ("Ctrl+S", "F5", "Alt+F4"), where the keyboard is: an open menu,
//                         else the active window's focus
//   timeout 30            later steps fail after waiting 30 seconds (default 60; at most
//                         MaxTimeoutSeconds)
//   run "command"         runs the command with /bin/sh and waits for it (at most the time-out);
//                         a command that fails (exit code other than 0) fails the script with
//                         what it wrote to stderr. For changes that another program makes
//                         meanwhile (a further connection writing to the database, say)
//
// Texts are in double quotes with \" and \\ as escapes. A line that does not parse is an
// error naming the line and what was wrong.
class CUiScript
{
public:
    // The longest time-out whose milliseconds fit an int (about 24 days).
    static constexpr int MaxTimeoutSeconds = std::numeric_limits<int>::max() / 1000;

    enum class Kind {
        Dialog, MessageBox, FileDialog, WaitMaximised, WaitTime, WaitIdle, Close, Timeout, Menu, Keys, Run
    };
    enum class ActionKind { Set, Check, Select, Press };

    struct Action
    {
        ActionKind kind = ActionKind::Press;
        int control = 0;
        CString text;     // Set, Select by text
        int value = -1;   // Check (0/1), Select by index
        bool byText = false;
    };

    struct Step
    {
        int line = 0;
        Kind kind = Kind::Close;
        int id = 0;                // dialog template, message-box string (0: by text or any)
        CString text;              // message-box text, file path, Run: the command
        bool anyBox = false;
        int answer = 0;            // message-box button; file dialog: 1 answer, 0 cancel
        std::optional<unsigned> icon;    // message box: the MB_ICON bits required, if any
        std::optional<unsigned> buttons; // message box: the MB_ button bits required, if any
        std::optional<CString> title;    // message box: the title required, if any
        int number = 0;            // milliseconds of WaitTime, seconds of Timeout
        std::vector<Action> actions;
        std::vector<CString> texts; // Menu: the path of titles; Keys: the key sequences

        // The step as the script wrote it, for messages.
        CString Describe() const;
    };

    // Parses a whole script; on a bad line answers nothing and sets error to
    // "line N: what was wrong".
    static std::optional<CUiScript> Parse(std::string_view text, CString &error);
    // Reads and parses a file; a file that cannot be read is an error too.
    static std::optional<CUiScript> Load(const CString &path, CString &error);

    const std::vector<Step> &Steps() const { return m_steps; }

    // True when the text names exactly one key with its modifiers ("Alt+G", "F5").
    static bool IsOneKey(const CString &text);

private:
    std::vector<Step> m_steps;
};
