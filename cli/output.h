// What the command writes: its lines, gathered and written in large pieces; one JSON object a line; and its
// messages on the error stream.
#pragma once

#include "color/tcolor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace cli {

// The name every message starts with.
inline constexpr QLatin1String ProgramName("huemill-color");

enum class WriteResult
{
    Written,
    Closed, // the reader has gone, as a pipe's when the next command has read what it wanted
    Failed
};

class OutputSink
{
public:
    virtual ~OutputSink() = default;
    virtual WriteResult write(const char *data, qint64 size) = 0;
};

// Where the output and the messages go, as far as their order goes.
enum class Streams
{
    // Nothing is known of them, or a terminal shows them: a message is written at once, after the output
    // before it.
    Ordered,
    // Apart (two files, or one of them /dev/null): each is gathered on its own, their order being nobody's to
    // see.
    Apart,
    // One place (2>&1 into a pipe or file): gathered together in the order written, and written as one.
    Shared
};

// What a terminal is told to paint before each colour, if anything.
enum class Swatches
{
    None,
    Palette256, // the nearest of the 256 colours every colour terminal has
    TrueColor
};

class Output
{
public:
    Output(OutputSink &output, OutputSink &errors, Streams streams = Streams::Ordered)
        : m_output(output), m_errors(errors), m_streams(streams)
    {}

    // Pieces of one line go straight into the pending output; endLine() closes the line.
    void put(QLatin1String text) { m_pending.append(text.data(), text.size()); }
    void put(QStringView text);
    // The text as a JSON string, quotes included.
    void putJson(QStringView text);
    void endLine();
    void line(QStringView text)
    {
        put(text);
        endLine();
    }
    // Writes what is pending, the output's and the messages'. Once the output has failed or its reader has
    // gone, what comes for it is dropped.
    void flush();
    // A small square of the colour and a space, before the colour's text; nothing unless swatches are on.
    void swatch(TColor color)
    {
        if (m_swatches != Swatches::None)
            paintSwatch(color);
    }
    void setSwatches(Swatches swatches) { m_swatches = swatches; }
    // "huemill-color: message" on the error stream, after the output before it where their order shows.
    void error(const QString &message);
    // The same, for a message that is ASCII already: its pieces, in order, without the name and the line end.
    void error(std::initializer_list<QByteArrayView> pieces);

    // A write failed: the call's status says so.
    bool failed() const { return m_failed; }
    // Failed, or nobody reads on: there is no point in more work.
    bool gone() const { return m_gone; }

private:
    void paintSwatch(TColor color);
    void flushOutput();
    void flushErrors();
    void putError(const char *data, qsizetype size);

    OutputSink &m_output;
    OutputSink &m_errors;
    Streams m_streams;
    QByteArray m_pending;
    // The messages gathered while the streams are apart; while they are shared, they are in m_pending.
    QByteArray m_pendingErrors;
    Swatches m_swatches = Swatches::None;
    bool m_failed = false;
    bool m_gone = false;
};

// v with that many decimals (0 to 9), as QString::number(v, 'f', decimals) writes it.
QByteArray FixedDecimals(double v, int decimals);

// The index of the 256-colour palette nearest to the colour: of its cube or of its greys, never of the first
// sixteen, which each terminal sets as it likes.
int NearestOf256(TColor color);

// One JSON object on a line of its own: {"key":value,...}. end() closes it.
class JsonLine
{
public:
    explicit JsonLine(Output &output);
    JsonLine &string(QLatin1String key, QStringView value);
    // A number or a literal as it is written: 4.47, 202, true.
    JsonLine &plain(QLatin1String key, QStringView value);
    JsonLine &plain(QLatin1String key, QLatin1String value);
    JsonLine &boolean(QLatin1String key, bool value);
    void end();

private:
    void key(QLatin1String key);

    Output &m_output;
    bool m_first = true;
};

} // namespace cli
