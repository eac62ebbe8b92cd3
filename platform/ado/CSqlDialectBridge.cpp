#include "platform/ado/CSqlDialectBridge.h"

#include <cctype>
#include <regex>

namespace {

bool IsWordChar(char ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_' || ch == '$' || ch == '#'
           || static_cast<unsigned char>(ch) >= 0x80;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// For each byte of the statement: true when it is plain SQL, false when it lies inside a
// string literal, a quoted name or a comment (delimiters included).
std::vector<bool> CodeMask(std::string_view sql)
{
    std::vector<bool> code(sql.size(), true);
    std::size_t i = 0;
    while (i < sql.size()) {
        const char ch = sql[i];
        if (ch == '\'' || ch == '"') {
            const std::size_t start = i++;
            while (i < sql.size()) {
                if (sql[i] == ch) {
                    if (i + 1 < sql.size() && sql[i + 1] == ch) {
                        i += 2; // doubled quote inside the literal
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            std::fill(code.begin() + static_cast<std::ptrdiff_t>(start), code.begin() + static_cast<std::ptrdiff_t>(i), false);
        } else if (ch == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const std::size_t start = i;
            while (i < sql.size() && sql[i] != '\n')
                ++i;
            std::fill(code.begin() + static_cast<std::ptrdiff_t>(start), code.begin() + static_cast<std::ptrdiff_t>(i), false);
        } else if (ch == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const std::size_t start = i;
            const std::size_t end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? sql.size() : end + 2;
            std::fill(code.begin() + static_cast<std::ptrdiff_t>(start), code.begin() + static_cast<std::ptrdiff_t>(i), false);
        } else {
            ++i;
        }
    }
    return code;
}

// Replaces every match of the pattern that starts in plain SQL with the text the
// replacement function gives for it (called with the match and its position).
//
// std::regex is slow when it searches a long statement position by position, and every
// statement passes these rules; so the pattern is tried only where canStart says that a
// match can begin. This finds the same matches as a search over the whole text: the
// leftmost match at or after the end of the previous one.
template<class CanStart, class Replacement>
std::string ReplaceInCode(std::string_view sql, const std::regex &pattern, CanStart canStart, Replacement replacement)
{
    const std::string text(sql);
    std::vector<bool> code;
    std::string result;
    std::size_t copied = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (!canStart(text, position)) {
            ++position;
            continue;
        }
        std::smatch match;
        auto flags = std::regex_constants::match_continuous;
        if (position > 0)
            flags |= std::regex_constants::match_prev_avail;
        const auto start = text.begin() + static_cast<std::ptrdiff_t>(position);
        if (!std::regex_search(start, text.end(), match, pattern, flags) || match.length(0) == 0) {
            ++position;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(match.length(0));
        if (code.empty()) {
            code = CodeMask(sql);
            result.reserve(sql.size() + 16);
        }
        if (code[position]) {
            result.append(text, copied, position - copied);
            result += replacement(match, position);
            copied = position + length;
        }
        position += length;
    }
    if (copied == 0)
        return text;
    result.append(text, copied, std::string::npos);
    return result;
}

// Whether the text at position starts with word, ignoring case.
bool StartsWithNoCase(const std::string &text, std::size_t position, std::string_view word)
{
    return text.size() - position >= word.size() && EqualsNoCase(std::string_view(text).substr(position, word.size()), word);
}

// N'text' -> 'text'
std::string NationalLiterals(std::string_view sql, SqlEngine)
{
    const std::vector<bool> code = CodeMask(sql);
    std::string result;
    result.reserve(sql.size());
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const bool prefix = (sql[i] == 'N' || sql[i] == 'n') && code[i] && i + 1 < sql.size() && sql[i + 1] == '\''
                            && (i == 0 || !IsWordChar(sql[i - 1]));
        if (!prefix)
            result += sql[i];
    }
    return result;
}

// ISNULL(a, b) -> IFNULL(a, b) on SQLite, COALESCE(a, b) on PostgreSQL; the same for the
// Oracle NVL(a, b).
std::string NullReplacement(std::string_view sql, SqlEngine engine)
{
    static const std::regex pattern(R"(\b(ISNULL|NVL)(\s*\())", std::regex::icase);
    const char *function = engine == SqlEngine::SQLite ? "IFNULL" : "COALESCE";
    const auto canStart = [](const std::string &text, std::size_t position) {
        return StartsWithNoCase(text, position, "ISNULL") || StartsWithNoCase(text, position, "NVL");
    };
    return ReplaceInCode(sql, pattern, canStart,
                         [function](const std::smatch &m, std::size_t) { return function + m.str(2); });
}

// {t 'hh:mm:ss'} -> {ts '1899-12-30 hh:mm:ss'}: a time of day is held as that day's time.
std::string TimeLiterals(std::string_view sql, SqlEngine)
{
    static const std::regex pattern(R"(\{\s*t\s*'(\d{1,2}):(\d{2}):(\d{2})'\s*\})", std::regex::icase);
    const auto canStart = [](const std::string &text, std::size_t position) { return text[position] == '{'; };
    return ReplaceInCode(sql, pattern, canStart, [](const std::smatch &m, std::size_t) {
        std::string literal = "{ts '1899-12-30 ";
        if (m.length(1) == 1)
            literal += '0';
        literal += m.str(1);
        literal += ':';
        literal += m.str(2);
        literal += ':';
        literal += m.str(3);
        literal += "'}";
        return literal;
    });
}

// UPDATE t SET t.a = 1, t.b = 2 WHERE ... -> UPDATE t SET a = 1, b = 2 WHERE ...
std::string QualifiedUpdateTargets(std::string_view sql, SqlEngine)
{
    static const std::regex head(R"(^\s*UPDATE\s+([A-Za-z_][\w$#]*)(\s+(?:AS\s+)?([A-Za-z_][\w$#]*))?\s+SET\s)",
                                 std::regex::icase);
    const std::string text(sql);
    std::smatch match;
    if (!std::regex_search(text, match, head))
        return text;
    const std::string table = match.str(1);
    std::string alias = match.str(3);
    if (EqualsNoCase(alias, "SET"))
        return text;
    const std::vector<bool> code = CodeMask(sql);
    std::string result = text.substr(0, static_cast<std::size_t>(match.length(0)));
    std::size_t i = result.size();
    bool atTarget = true; // right after SET or a top-level comma of the assignment list
    int depth = 0;
    while (i < text.size()) {
        if (!code[i]) {
            result += text[i++];
            continue;
        }
        const char ch = text[i];
        if (ch == '(')
            ++depth;
        else if (ch == ')')
            --depth;
        if (std::isspace(static_cast<unsigned char>(ch))) {
            result += text[i++];
            continue;
        }
        if (ch == ',' && depth == 0) {
            atTarget = true;
            result += text[i++];
            continue;
        }
        if (IsWordChar(ch) && (i == 0 || !IsWordChar(text[i - 1]))) {
            std::size_t end = i;
            while (end < text.size() && IsWordChar(text[end]))
                ++end;
            const std::string_view word(text.data() + i, end - i);
            if (depth == 0 && EqualsNoCase(word, "WHERE")) {
                result.append(text, i, std::string::npos);
                return result;
            }
            if (atTarget && end < text.size() && text[end] == '.'
                && (EqualsNoCase(word, table) || (!alias.empty() && EqualsNoCase(word, alias)))) {
                i = end + 1; // drop "t."
                atTarget = false;
                continue;
            }
            atTarget = false;
            result.append(word);
            i = end;
            continue;
        }
        atTarget = false;
        result += text[i++];
    }
    return result;
}

// Session statements of SQL Server and Oracle that have no meaning here.
std::string SessionStatements(std::string_view sql, SqlEngine)
{
    static const std::regex pattern(
        R"(^\s*(SET\s+ANSI_WARNINGS\s+(ON|OFF)|USE\s+\S+|ALTER\s+SESSION\s+SET\s+CURRENT_SCHEMA\s*=\s*\S*)\s*;?\s*$)",
        std::regex::icase);
    const std::string text(sql);
    std::size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    const bool candidate = StartsWithNoCase(text, first, "SET") || StartsWithNoCase(text, first, "USE")
                           || StartsWithNoCase(text, first, "ALTER");
    if (!candidate)
        return text;
    return std::regex_match(text, pattern) ? std::string() : text;
}

// 10AND -> 10 AND: a number directly followed by a word.
std::string NumberBeforeWord(std::string_view sql, SqlEngine)
{
    const std::vector<bool> code = CodeMask(sql);
    std::string result;
    result.reserve(sql.size() + 8);
    std::size_t i = 0;
    while (i < sql.size()) {
        const bool numberStart = code[i] && std::isdigit(static_cast<unsigned char>(sql[i]))
                                 && (i == 0 || (!IsWordChar(sql[i - 1]) && sql[i - 1] != '.'));
        if (!numberStart) {
            result += sql[i++];
            continue;
        }
        std::size_t end = i;
        while (end < sql.size() && (std::isdigit(static_cast<unsigned char>(sql[end])) || sql[end] == '.'))
            ++end;
        result.append(sql.substr(i, end - i));
        i = end;
        if (end >= sql.size() || !code[end] || !IsWordChar(sql[end]) || std::isdigit(static_cast<unsigned char>(sql[end])))
            continue;
        const bool exponent = (sql[end] == 'e' || sql[end] == 'E') && end + 1 < sql.size()
                              && (std::isdigit(static_cast<unsigned char>(sql[end + 1])) || sql[end + 1] == '+'
                                  || sql[end + 1] == '-');
        if (!exponent)
            result += ' ';
    }
    return result;
}

// {ts '...'}ORDER BY -> {ts '...'} ORDER BY; {ts'...'} -> {ts '...'}
std::string EscapeSpacing(std::string_view sql, SqlEngine)
{
    static const std::regex opener(R"(\{\s*(ts|d|t)(?=')|\})", std::regex::icase);
    const std::string text(sql);
    const auto canStart = [](const std::string &code, std::size_t position) {
        return code[position] == '{' || code[position] == '}';
    };
    return ReplaceInCode(sql, opener, canStart, [&text](const std::smatch &m, std::size_t position) {
        if (m.str(0) == "}") {
            const std::size_t next = position + 1;
            return next < text.size() && IsWordChar(text[next]) ? std::string("} ") : std::string("}");
        }
        std::string opening = "{";
        opening += m.str(1);
        opening += ' ';
        return opening;
    });
}

} // namespace

const std::vector<CSqlDialectBridge::Rule> &CSqlDialectBridge::Rules()
{
    static const std::vector<Rule> rules = {
        {"session statements", true, true, &SessionStatements},
        {"national literals", true, false, &NationalLiterals},
        {"null replacement", true, true, &NullReplacement},
        {"time literals", true, true, &TimeLiterals},
        {"escape spacing", true, true, &EscapeSpacing},
        {"qualified update targets", true, true, &QualifiedUpdateTargets},
        {"number before word", true, true, &NumberBeforeWord},
    };
    return rules;
}

bool CSqlDialectBridge::AppliesTo(const Rule &rule, SqlEngine engine)
{
    return (engine == SqlEngine::SQLite && rule.sqlite) || (engine == SqlEngine::PostgreSQL && rule.postgresql);
}

std::string CSqlDialectBridge::Translate(std::string_view sql, SqlEngine engine)
{
    std::string text(sql);
    for (const Rule &rule : Rules()) {
        if (!AppliesTo(rule, engine))
            continue;
        text = rule.apply(text, engine);
        if (text.empty())
            break;
    }
    return text;
}
