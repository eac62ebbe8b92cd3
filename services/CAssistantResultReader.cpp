#include "services/CAssistantResultReader.h"

#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "services/IAssistantResult.h"

CAssistantResultReader::CAssistantResultReader() : CAssistantResultReader(IAssistantResult::DefaultPieceSize) {}

CAssistantResultReader::CAssistantResultReader(long pieceSize) : m_pieceSize(pieceSize) {}

void CAssistantResultReader::SetResultObject(std::shared_ptr<IAssistantResult> result)
{
    m_result = std::move(result);
    ForgetText();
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
        m_errorText.Format(AfxLoadString(IDS_ZEF_ANSWER_NOT_ENDED), MaxPieces);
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
    DropReadText();
    m_text += piece.Str();
    return true;
}

void CAssistantResultReader::DropReadText()
{
    if (m_readPosition == 0 || m_readPosition < m_text.size() / 2)
        return;
    m_text.erase(0, m_readPosition);
    m_scanPosition -= m_readPosition;
    m_readPosition = 0;
}

CAssistantResultReader::Outcome CAssistantResultReader::GetNextLine(CString &line)
{
    line.Empty();
    if (m_failed)
        return Outcome::Failed;
    for (;;) {
        const std::size_t lineFeed = m_text.find('\n', m_scanPosition);
        if (lineFeed != std::string::npos) {
            std::string text = m_text.substr(m_readPosition, lineFeed - m_readPosition);
            m_readPosition = m_scanPosition = lineFeed + 1;
            if (text.empty() || text == "\r") {
                // An empty line ends the answer.
                m_answerOver = true;
                ForgetText();
                return Outcome::End;
            }
            line = CString(std::move(text));
            return Outcome::Line;
        }
        // Only the pieces still to come can end the line.
        m_scanPosition = m_text.size();
        if (m_answerOver || !FetchPiece()) {
            if (m_failed)
                return Outcome::Failed;
            // The last line of an answer that ends without a line feed.
            std::string text = m_text.substr(m_readPosition);
            ForgetText();
            if (text.empty() || text == "\r")
                return Outcome::End;
            line = CString(std::move(text));
            return Outcome::Line;
        }
    }
}

void CAssistantResultReader::ForgetText()
{
    m_text.clear();
    m_readPosition = 0;
    m_scanPosition = 0;
}

CString CAssistantResultReader::GetNextLine()
{
    CString line;
    GetNextLine(line);
    return line;
}
