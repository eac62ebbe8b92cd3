#include "platform/ui/CUiScript.h"

#include "platform/ui/WindowConstants.h"

#include <QKeySequence>

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the tokens of one line: words, numbers, quoted texts and the marks ':' and ';'.
class LineReader
{
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    bool AtEnd()
    {
        SkipBlanks();
        return m_pos >= m_text.size();
    }

    bool Mark(char mark)
    {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == mark) {
            ++m_pos;
            return true;
        }
        return false;
    }

    std::string Word()
    {
        SkipBlanks();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && (std::isalpha(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '*'))
            ++m_pos;
        std::string word(m_text.substr(start, m_pos - start));
        for (char &ch : word)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return word;
    }

    bool Number(int &value)
    {
        SkipBlanks();
        const char *first = m_text.data() + m_pos;
        const char *last = m_text.data() + m_text.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end == first)
            return false;
        m_pos += static_cast<std::size_t>(end - first);
        return true;
    }

    bool PeekQuote()
    {
        SkipBlanks();
        return m_pos < m_text.size() && m_text[m_pos] == '"';
    }

    // A quoted text; false (with error set) when it is not closed.
    bool Quoted(CString &value, std::string &error)
    {
        if (!Mark('"')) {
            error = "a text in double quotes expected";
            return false;
        }
        std::string text;
        while (m_pos < m_text.size()) {
            const char ch = m_text[m_pos++];
            if (ch == '"') {
                value = CString(text);
                return true;
            }
            if (ch == '\\' && m_pos < m_text.size())
                text += m_text[m_pos++];
            else
                text += ch;
        }
        error = "the text in double quotes is not closed";
        return false;
    }

private:
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\r'))
            ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool ReadAnswer(LineReader &reader, int &answer)
{
    if (reader.Number(answer))
        return answer > 0;
    static const std::pair<const char *, int> names[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"abort", IDABORT},
                                                         {"retry", IDRETRY}, {"ignore", IDIGNORE}, {"yes", IDYES},
                                                         {"no", IDNO}};
    const std::string word = reader.Word();
    for (const auto &[name, value] : names) {
        if (word == name) {
            answer = value;
            return true;
        }
    }
    return false;
}

// The look a message-box step requires: "icon NAME", "buttons NAME" or "title \"text\"".
bool ParseBoxLook(LineReader &reader, CUiScript::Step &step, std::string &error)
{
    const std::string part = reader.Word();
    if (part == "title")
        return reader.Quoted(step.title.emplace(), error);
    const std::string name = reader.Word();
    if (part == "icon") {
        static const std::pair<const char *, unsigned> icons[] = {
            {"none", 0u}, {"stop", MB_ICONSTOP}, {"question", MB_ICONQUESTION},
            {"exclamation", MB_ICONEXCLAMATION}, {"information", MB_ICONINFORMATION}};
        for (const auto &[iconName, value] : icons) {
            if (name == iconName) {
                step.icon = value;
                return true;
            }
        }
        error = "messagebox: icon none, stop, question, exclamation or information expected";
        return false;
    }
    if (part == "buttons") {
        static const std::pair<const char *, unsigned> sets[] = {
            {"ok", MB_OK},           {"okcancel", MB_OKCANCEL}, {"abortretryignore", MB_ABORTRETRYIGNORE},
            {"yesnocancel", MB_YESNOCANCEL}, {"yesno", MB_YESNO}, {"retrycancel", MB_RETRYCANCEL}};
        for (const auto &[setName, value] : sets) {
            if (name == setName) {
                step.buttons = value;
                return true;
            }
        }
        error = "messagebox: buttons ok, okcancel, abortretryignore, yesnocancel, yesno or retrycancel expected";
        return false;
    }
    error = "messagebox: icon, buttons or title expected after ';'";
    return false;
}

bool ParseAction(LineReader &reader, CUiScript::Action &action, std::string &error)
{
    const std::string verb = reader.Word();
    if (verb == "set")
        action.kind = CUiScript::ActionKind::Set;
    else if (verb == "check")
        action.kind = CUiScript::ActionKind::Check;
    else if (verb == "select")
        action.kind = CUiScript::ActionKind::Select;
    else if (verb == "press")
        action.kind = CUiScript::ActionKind::Press;
    else {
        error = verb.empty() ? "an action (set, check, select, press) expected" : "unknown action \"" + verb + "\"";
        return false;
    }
    if (!reader.Number(action.control)) {
        error = verb + ": a control id expected";
        return false;
    }
    switch (action.kind) {
    case CUiScript::ActionKind::Set:
        action.byText = true;
        return reader.Quoted(action.text, error);
    case CUiScript::ActionKind::Check:
        if (!reader.Number(action.value) || (action.value != 0 && action.value != 1)) {
            error = "check: 0 or 1 expected";
            return false;
        }
        return true;
    case CUiScript::ActionKind::Select:
        if (reader.PeekQuote()) {
            action.byText = true;
            return reader.Quoted(action.text, error);
        }
        if (!reader.Number(action.value) || action.value < 0) {
            error = "select: an item index or a text in quotes expected";
            return false;
        }
        return true;
    case CUiScript::ActionKind::Press:
        return true;
    }
    return true;
}

bool ParseStep(std::string_view line, CUiScript::Step &step, std::string &error)
{
    LineReader reader(line);
    const std::string keyword = reader.Word();
    if (keyword == "dialog") {
        step.kind = CUiScript::Kind::Dialog;
        if (!reader.Number(step.id) || step.id <= 0) {
            error = "dialog: a template id expected";
            return false;
        }
        if (!reader.Mark(':')) {
            error = "dialog: ':' expected after the template id";
            return false;
        }
        do {
            CUiScript::Action action;
            if (!ParseAction(reader, action, error))
                return false;
            step.actions.push_back(action);
        } while (reader.Mark(';'));
    } else if (keyword == "messagebox") {
        step.kind = CUiScript::Kind::MessageBox;
        if (reader.PeekQuote()) {
            if (!reader.Quoted(step.text, error))
                return false;
        } else if (reader.Mark('*')) {
            step.anyBox = true;
        } else if (!reader.Number(step.id) || step.id <= 0) {
            error = "messagebox: a string id, a text in quotes or * expected";
            return false;
        }
        if (!reader.Mark(':') || reader.Word() != "answer") {
            error = "messagebox: \": answer\" expected";
            return false;
        }
        if (!ReadAnswer(reader, step.answer)) {
            error = "messagebox: a button (a number, ok, cancel, yes, no ...) expected";
            return false;
        }
        while (reader.Mark(';')) {
            if (!ParseBoxLook(reader, step, error))
                return false;
        }
    } else if (keyword == "filedialog") {
        step.kind = CUiScript::Kind::FileDialog;
        if (!reader.Mark(':')) {
            error = "filedialog: ':' expected";
            return false;
        }
        const std::string verb = reader.Word();
        if (verb == "cancel") {
            step.answer = 0;
        } else if (verb == "answer") {
            step.answer = 1;
            if (!reader.Quoted(step.text, error))
                return false;
        } else {
            error = "filedialog: answer \"path\" or cancel expected";
            return false;
        }
    } else if (keyword == "wait") {
        if (reader.Number(step.number)) {
            step.kind = CUiScript::Kind::WaitTime;
            if (step.number < 0) {
                error = "wait: milliseconds must not be negative";
                return false;
            }
        } else {
            const std::string what = reader.Word();
            if (what == "idle") {
                step.kind = CUiScript::Kind::WaitIdle;
            } else if (what == "maximised" || what == "maximized") {
                step.kind = CUiScript::Kind::WaitMaximised;
            } else {
                error = "wait: maximised, idle or a number of milliseconds expected";
                return false;
            }
        }
    } else if (keyword == "close") {
        step.kind = CUiScript::Kind::Close;
    } else if (keyword == "menu" || keyword == "keys") {
        step.kind = keyword == "menu" ? CUiScript::Kind::Menu : CUiScript::Kind::Keys;
        while (reader.PeekQuote()) {
            CString text;
            if (!reader.Quoted(text, error))
                return false;
            if (step.kind == CUiScript::Kind::Keys && !CUiScript::IsOneKey(text)) {
                error = "keys: \"" + text.Str() + "\" is not one key (such as \"Alt+G\" or \"F5\")";
                return false;
            }
            step.texts.push_back(text);
        }
        const std::size_t least = step.kind == CUiScript::Kind::Menu ? 2 : 1;
        if (step.texts.size() < least) {
            error = step.kind == CUiScript::Kind::Menu ? "menu: the menu's title and its item in quotes expected"
                                                       : "keys: at least one key in quotes expected";
            return false;
        }
    } else if (keyword == "run") {
        step.kind = CUiScript::Kind::Run;
        if (!reader.Quoted(step.text, error))
            return false;
        if (step.text.IsEmpty()) {
            error = "run: a command expected";
            return false;
        }
    } else if (keyword == "timeout") {
        step.kind = CUiScript::Kind::Timeout;
        if (!reader.Number(step.number) || step.number <= 0) {
            error = "timeout: a number of seconds above 0 expected";
            return false;
        }
        // The driver waits in milliseconds held in an int.
        if (step.number > CUiScript::MaxTimeoutSeconds) {
            error = "timeout: at most " + std::to_string(CUiScript::MaxTimeoutSeconds) + " seconds";
            return false;
        }
    } else {
        error = keyword.empty() ? "a step expected" : "unknown step \"" + keyword + "\"";
        return false;
    }
    if (!reader.AtEnd()) {
        error = "unexpected text at the end of the line";
        return false;
    }
    return true;
}

} // namespace

std::optional<CUiScript> CUiScript::Parse(std::string_view text, CString &error)
{
    CUiScript script;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        Step step;
        step.line = number;
        std::string what;
        if (!ParseStep(line, step, what)) {
            error = CString("line ") + CString(std::to_string(number)) + CString(": ") + CString(what);
            return std::nullopt;
        }
        script.m_steps.push_back(std::move(step));
    }
    return script;
}

std::optional<CUiScript> CUiScript::Load(const CString &path, CString &error)
{
    std::ifstream file(path.Str(), std::ios::binary);
    if (!file) {
        error = CString("cannot read the UI script \"") + path + CString("\"");
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    CString parseError;
    std::optional<CUiScript> script = Parse(content.str(), parseError);
    if (!script)
        error = path + CString(": ") + parseError;
    return script;
}

bool CUiScript::IsOneKey(const CString &text)
{
    const QKeySequence keys = QKeySequence::fromString(QString::fromStdString(text.Str()), QKeySequence::PortableText);
    return keys.count() == 1 && keys[0].key() != Qt::Key_unknown;
}

CString CUiScript::Step::Describe() const
{
    std::string text = "line " + std::to_string(line) + " (";
    switch (kind) {
    case Kind::Dialog:
        text += "dialog " + std::to_string(id);
        break;
    case Kind::MessageBox:
        text += anyBox ? std::string("any message box")
                       : id > 0 ? "message box " + std::to_string(id) : "message box \"" + this->text.Str() + "\"";
        break;
    case Kind::FileDialog:
        text += "file dialog";
        break;
    case Kind::WaitMaximised:
        text += "wait maximised";
        break;
    case Kind::WaitTime:
        text += "wait " + std::to_string(number);
        break;
    case Kind::WaitIdle:
        text += "wait idle";
        break;
    case Kind::Close:
        text += "close";
        break;
    case Kind::Timeout:
        text += "timeout " + std::to_string(number);
        break;
    case Kind::Run:
        text += "run \"" + this->text.Str() + "\"";
        break;
    case Kind::Menu:
    case Kind::Keys:
        text += kind == Kind::Menu ? "menu" : "keys";
        for (const CString &each : texts)
            text += " \"" + each.Str() + "\"";
        break;
    }
    return CString(text + ")");
}
