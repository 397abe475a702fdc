#include "cli/input.h"

#include <cstring>

namespace cli {
namespace {

constexpr qsizetype ChunkBytes = 1 << 16;
// The cap, and room for the CR of a CR LF end.
constexpr qsizetype MaxHeldBytes = LineReader::MaxLineBytes + 1;

} // namespace

LineReader::LineReader(InputSource &input, std::function<bool()> beforeRead)
    : m_input(input), m_beforeRead(std::move(beforeRead))
{
    m_partial.reserve(MaxHeldBytes);
}

LineReader::Next LineReader::line(QByteArrayView bytes)
{
    ++m_number;
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return {bytes.size() > MaxLineBytes ? Kind::TooLong : Kind::Line, bytes, m_number};
}

LineReader::Next LineReader::next()
{
    if (m_partialTaken) {
        m_partial.clear();
        m_partialTaken = false;
    }
    for (;;) {
        if (m_position == m_chunk.size()) {
            if (m_atEnd)
                return {Kind::End, {}, m_number};
            if (m_beforeRead && !m_beforeRead())
                return {Kind::End, {}, m_number};
            m_chunk.resize(ChunkBytes);
            const qint64 got = m_input.read(m_chunk.data(), ChunkBytes);
            m_chunk.resize(got > 0 ? qsizetype(got) : 0);
            m_position = 0;
            if (got < 0) {
                m_atEnd = true;
                return {Kind::ReadFailed, {}, m_number};
            }
            if (got == 0) {
                m_atEnd = true;
                if (m_skipping || m_partial.isEmpty())
                    return {Kind::End, {}, m_number};
                m_partialTaken = true;
                return line(m_partial);
            }
        }
        // Only the new bytes are searched: a line crossing many reads costs each read once.
        const char *start = m_chunk.constData() + m_position;
        const qsizetype available = m_chunk.size() - m_position;
        const auto *found = static_cast<const char *>(std::memchr(start, '\n', size_t(available)));
        const qsizetype length = found ? found - start : available;
        m_position += found ? length + 1 : length;
        if (m_skipping) {
            m_skipping = !found;
            continue;
        }
        if (found && m_partial.isEmpty())
            return line(QByteArrayView(start, length));
        if (m_partial.size() + length > MaxHeldBytes) {
            m_partial.append(start, std::min(length, MaxHeldBytes - m_partial.size()));
            m_partialTaken = true;
            m_skipping = !found;
            ++m_number;
            return {Kind::TooLong, m_partial, m_number};
        }
        m_partial.append(start, length);
        if (found) {
            m_partialTaken = true;
            return line(m_partial);
        }
    }
}

} // namespace cli
