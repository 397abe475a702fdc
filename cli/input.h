// What the command reads: its standard input, in chunks, split into lines without holding more than one
// line's cap.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace cli {

class InputSource
{
public:
    virtual ~InputSource() = default;
    // Up to size bytes, as soon as some are there; 0 at the end, -1 on an error.
    virtual qint64 read(char *data, qint64 size) = 0;
};

class LineReader
{
public:
    // No colour comes near it; a longer line is a bad input, and the rest of it is passed over unstored.
    static constexpr qsizetype MaxLineBytes = 4096;

    enum class Kind
    {
        Line,    // bytes is the line without its end (a CR before the LF is dropped)
        TooLong, // bytes is the line's start, more than MaxLineBytes of it
        End,
        ReadFailed
    };
    struct Next
    {
        Kind kind;
        QByteArrayView bytes; // valid until the next call
        qint64 number;        // of the line, from 1
    };

    // beforeRead runs before each read of the input, which may wait for the user; when it returns false,
    // nothing more is read and the input ends there.
    explicit LineReader(InputSource &input, std::function<bool()> beforeRead = {});

    Next next();

private:
    Next line(QByteArrayView bytes);

    InputSource &m_input;
    std::function<bool()> m_beforeRead;
    QByteArray m_chunk; // the last read's bytes; m_position is the first not yet taken
    qsizetype m_position = 0;
    QByteArray m_partial; // the start of a line that crosses reads
    bool m_partialTaken = false;
    bool m_skipping = false; // within a line already reported as too long
    bool m_atEnd = false;
    qint64 m_number = 0;
};

} // namespace cli
