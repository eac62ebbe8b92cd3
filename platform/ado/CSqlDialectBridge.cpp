#include "platform/ado/CSqlDialectBridge.h"

#include <algorithm>
#include <cctype>
#include <optional>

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

// A blank as the rules see it: space, tab, line feed, vertical tab, form feed, carriage
// return (the same whatever the process locale).
bool IsBlank(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// A character of a plain (unquoted) SQL name after its first one: letters, digits, '_',
// '$' and '#'.
bool IsNameChar(char ch)
{
    return IsLetter(ch) || IsDigit(ch) || ch == '_' || ch == '$' || ch == '#';
}

std::size_t SkipBlanks(std::string_view text, std::size_t position)
{
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    return position;
}

std::size_t SkipNonBlanks(std::string_view text, std::size_t position)
{
    while (position < text.size() && !IsBlank(text[position]))
        ++position;
    return position;
}

// Whether the text at position starts with word, ignoring case.
bool StartsWithNoCase(std::string_view text, std::size_t position, std::string_view word)
{
    return position <= text.size() && text.size() - position >= word.size()
           && EqualsNoCase(text.substr(position, word.size()), word);
}

// The end of the keyword at position followed by at least one blank, and the blanks;
// npos when the text there is not the keyword and a blank.
std::size_t KeywordAndBlanks(std::string_view text, std::size_t position, std::string_view keyword)
{
    if (!StartsWithNoCase(text, position, keyword))
        return std::string_view::npos;
    const std::size_t end = position + keyword.size();
    if (end >= text.size() || !IsBlank(text[end]))
        return std::string_view::npos;
    return SkipBlanks(text, end);
}

// The end of a plain name (a letter or '_', then name characters) at position; npos when
// no name starts there.
std::size_t NameEnd(std::string_view text, std::size_t position)
{
    if (position >= text.size() || !(IsLetter(text[position]) || text[position] == '_'))
        return std::string_view::npos;
    ++position;
    while (position < text.size() && IsNameChar(text[position]))
        ++position;
    return position;
}

// Whether the rest of the text from position is blanks, at most one ';' and blanks.
bool OnlyBlanksAndSemicolonFollow(std::string_view text, std::size_t position)
{
    position = SkipBlanks(text, position);
    if (position < text.size() && text[position] == ';')
        position = SkipBlanks(text, position + 1);
    return position == text.size();
}

// What a rule replaces at one position: the length of the text it covers and the text
// that takes its place.
struct Replacement
{
    std::size_t length = 0;
    std::string text;
};

// Replaces every match that starts in plain SQL with the text the matcher gives for it.
// The matcher is tried at each position holding one of the characters a match starts
// with (starts) in turn and answers nothing where no match begins; after a match
// (replaced or inside a literal) the search goes on behind it. Every matcher is a loop
// over the text, so statements of any length take time in proportion to their length
// and no more stack than a short one.
template<class Matcher>
std::string ReplaceInCode(std::string_view sql, std::string_view starts, Matcher matcher)
{
    std::vector<bool> code;
    std::string result;
    std::size_t copied = 0;
    std::size_t position = 0;
    while ((position = sql.find_first_of(starts, position)) != std::string_view::npos) {
        const std::optional<Replacement> match = matcher(sql, position);
        if (!match || match->length == 0) {
            ++position;
            continue;
        }
        if (code.empty()) {
            code = CodeMask(sql);
            result.reserve(sql.size() + 16);
        }
        if (code[position]) {
            result.append(sql.substr(copied, position - copied));
            result += match->text;
            copied = position + match->length;
        }
        position += match->length;
    }
    if (copied == 0)
        return std::string(sql);
    result.append(sql.substr(copied));
    return result;
}

// N'text' -> 'text'
std::string NationalLiterals(std::string_view sql, SqlEngine)
{
    if (sql.find("N'") == std::string_view::npos && sql.find("n'") == std::string_view::npos)
        return std::string(sql);
    const std::vector<bool> code = CodeMask(sql);
    std::string result;
    result.reserve(sql.size());
    std::size_t copied = 0;
    for (std::size_t i = 0; i + 1 < sql.size(); ++i) {
        const bool prefix = (sql[i] == 'N' || sql[i] == 'n') && sql[i + 1] == '\'' && code[i]
                            && (i == 0 || !IsWordChar(sql[i - 1]));
        if (prefix) {
            result.append(sql.substr(copied, i - copied));
            copied = i + 1;
        }
    }
    result.append(sql.substr(copied));
    return result;
}

// ISNULL(a, b) -> IFNULL(a, b) on SQLite, COALESCE(a, b) on PostgreSQL; the same for the
// Oracle NVL(a, b). The name stands alone (no letter, digit or '_' before it) and blanks
// may lie between it and its parenthesis.
std::string NullReplacement(std::string_view sql, SqlEngine engine)
{
    const std::string function = engine == SqlEngine::SQLite ? "IFNULL" : "COALESCE";
    return ReplaceInCode(sql, "IiNn", [&function](std::string_view text, std::size_t position) -> std::optional<Replacement> {
        if (position > 0) {
            const char before = text[position - 1];
            if (IsLetter(before) || IsDigit(before) || before == '_')
                return std::nullopt;
        }
        std::size_t end = std::string_view::npos;
        if (StartsWithNoCase(text, position, "ISNULL"))
            end = position + 6;
        else if (StartsWithNoCase(text, position, "NVL"))
            end = position + 3;
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::size_t parenthesis = SkipBlanks(text, end);
        if (parenthesis >= text.size() || text[parenthesis] != '(')
            return std::nullopt;
        return Replacement{parenthesis + 1 - position,
                           function + std::string(text.substr(end, parenthesis + 1 - end))};
    });
}

// {t 'hh:mm:ss'} -> {ts '1899-12-30 hh:mm:ss'}: a time of day is held as that day's time.
// Blanks may lie around the "t" and before the closing brace; the hour has one or two
// digits.
std::string TimeLiterals(std::string_view sql, SqlEngine)
{
    return ReplaceInCode(sql, "{", [](std::string_view text, std::size_t position) -> std::optional<Replacement> {
        if (text[position] != '{')
            return std::nullopt;
        std::size_t i = SkipBlanks(text, position + 1);
        if (i >= text.size() || (text[i] != 't' && text[i] != 'T'))
            return std::nullopt;
        i = SkipBlanks(text, i + 1);
        if (i >= text.size() || text[i] != '\'')
            return std::nullopt;
        const std::size_t hour = ++i;
        while (i < text.size() && i - hour < 2 && IsDigit(text[i]))
            ++i;
        const std::size_t hourLength = i - hour;
        const auto twoDigitsAt = [&text](std::size_t at) {
            return at + 2 <= text.size() && IsDigit(text[at]) && IsDigit(text[at + 1]);
        };
        if (hourLength == 0 || i >= text.size() || text[i] != ':' || !twoDigitsAt(i + 1) || i + 3 >= text.size()
            || text[i + 3] != ':' || !twoDigitsAt(i + 4) || i + 6 >= text.size() || text[i + 6] != '\'')
            return std::nullopt;
        const std::size_t minute = i + 1;
        const std::size_t second = i + 4;
        const std::size_t brace = SkipBlanks(text, i + 7);
        if (brace >= text.size() || text[brace] != '}')
            return std::nullopt;
        std::string literal = "{ts '1899-12-30 ";
        if (hourLength == 1)
            literal += '0';
        literal.append(text.substr(hour, hourLength));
        literal += ':';
        literal.append(text.substr(minute, 2));
        literal += ':';
        literal.append(text.substr(second, 2));
        literal += "'}";
        return Replacement{brace + 1 - position, literal};
    });
}

// The head of an UPDATE statement up to the blank after SET: "UPDATE" table, an optional
// alias (after an optional AS), "SET". A table directly followed by SET has no alias; so
// has a head whose alias would be SET itself. The head must open the statement (blanks
// before it allowed).
struct UpdateHead
{
    std::size_t length = 0;
    std::string_view table;
    std::string_view alias;
};

// The length of SET and its blanks when "SET" and a blank stand at position, else npos;
// the head ends after the first blank behind SET.
std::size_t SetKeywordEnd(std::string_view text, std::size_t position)
{
    if (!StartsWithNoCase(text, position, "SET") || position + 3 >= text.size() || !IsBlank(text[position + 3]))
        return std::string_view::npos;
    return position + 4;
}

std::optional<UpdateHead> FindUpdateHead(std::string_view text)
{
    const std::size_t tableStart = KeywordAndBlanks(text, SkipBlanks(text, 0), "UPDATE");
    const std::size_t tableEnd = NameEnd(text, tableStart);
    if (tableEnd == std::string_view::npos || tableEnd >= text.size() || !IsBlank(text[tableEnd]))
        return std::nullopt;
    UpdateHead head;
    head.table = text.substr(tableStart, tableEnd - tableStart);
    const std::size_t afterTable = SkipBlanks(text, tableEnd);
    // The alias forms in the order of preference: "AS alias", "alias", none.
    const std::size_t afterAs = KeywordAndBlanks(text, afterTable, "AS");
    for (const std::size_t aliasStart : {afterAs, afterTable}) {
        const std::size_t aliasEnd = NameEnd(text, aliasStart);
        if (aliasEnd == std::string_view::npos || aliasEnd >= text.size() || !IsBlank(text[aliasEnd]))
            continue;
        const std::size_t end = SetKeywordEnd(text, SkipBlanks(text, aliasEnd));
        if (end == std::string_view::npos)
            continue;
        head.alias = text.substr(aliasStart, aliasEnd - aliasStart);
        head.length = end;
        return head;
    }
    const std::size_t end = SetKeywordEnd(text, afterTable);
    if (end == std::string_view::npos)
        return std::nullopt;
    head.length = end;
    return head;
}

// UPDATE t SET t.a = 1, t.b = 2 WHERE ... -> UPDATE t SET a = 1, b = 2 WHERE ...
std::string QualifiedUpdateTargets(std::string_view sql, SqlEngine)
{
    const std::string text(sql);
    const std::optional<UpdateHead> head = FindUpdateHead(sql);
    if (!head)
        return text;
    const std::string table(head->table);
    const std::string alias(head->alias);
    if (EqualsNoCase(alias, "SET"))
        return text;
    const std::vector<bool> code = CodeMask(sql);
    std::string result = text.substr(0, head->length);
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

// Session statements of SQL Server and Oracle that have no meaning here: the whole
// statement is "SET ANSI_WARNINGS ON|OFF", "USE name" or
// "ALTER SESSION SET CURRENT_SCHEMA = name", with blanks and one ';' allowed at the end.
bool IsSessionStatement(std::string_view text)
{
    const std::size_t first = SkipBlanks(text, 0);
    if (std::size_t i = KeywordAndBlanks(text, first, "SET"); i != std::string_view::npos) {
        i = KeywordAndBlanks(text, i, "ANSI_WARNINGS");
        if (i == std::string_view::npos)
            return false;
        if (StartsWithNoCase(text, i, "ON"))
            return OnlyBlanksAndSemicolonFollow(text, i + 2);
        return StartsWithNoCase(text, i, "OFF") && OnlyBlanksAndSemicolonFollow(text, i + 3);
    }
    if (const std::size_t i = KeywordAndBlanks(text, first, "USE"); i != std::string_view::npos)
        return i < text.size() && OnlyBlanksAndSemicolonFollow(text, SkipNonBlanks(text, i));
    std::size_t i = KeywordAndBlanks(text, first, "ALTER");
    for (const std::string_view keyword : {"SESSION", "SET"}) {
        if (i != std::string_view::npos)
            i = KeywordAndBlanks(text, i, keyword);
    }
    if (i == std::string_view::npos || !StartsWithNoCase(text, i, "CURRENT_SCHEMA"))
        return false;
    i = SkipBlanks(text, i + 14);
    if (i >= text.size() || text[i] != '=')
        return false;
    return OnlyBlanksAndSemicolonFollow(text, SkipNonBlanks(text, SkipBlanks(text, i + 1)));
}

std::string SessionStatements(std::string_view sql, SqlEngine)
{
    return IsSessionStatement(sql) ? std::string() : std::string(sql);
}

// Whether a digit or '.' stands right before a word character that is no digit: the only
// place NumberBeforeWord may put a blank.
bool HasDigitBeforeLetter(std::string_view sql)
{
    for (std::size_t i = 1; i < sql.size(); ++i) {
        if (IsWordChar(sql[i]) && !IsDigit(sql[i]) && (IsDigit(sql[i - 1]) || sql[i - 1] == '.'))
            return true;
    }
    return false;
}

// 10AND -> 10 AND: a number directly followed by a word.
std::string NumberBeforeWord(std::string_view sql, SqlEngine)
{
    if (!HasDigitBeforeLetter(sql))
        return std::string(sql);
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
    return ReplaceInCode(sql, "{}", [](std::string_view text, std::size_t position) -> std::optional<Replacement> {
        if (text[position] == '}') {
            // A brace with no word right behind it stays as it is.
            const std::size_t next = position + 1;
            if (next < text.size() && IsWordChar(text[next]))
                return Replacement{1, "} "};
            return std::nullopt;
        }
        if (text[position] != '{')
            return std::nullopt;
        const std::size_t start = SkipBlanks(text, position + 1);
        for (const std::size_t length : {2, 1}) {
            const std::string_view kind = text.substr(std::min(start, text.size()), length);
            const bool known = EqualsNoCase(kind, "ts") || (length == 1 && (EqualsNoCase(kind, "d") || EqualsNoCase(kind, "t")));
            if (known && start + length < text.size() && text[start + length] == '\'')
                return Replacement{start + length - position, "{" + std::string(kind) + " "};
        }
        return std::nullopt;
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
