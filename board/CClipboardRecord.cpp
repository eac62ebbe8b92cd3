#include "board/CClipboardRecord.h"
#include "model/ViewMode.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

class CBlockWriter
{
public:
    void U16(unsigned value) { Little(value & 0xFFFFu, 2); }
    void I32(int value) { Little(static_cast<std::uint32_t>(value), 4); }
    void Double(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Little(bits, 8);
    }
    void Text(const CString &text)
    {
        const std::size_t length = text.Str().size();
        if (length < 0xFF) {
            Little(length, 1);
        } else if (length < 0xFFFE) {
            Little(0xFF, 1);
            Little(length, 2);
        } else {
            Little(0xFF, 1);
            Little(0xFFFF, 2);
            Little(length, 4);
        }
        m_bytes.insert(m_bytes.end(), text.Str().begin(), text.Str().end());
    }
    CClipboardRecord::Bytes Take() { return std::move(m_bytes); }

private:
    void Little(std::uint64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }

    CClipboardRecord::Bytes m_bytes;
};

// Reads the block front to back; the first read past its end fails every later one.
class CBlockReader
{
public:
    explicit CBlockReader(const CClipboardRecord::Bytes &block) : m_block(block) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_pos == m_block.size(); }

    unsigned U16() { return static_cast<unsigned>(Little(2)); }
    int I32() { return static_cast<int>(static_cast<std::uint32_t>(Little(4))); }
    double Double()
    {
        const std::uint64_t bits = Little(8);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    CString Text()
    {
        std::uint64_t length = Little(1);
        if (length == 0xFF) {
            length = Little(2);
            if (length == 0xFFFE)
                m_ok = false; // a marker of wide texts, never written by this program
            else if (length == 0xFFFF)
                length = Little(4);
        }
        if (!m_ok || length > m_block.size() - m_pos) {
            m_ok = false;
            return CString();
        }
        CString text(std::string(reinterpret_cast<const char *>(m_block.data() + m_pos), length));
        m_pos += length;
        if (!IsUtf8(text.View()))
            m_ok = false;
        return text;
    }

private:
    std::uint64_t Little(int count)
    {
        if (!m_ok || static_cast<std::size_t>(count) > m_block.size() - m_pos) {
            m_ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint64_t>(m_block[m_pos + i]) << (8 * i);
        m_pos += count;
        return value;
    }

    static bool IsUtf8(std::string_view text)
    {
        std::size_t i = 0;
        while (i < text.size()) {
            const auto lead = static_cast<unsigned char>(text[i]);
            int extra = 0;
            std::uint32_t code = 0;
            if (lead < 0x80) {
                ++i;
                continue;
            }
            if (lead >= 0xC2 && lead <= 0xDF) {
                extra = 1;
                code = lead & 0x1F;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                extra = 2;
                code = lead & 0x0F;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                extra = 3;
                code = lead & 0x07;
            } else {
                return false;
            }
            if (i + extra >= text.size())
                return false;
            for (int k = 1; k <= extra; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (next & 0x3F);
            }
            const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
            if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
            i += extra + 1;
        }
        return true;
    }

    const CClipboardRecord::Bytes &m_block;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

bool IsSafeKey(const CString &text, int width)
{
    if (text.GetLength() > width)
        return false;
    for (unsigned char ch : text.Str()) {
        if (ch == '\'' || ch == '"' || ch < 0x20 || ch == 0x7F)
            return false;
    }
    return true;
}

} // namespace

CClipboardRecord::Bytes CClipboardRecord::Serialize() const
{
    CBlockWriter out;
    out.U16(static_cast<unsigned>(ToStored(m_viewMode)));
    out.U16(static_cast<unsigned>(m_source));
    out.Text(m_orno);
    out.I32(m_acln);
    out.I32(m_osta);
    out.I32(m_asta);
    out.Text(m_rowEngineer);
    out.Text(m_emno);
    out.Double(m_start);
    out.Double(m_finish);
    out.U16(static_cast<unsigned>(m_cut));
    out.Text(m_ccfg);
    out.Text(m_crob);
    out.I32(m_oseq);
    out.Text(m_crac);
    out.I32(m_aseq);
    out.I32(m_stat);
    out.I32(m_asln);
    return out.Take();
}

std::optional<CClipboardRecord> CClipboardRecord::Load(const Bytes &block)
{
    CBlockReader in(block);
    CClipboardRecord record;
    const int storedViewMode = static_cast<int>(in.U16());
    record.m_source = static_cast<int>(in.U16());
    record.m_orno = in.Text();
    record.m_acln = in.I32();
    record.m_osta = in.I32();
    record.m_asta = in.I32();
    record.m_rowEngineer = in.Text();
    record.m_emno = in.Text();
    record.m_start = in.Double();
    record.m_finish = in.Double();
    record.m_cut = static_cast<int>(in.U16());
    record.m_ccfg = in.Text();
    record.m_crob = in.Text();
    record.m_oseq = in.I32();
    record.m_crac = in.Text();
    record.m_aseq = in.I32();
    record.m_stat = in.I32();
    record.m_asln = in.I32();
    if (!in.Ok() || !in.AtEnd())
        return std::nullopt;
    const bool flagsValid = (record.m_source == 0 || record.m_source == 1) && (record.m_cut == 0 || record.m_cut == 1);
    const std::optional<ViewMode> viewMode = ViewModeFromStored(storedViewMode);
    if (!viewMode || !flagsValid)
        return std::nullopt;
    record.m_viewMode = *viewMode;
    return record;
}

bool CClipboardRecord::HasValidKeys() const
{
    return IsSafeKey(m_orno, 9) && IsSafeKey(m_rowEngineer, 6) && IsSafeKey(m_emno, 6) && IsSafeKey(m_ccfg, 8)
           && IsSafeKey(m_crob, 50) && IsSafeKey(m_crac, 8);
}
