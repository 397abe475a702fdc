#include "cli/output.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace cli {
namespace {

// What is gathered before it is written: large enough that a write costs little a line, small enough that a
// slow reader sees the output come.
constexpr qsizetype FlushBytes = 1 << 16;

// The levels of the 6x6x6 cube that the 256 colours hold from index 16.
constexpr std::array<int, 6> CubeLevels{0, 95, 135, 175, 215, 255};

int nearestLevel(int value)
{
    int best = 0;
    for (int i = 1; i < int(CubeLevels.size()); ++i) {
        if (std::abs(CubeLevels.at(size_t(i)) - value) < std::abs(CubeLevels.at(size_t(best)) - value))
            best = i;
    }
    return best;
}

int distance(int r, int g, int b, TColor color)
{
    return (r - color.red()) * (r - color.red()) + (g - color.green()) * (g - color.green()) +
           (b - color.blue()) * (b - color.blue());
}

} // namespace

QByteArray FixedDecimals(double v, int decimals)
{
    // The toolkit writes the decimal nearest to the double's exact value. So does this, wherever v times
    // the power of ten lies clearly off a half: that product is rounded once, by less than a 2^-52th of
    // itself, which a margin of 2^-40 of it leaves no room to cross the half. A value near a half, and a
    // value too large or not a number, take the toolkit's own road.
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const double scaled = v * double(scale);
    if (decimals < 0 || decimals > 9 || std::signbit(v) || !(v >= 0) || !(scaled < 1e15))
        return QString::number(v, 'f', decimals).toLatin1();
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::abs(fraction - 0.5) <= std::max(1.0, scaled) * 0x1p-40)
        return QString::number(v, 'f', decimals).toLatin1();
    const qint64 rounded = qint64(whole) + (fraction > 0.5 ? 1 : 0);
    std::array<char, 32> reversed{};
    std::size_t n = 0;
    for (qint64 rest = rounded; rest > 0 || n <= std::size_t(decimals); rest /= 10) {
        if (n == std::size_t(decimals) && decimals > 0)
            reversed.at(n++) = '.';
        reversed.at(n++) = char('0' + rest % 10);
    }
    QByteArray text(qsizetype(n), Qt::Uninitialized);
    for (std::size_t i = 0; i < n; ++i)
        text[qsizetype(i)] = reversed.at(n - 1 - i);
    return text;
}

int NearestOf256(TColor color)
{
    const int r = nearestLevel(color.red());
    const int g = nearestLevel(color.green());
    const int b = nearestLevel(color.blue());
    const int cube = 16 + 36 * r + 6 * g + b;
    const int cubeDistance =
        distance(CubeLevels.at(size_t(r)), CubeLevels.at(size_t(g)), CubeLevels.at(size_t(b)), color);
    // The 24 greys from 8 to 238, steps of 10, between the cube's own.
    const int average = (color.red() + color.green() + color.blue()) / 3;
    const int grey = std::clamp((average - 3) / 10, 0, 23);
    const int level = 8 + 10 * grey;
    return distance(level, level, level, color) < cubeDistance ? 232 + grey : cube;
}

void Output::put(QStringView text)
{
    // The texts are ASCII but for a user's own input echoed in JSON; that takes the slow road.
    const qsizetype start = m_pending.size();
    m_pending.resize(start + text.size());
    char *to = m_pending.data() + start;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            m_pending.truncate(start);
            m_pending += text.toUtf8();
            return;
        }
        *to++ = char(c.unicode());
    }
}

void Output::putJson(QStringView text)
{
    m_pending += '"';
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        put(text.sliced(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '"':
            put(QLatin1String("\\\""));
            break;
        case '\\':
            put(QLatin1String("\\\\"));
            break;
        case '\n':
            put(QLatin1String("\\n"));
            break;
        case '\r':
            put(QLatin1String("\\r"));
            break;
        case '\t':
            put(QLatin1String("\\t"));
            break;
        default:
            m_pending += QByteArrayLiteral("\\u00") + QByteArray::number(c, 16).rightJustified(2, '0');
        }
    }
    put(text.sliced(plain));
    m_pending += '"';
}

void Output::endLine()
{
    m_pending += '\n';
    if (m_pending.size() >= FlushBytes)
        flush();
}

void Output::flush()
{
    flushOutput();
    flushErrors();
}

void Output::flushOutput()
{
    if (m_gone)
        m_pending.clear();
    if (m_pending.isEmpty())
        return;
    const WriteResult result = m_output.write(m_pending.constData(), m_pending.size());
    m_pending.clear();
    switch (result) {
    case WriteResult::Written:
        break;
    case WriteResult::Closed:
        // Nobody reads on, as when a pipe's next command has what it wanted: no fault, and no more work.
        m_gone = true;
        break;
    case WriteResult::Failed:
        m_gone = true;
        m_failed = true;
        error(QStringLiteral("cannot write the output"));
        break;
    }
}

void Output::flushErrors()
{
    if (m_pendingErrors.isEmpty())
        return;
    m_errors.write(m_pendingErrors.constData(), m_pendingErrors.size());
    m_pendingErrors.clear();
}

void Output::paintSwatch(TColor color)
{
    if (m_swatches == Swatches::TrueColor) {
        m_pending += "\x1b[48;2;" + QByteArray::number(color.red()) + ';' +
                     QByteArray::number(color.green()) + ';' + QByteArray::number(color.blue()) + 'm';
    } else {
        m_pending += "\x1b[48;5;" + QByteArray::number(NearestOf256(color)) + 'm';
    }
    m_pending += "  \x1b[0m ";
}

void Output::error(const QString &message)
{
    const QByteArray text = (ProgramName + QLatin1String(": ") + message + QLatin1Char('\n')).toUtf8();
    putError(text.constData(), text.size());
}

void Output::error(std::initializer_list<QByteArrayView> pieces)
{
    qsizetype size = ProgramName.size() + 3;
    for (QByteArrayView piece : pieces)
        size += piece.size();
    QVarLengthArray<char, 256> text;
    text.reserve(size);
    text.append(ProgramName.data(), ProgramName.size());
    text.append(": ", 2);
    for (QByteArrayView piece : pieces)
        text.append(piece.data(), piece.size());
    text.append('\n');
    putError(text.constData(), text.size());
}

void Output::putError(const char *data, qsizetype size)
{
    switch (m_streams) {
    case Streams::Ordered:
        flushOutput();
        m_errors.write(data, size);
        return;
    case Streams::Apart:
        m_pendingErrors.append(data, size);
        if (m_pendingErrors.size() >= FlushBytes)
            flushErrors();
        return;
    case Streams::Shared:
        // Once the output has gone, so has what it gathered: a message still goes where it can.
        if (m_gone) {
            m_errors.write(data, size);
            return;
        }
        m_pending.append(data, size);
        if (m_pending.size() >= FlushBytes)
            flushOutput();
        return;
    }
}

JsonLine::JsonLine(Output &output) : m_output(output)
{
    m_output.put(QLatin1String("{"));
}

void JsonLine::key(QLatin1String key)
{
    m_output.put(m_first ? QLatin1String("\"") : QLatin1String(",\""));
    m_first = false;
    m_output.put(key);
    m_output.put(QLatin1String("\":"));
}

JsonLine &JsonLine::string(QLatin1String key, QStringView value)
{
    this->key(key);
    m_output.putJson(value);
    return *this;
}

JsonLine &JsonLine::plain(QLatin1String key, QStringView value)
{
    this->key(key);
    m_output.put(value);
    return *this;
}

JsonLine &JsonLine::plain(QLatin1String key, QLatin1String value)
{
    this->key(key);
    m_output.put(value);
    return *this;
}

JsonLine &JsonLine::boolean(QLatin1String key, bool value)
{
    return plain(key, value ? QLatin1String("true") : QLatin1String("false"));
}

void JsonLine::end()
{
    m_output.put(QLatin1String("}"));
    m_output.endLine();
}

} // namespace cli
