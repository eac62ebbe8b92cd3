// The assistant's answer: any text, cut into pieces of any size, reads as the same lines
// as the whole text does, up to the first empty line.

#include "FuzzInput.h"

#include "services/CAssistantResultReader.h"
#include "services/IAssistantResult.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Hands out the pieces in order, then empty ones.
class PieceObject : public AutomationObject
{
public:
    explicit PieceObject(std::vector<std::string> pieces) : m_pieces(std::move(pieces)) {}

    AutomationReply Invoke(const AutomationCall &, std::chrono::milliseconds) override
    {
        const std::size_t index = m_calls++;
        return AutomationReply::Success(AutomationValue::FromText(index < m_pieces.size() ? m_pieces[index] : ""));
    }

private:
    std::vector<std::string> m_pieces;
    std::size_t m_calls = 0;
};

bool EndsTheAnswer(const std::string &line)
{
    return line.empty() || line == "\r";
}

// The lines of the whole text, read at once.
std::vector<std::string> LinesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lineFeed = text.find('\n', start);
        const std::string line = text.substr(start, lineFeed == std::string::npos ? std::string::npos : lineFeed - start);
        if (EndsTheAnswer(line))
            return lines;
        lines.push_back(line);
        if (lineFeed == std::string::npos)
            return lines;
        start = lineFeed + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t pieceSize = 1 + input.TakeByte() % 64;
    const std::string text = input.TakeRest();
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size(); start += pieceSize)
        pieces.push_back(text.substr(start, pieceSize));

    CAssistantResultReader reader;
    reader.SetResultObject(std::make_shared<IAssistantResult>(std::make_shared<PieceObject>(pieces),
                                                              std::chrono::milliseconds(1000)));
    std::vector<std::string> lines;
    CString line;
    CAssistantResultReader::Outcome outcome;
    while ((outcome = reader.GetNextLine(line)) == CAssistantResultReader::Outcome::Line) {
        if (line.IsEmpty())
            FuzzFailure("an empty line is handed out");
        lines.push_back(line.Str());
    }
    if (reader.GetNextLine(line) != outcome)
        FuzzFailure("asking again after the end changes the outcome");
    // The empty piece that ends the answer counts too.
    if (pieces.size() + 1 > static_cast<std::size_t>(CAssistantResultReader::MaxPieces)) {
        if (outcome == CAssistantResultReader::Outcome::End && lines.size() > LinesOf(text).size())
            FuzzFailure("more lines than the text holds");
        return 0;
    }
    if (outcome != CAssistantResultReader::Outcome::End)
        FuzzFailure("an answer within the piece limit does not end");
    if (lines != LinesOf(text))
        FuzzFailure("the pieces read as other lines than the whole text");
    return 0;
}
