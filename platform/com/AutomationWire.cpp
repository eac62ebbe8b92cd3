#include "platform/com/AutomationWire.h"

#include <cstring>

namespace {

constexpr std::uint32_t MaxArguments = 256;

class Writer
{
public:
    void U8(std::uint8_t value) { m_data.push_back(static_cast<char>(value)); }
    void U32(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void U64(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i)
            U8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Double(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        U64(bits);
    }
    void Text(const std::string &text)
    {
        U32(static_cast<std::uint32_t>(text.size()));
        m_data += text;
    }
    void Value(const AutomationValue &value)
    {
        U8(static_cast<std::uint8_t>(value.GetType()));
        switch (value.GetType()) {
        case AutomationValue::Type::Empty: break;
        case AutomationValue::Type::Text: Text(value.AsText()); break;
        case AutomationValue::Type::Int: U32(static_cast<std::uint32_t>(value.AsInt())); break;
        case AutomationValue::Type::Double:
        case AutomationValue::Type::Date: Double(value.AsDouble()); break;
        case AutomationValue::Type::Bool: U8(value.AsBool() ? 1 : 0); break;
        }
    }
    std::string Take() { return std::move(m_data); }

private:
    std::string m_data;
};

class Reader
{
public:
    explicit Reader(const std::string &data) : m_data(data) {}

    bool U8(std::uint8_t &value)
    {
        if (m_position + 1 > m_data.size())
            return false;
        value = static_cast<std::uint8_t>(m_data[m_position++]);
        return true;
    }
    bool U32(std::uint32_t &value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t byte = 0;
            if (!U8(byte))
                return false;
            value |= static_cast<std::uint32_t>(byte) << (8 * i);
        }
        return true;
    }
    bool U64(std::uint64_t &value)
    {
        value = 0;
        for (int i = 0; i < 8; ++i) {
            std::uint8_t byte = 0;
            if (!U8(byte))
                return false;
            value |= static_cast<std::uint64_t>(byte) << (8 * i);
        }
        return true;
    }
    bool Double(double &value)
    {
        std::uint64_t bits = 0;
        if (!U64(bits))
            return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    bool Text(std::string &text)
    {
        std::uint32_t size = 0;
        if (!U32(size) || size > m_data.size() - m_position)
            return false;
        text.assign(m_data, m_position, size);
        m_position += size;
        return true;
    }
    bool Value(AutomationValue &value)
    {
        std::uint8_t type = 0;
        if (!U8(type))
            return false;
        switch (static_cast<AutomationValue::Type>(type)) {
        case AutomationValue::Type::Empty: value = {}; return true;
        case AutomationValue::Type::Text: {
            std::string text;
            if (!Text(text))
                return false;
            value = AutomationValue::FromText(std::move(text));
            return true;
        }
        case AutomationValue::Type::Int: {
            std::uint32_t number = 0;
            if (!U32(number))
                return false;
            value = AutomationValue::FromInt(static_cast<std::int32_t>(number));
            return true;
        }
        case AutomationValue::Type::Double:
        case AutomationValue::Type::Date: {
            double number = 0;
            if (!Double(number))
                return false;
            value = static_cast<AutomationValue::Type>(type) == AutomationValue::Type::Double
                ? AutomationValue::FromDouble(number)
                : AutomationValue::FromDate(number);
            return true;
        }
        case AutomationValue::Type::Bool: {
            std::uint8_t flag = 0;
            if (!U8(flag))
                return false;
            value = AutomationValue::FromBool(flag != 0);
            return true;
        }
        }
        return false;
    }
    bool AtEnd() const { return m_position == m_data.size(); }

private:
    const std::string &m_data;
    std::size_t m_position = 0;
};

} // namespace

std::string AutomationWire::Encode(const AutomationMessage &message)
{
    Writer writer;
    writer.U8(static_cast<std::uint8_t>(message.kind));
    writer.U64(message.requestId);
    switch (message.kind) {
    case AutomationMessage::Kind::Create:
        writer.Text(message.progId);
        break;
    case AutomationMessage::Kind::Hello:
        writer.Text(message.secret);
        break;
    case AutomationMessage::Kind::Invoke:
        writer.U32(static_cast<std::uint32_t>(message.call.dispId));
        writer.Text(message.call.name);
        writer.U8(static_cast<std::uint8_t>(message.call.kind));
        writer.U32(static_cast<std::uint32_t>(message.call.arguments.size()));
        for (const AutomationValue &argument : message.call.arguments)
            writer.Value(argument);
        writer.U32(static_cast<std::uint32_t>(message.scope.during.size()));
        for (const auto &[dispId, value] : message.scope.during) {
            writer.U32(static_cast<std::uint32_t>(dispId));
            writer.Value(value);
        }
        writer.U32(static_cast<std::uint32_t>(message.scope.readAfter.size()));
        for (int dispId : message.scope.readAfter)
            writer.U32(static_cast<std::uint32_t>(dispId));
        break;
    case AutomationMessage::Kind::Reply:
        writer.U32(static_cast<std::uint32_t>(message.reply.status));
        writer.Value(message.reply.value);
        writer.Text(message.reply.errorText);
        writer.U32(static_cast<std::uint32_t>(message.reply.readValues.size()));
        for (const AutomationValue &value : message.reply.readValues)
            writer.Value(value);
        break;
    }
    return writer.Take();
}

std::optional<AutomationMessage> AutomationWire::Decode(const std::string &payload)
{
    Reader reader(payload);
    AutomationMessage message;
    std::uint8_t kind = 0;
    if (!reader.U8(kind) || !reader.U64(message.requestId))
        return std::nullopt;
    message.kind = static_cast<AutomationMessage::Kind>(kind);
    switch (message.kind) {
    case AutomationMessage::Kind::Create:
        if (!reader.Text(message.progId))
            return std::nullopt;
        break;
    case AutomationMessage::Kind::Hello:
        if (!reader.Text(message.secret))
            return std::nullopt;
        break;
    case AutomationMessage::Kind::Invoke: {
        std::uint32_t dispId = 0;
        std::uint8_t invokeKind = 0;
        std::uint32_t count = 0;
        if (!reader.U32(dispId) || !reader.Text(message.call.name) || !reader.U8(invokeKind) || !reader.U32(count))
            return std::nullopt;
        if (invokeKind != 1 && invokeKind != 2 && invokeKind != 4)
            return std::nullopt;
        if (count > MaxArguments)
            return std::nullopt;
        message.call.dispId = static_cast<int>(dispId);
        message.call.kind = static_cast<InvokeKind>(invokeKind);
        message.call.arguments.resize(count);
        for (AutomationValue &argument : message.call.arguments) {
            if (!reader.Value(argument))
                return std::nullopt;
        }
        if (!reader.U32(count) || count > MaxArguments)
            return std::nullopt;
        message.scope.during.resize(count);
        for (auto &[dispId, value] : message.scope.during) {
            std::uint32_t id = 0;
            if (!reader.U32(id) || !reader.Value(value))
                return std::nullopt;
            dispId = static_cast<int>(id);
        }
        if (!reader.U32(count) || count > MaxArguments)
            return std::nullopt;
        message.scope.readAfter.resize(count);
        for (int &dispId : message.scope.readAfter) {
            std::uint32_t id = 0;
            if (!reader.U32(id))
                return std::nullopt;
            dispId = static_cast<int>(id);
        }
        break;
    }
    case AutomationMessage::Kind::Reply: {
        std::uint32_t status = 0;
        if (!reader.U32(status) || !reader.Value(message.reply.value) || !reader.Text(message.reply.errorText))
            return std::nullopt;
        if (status > static_cast<std::uint32_t>(AutomationStatus::ProtocolError))
            return std::nullopt;
        message.reply.status = static_cast<AutomationStatus>(status);
        std::uint32_t count = 0;
        if (!reader.U32(count) || count > MaxArguments)
            return std::nullopt;
        message.reply.readValues.resize(count);
        for (AutomationValue &value : message.reply.readValues) {
            if (!reader.Value(value))
                return std::nullopt;
        }
        break;
    }
    default:
        return std::nullopt;
    }
    if (!reader.AtEnd())
        return std::nullopt;
    return message;
}
