#pragma once

#include "platform/afx/CString.h"

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Matches the rows of one IN-list read back to the keys it was asked for, so that each
// answer is the one the statement for that key alone would give. Engines may compare keys
// ignoring trailing blanks or letter case; a key whose loose form (trailing blanks dropped,
// ASCII letters folded) no row shares has no row; a key that exactly one row shares, and
// that row names the key exactly, has that row's value. Any other key is left unanswered:
// the caller reads it with the single-key statement.
namespace BatchedKeyAnswers {

inline std::string LooseKey(const std::string &key)
{
    std::string loose = key;
    while (!loose.empty() && loose.back() == ' ')
        loose.pop_back();
    for (char &c : loose)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return loose;
}

template<class Value>
using Answers = std::map<std::string, std::optional<Value>>;

template<class Value>
void Answer(const std::vector<CString> &keys, std::vector<std::pair<CString, Value>> &rows, Answers<Value> &answers)
{
    std::map<std::string, std::vector<std::size_t>> byLoose;
    for (std::size_t index = 0; index < rows.size(); ++index)
        byLoose[LooseKey(rows[index].first.Str())].push_back(index);
    for (const CString &key : keys) {
        const auto found = byLoose.find(LooseKey(key.Str()));
        if (found == byLoose.end()) {
            answers[key.Str()] = std::nullopt;
            continue;
        }
        if (found->second.size() != 1)
            continue;
        std::pair<CString, Value> &row = rows[found->second.front()];
        if (row.first.Str() == key.Str())
            answers[key.Str()] = row.second;
    }
}

// For a statement that gives a key any number of rows: a key present in the map is answered
// with the rows the single-key statement would give, in the order they were read.
template<class Value>
using RowAnswers = std::map<std::string, std::vector<Value>>;

// As Answer, for keys with any number of rows: a key whose loose form no row shares has no
// rows; a key whose rows sharing its loose form all name it exactly has those rows; any
// other key is left unanswered. The answered rows' values are moved into the answers.
template<class Value>
void AnswerRows(const std::vector<CString> &keys, std::vector<std::pair<CString, Value>> &rows,
                RowAnswers<Value> &answers)
{
    std::map<std::string, std::vector<std::size_t>> byLoose;
    for (std::size_t index = 0; index < rows.size(); ++index)
        byLoose[LooseKey(rows[index].first.Str())].push_back(index);
    for (const CString &key : keys) {
        const auto found = byLoose.find(LooseKey(key.Str()));
        if (found == byLoose.end()) {
            answers[key.Str()].clear();
            continue;
        }
        bool allNameTheKey = true;
        for (const std::size_t index : found->second)
            allNameTheKey = allNameTheKey && rows[index].first.Str() == key.Str();
        if (!allNameTheKey)
            continue;
        std::vector<Value> &answer = answers[key.Str()];
        answer.clear();
        for (const std::size_t index : found->second)
            answer.push_back(std::move(rows[index].second));
    }
}

} // namespace BatchedKeyAnswers
