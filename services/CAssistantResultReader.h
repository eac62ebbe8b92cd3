#pragma once

// Reads the assistant's answer line by line from its result object.
//
// The text arrives in pieces; a line split between two pieces is joined
// again. Each piece is appended once and searched once for a line end, so a
// long line in many pieces costs no more than the same bytes with line ends. The answer ends at an empty line or an empty piece (a partial line
// left at that point is handed out last). A result object that never stops
// handing out pieces is given up after MaxPieces, and a failed call ends the
// reading too; both count as failures with a text for the planner.

#include "platform/afx/CString.h"

#include <cstddef>
#include <memory>
#include <string>

class IAssistantResult;

class CAssistantResultReader
{
public:
    static constexpr int MaxPieces = 1000;

    enum class Outcome { Line, End, Failed };

    CAssistantResultReader();
    explicit CAssistantResultReader(long pieceSize);

    // Keeps a reference to the result object and starts reading from the beginning.
    void SetResultObject(std::shared_ptr<IAssistantResult> result);

    // Line: `line` holds the next line without its line feed (never empty).
    // End: the answer is over (`line` empty). Failed: see GetErrorText.
    Outcome GetNextLine(CString &line);
    // Same as above in the plain form: the next line, or an empty text at the
    // end of the answer and after a failure.
    CString GetNextLine();

    bool HasFailed() const { return m_failed; }
    const CString &GetErrorText() const { return m_errorText; }
    int GetPiecesRead() const { return m_piecesRead; }

private:
    bool FetchPiece();

    std::shared_ptr<IAssistantResult> m_result;
    long m_pieceSize;
    // Drops the lines handed out already once they take up half the text, so
    // that a long answer does not pile up and no byte is moved more than once.
    void DropReadText();
    void ForgetText();

    std::string m_text;              // the pieces fetched so far, from the first unread line on
    std::size_t m_readPosition = 0;  // where the next line starts
    std::size_t m_scanPosition = 0;  // text before it holds no line feed after m_readPosition
    bool m_answerOver = false;
    bool m_failed = false;
    int m_piecesRead = 0;
    CString m_errorText;
};
