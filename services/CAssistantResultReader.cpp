#include "services/CAssistantResultReader.h"

#include "services/IAssistantResult.h"

CAssistantResultReader::CAssistantResultReader() : CAssistantResultReader(IAssistantResult::DefaultPieceSize) {}

CAssistantResultReader::CAssistantResultReader(long pieceSize) : m_pieceSize(pieceSize) {}

void CAssistantResultReader::SetResultObject(std::shared_ptr<IAssistantResult> result)
{
    m_result = std::move(result);
    m_text.Empty();
    m_readPosition = 0;
    m_answerOver = false;
    m_failed = false;
    m_piecesRead = 0;
    m_errorText.Empty();
}

bool CAssistantResultReader::FetchPiece()
{
    if (!m_result) {
        m_answerOver = true;
        return false;
    }
    if (m_piecesRead >= MaxPieces) {
        m_failed = true;
        m_answerOver = true;
        m_errorText.Format("the answer did not end after %d pieces", MaxPieces);
        return false;
    }
    CString piece;
    if (!IsSucceeded(m_result->GetText(m_pieceSize, piece))) {
        m_failed = true;
        m_answerOver = true;
        m_errorText = m_result->GetErrorText();
        return false;
    }
    ++m_piecesRead;
    if (piece.IsEmpty()) {
        m_answerOver = true;
        return false;
    }
    // Keep only the unread rest, so that a long answer does not pile up.
    m_text = m_text.Mid(m_readPosition) + piece;
    m_readPosition = 0;
    return true;
}

CAssistantResultReader::Outcome CAssistantResultReader::GetNextLine(CString &line)
{
    line.Empty();
    if (m_failed)
        return Outcome::Failed;
    for (;;) {
        const int lineFeed = m_text.Find('\n', m_readPosition);
        if (lineFeed >= 0) {
            line = m_text.Mid(m_readPosition, lineFeed - m_readPosition);
            m_readPosition = lineFeed + 1;
            if (line.IsEmpty() || line == "\r") {
                // An empty line ends the answer.
                m_answerOver = true;
                m_text.Empty();
                m_readPosition = 0;
                line.Empty();
                return Outcome::End;
            }
            return Outcome::Line;
        }
        if (m_answerOver || !FetchPiece()) {
            if (m_failed)
                return Outcome::Failed;
            // The last line of an answer that ends without a line feed.
            line = m_text.Mid(m_readPosition);
            m_text.Empty();
            m_readPosition = 0;
            if (line.IsEmpty() || line == "\r") {
                line.Empty();
                return Outcome::End;
            }
            return Outcome::Line;
        }
    }
}

CString CAssistantResultReader::GetNextLine()
{
    CString line;
    GetNextLine(line);
    return line;
}
