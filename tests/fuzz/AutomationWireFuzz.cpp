// The automation wire: any byte stream on a connection splits into frames or is refused,
// any frame decodes or is refused, and a decoded message encodes to a frame that decodes
// to the same message.

#include "FuzzInput.h"

#include "platform/com/AutomationWire.h"
#include "platform/com/FrameConnection.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

void CheckMessage(const std::string &payload)
{
    const std::optional<AutomationMessage> message = AutomationWire::Decode(payload);
    if (!message)
        return;
    const std::string encoded = AutomationWire::Encode(*message);
    const std::optional<AutomationMessage> again = AutomationWire::Decode(encoded);
    if (!again)
        FuzzFailure("an encoded message does not decode");
    if (AutomationWire::Encode(*again) != encoded)
        FuzzFailure("a message changes on its way through the wire");
}

void CheckStream(const std::string &stream)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
        FuzzFailure("no socket pair");
    // The input is capped far below the socket buffer, so one write takes it all.
    if (!stream.empty() && ::write(sockets[0], stream.data(), stream.size()) != static_cast<ssize_t>(stream.size()))
        FuzzFailure("the stream was not written whole");
    ::close(sockets[0]);
    FrameConnection connection(sockets[1]);
    std::string payload;
    const auto deadline = FrameConnection::Clock::now() + std::chrono::seconds(5);
    while (connection.Receive(payload, deadline) == FrameConnection::ReceiveResult::Received)
        CheckMessage(payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.TakeByte() & 1)
        CheckStream(input.TakeRest());
    else
        CheckMessage(input.TakeRest());
    return 0;
}
