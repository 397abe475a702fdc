// The program's text files: 8-bit lines, read up to CR, LF or CR LF and written with CR LF.
// Every failing step raises EInOutError with the system's own description.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Reads a text file line by line. A line ends at a CR, an LF or a CR LF, so that a file written on any
// system reads alike. Ctrl+Z ends the file; past the end every line is empty.
// A file is read without waiting (a pipe with no writer reads as empty), and its lines are cut at 1 MiB:
// a huge file or an endless device costs no more than the lines asked for. Paths are the file system's
// own bytes; the QString forms encode theirs.
class TextFileReader
{
public:
    TextFileReader() = default;
    // Closes a file still open without reporting; close() is the checked way.
    ~TextFileReader();
    TextFileReader(const TextFileReader &) = delete;
    TextFileReader &operator=(const TextFileReader &) = delete;

    void open(const QByteArray &path);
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

// True when path names something that exists, following links (a dangling link does not exist).
bool FileExists(const QByteArray &path);

// Replaces the file's content with the lines, each followed by CR LF. A regular file is replaced through a
// temporary file beside it, so a failure leaves the old content whole. Where the directory cannot take a
// new file, the file has other hard links or another owner, it is written in place, and a failure puts
// the old bytes back. What is not a regular file (a device) is written as it is.
// A symbolic link is written through only where every link on the way and the file it leads to have one
// owner, as the kernel's protected links have it; otherwise nothing is written and EInOutError says why.
// A successful replacement removes the running user's temporary files of the same name that a killed
// rewrite left behind, once they are a minute old and no rewrite holds them.
void WriteTextFile(const QByteArray &path, const QList<QByteArray> &lines);
void WriteTextFile(const QString &path, const QList<QByteArray> &lines);

} // namespace platform
