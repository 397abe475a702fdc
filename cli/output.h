// What the command writes: its lines, gathered and written in large pieces; one JSON object a line; and its
// messages on the error stream.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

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

class Output
{
public:
    Output(OutputSink &output, OutputSink &errors) : m_output(output), m_errors(errors) {}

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
    // Writes what is pending. Once the output has failed or its reader has gone, what comes is dropped.
    void flush();
    // "huemill-color: message" on the error stream.
    void error(const QString &message);

    // A write failed: the call's status says so.
    bool failed() const { return m_failed; }
    // Failed, or nobody reads on: there is no point in more work.
    bool gone() const { return m_gone; }

private:
    OutputSink &m_output;
    OutputSink &m_errors;
    QByteArray m_pending;
    bool m_failed = false;
    bool m_gone = false;
};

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
