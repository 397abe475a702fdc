// The program's text files: 8-bit lines, read up to CR (with an optional LF) and written with CR LF.
// Every failing step raises EInOutError with the system's own description.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Reads a text file line by line. A line ends at a CR; an LF right after it belongs to the line end,
// a lone LF is an ordinary character. Ctrl+Z ends the file; past the end every line is empty.
class TextFileReader
{
public:
    TextFileReader() = default;
    // Closes a file still open without reporting; close() is the checked way.
    ~TextFileReader();
    TextFileReader(const TextFileReader &) = delete;
    TextFileReader &operator=(const TextFileReader &) = delete;

    void open(const QString &path);
    QByteArray readLine();
    void close();
    bool isOpen() const { return m_fd >= 0; }

private:
    bool fill();

    int m_fd = -1;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_ended = false;
};

// Replaces the file's content with the lines, each followed by CR LF. A regular file is replaced through a
// temporary file beside it, so a failure leaves the old content whole; where the directory cannot take a new
// file, and for what is not a regular file (a device), the file is written in place.
void WriteTextFile(const QString &path, const QList<QByteArray> &lines);

} // namespace platform
