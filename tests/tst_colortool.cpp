// How the command meets its streams: input in pieces, answers before the next piece, failing streams.
#include "cli/colortool.h"

#include <QTest>
#include <functional>

namespace {

// Hands out the input in pieces of a fixed size; before each read it lets the test look at the output so far.
class PiecewiseInput : public cli::InputSource
{
public:
    PiecewiseInput(QByteArray data, qint64 piece) : m_data(std::move(data)), m_piece(piece) {}
    qint64 read(char *data, qint64 size) override
    {
        if (beforeRead)
            beforeRead(m_position);
        if (m_failAt >= 0 && m_position >= m_failAt)
            return -1;
        const qint64 n = std::min({size, m_piece, qint64(m_data.size()) - m_position});
        memcpy(data, m_data.constData() + m_position, size_t(n));
        m_position += n;
        return n;
    }
    void failAt(qint64 position) { m_failAt = position; }
    std::function<void(qint64 position)> beforeRead;

private:
    QByteArray m_data;
    qint64 m_piece;
    qint64 m_position = 0;
    qint64 m_failAt = -1;
};

class Collect : public cli::OutputSink
{
public:
    cli::WriteResult write(const char *data, qint64 size) override
    {
        ++writes;
        if (refuse != cli::WriteResult::Written)
            return refuse;
        bytes.append(data, size);
        return cli::WriteResult::Written;
    }
    QByteArray bytes;
    int writes = 0;
    cli::WriteResult refuse = cli::WriteResult::Written;
};

// The same byte, as /dev/zero gives it, but ending after 64 MiB so that a reader that stores it all fails
// the test instead of filling the memory; it counts what has been read.
class EndlessInput : public cli::InputSource
{
public:
    explicit EndlessInput(char byte) : m_byte(byte) {}
    qint64 read(char *data, qint64 size) override
    {
        size = std::min(size, (qint64(64) << 20) - total);
        memset(data, m_byte, size_t(size));
        total += size;
        return size;
    }
    qint64 total = 0;

private:
    char m_byte;
};

const QStringList FormatHtml{QStringLiteral("huemill-color"), QStringLiteral("format"),
                             QStringLiteral("html")};

} // namespace

class tst_ColorTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesSplitAcrossReads_data()
    {
        QTest::addColumn<qint64>("piece");
        QTest::newRow("one byte at a time") << qint64(1);
        QTest::newRow("three bytes") << qint64(3);
        QTest::newRow("a line and a bit") << qint64(9);
        QTest::newRow("all at once") << qint64(1 << 20);
    }
    void linesSplitAcrossReads()
    {
        QFETCH(qint64, piece);
        PiecewiseInput input("#c86432\r\n\ntomato\n  1,2,3  \n#FFF", piece);
        Collect out, err;
        QCOMPARE(cli::RunColorTool(FormatHtml, input, out, err), int(cli::ExitOk));
        QCOMPARE(out.bytes, QByteArray("#C86432\n#FF6347\n#010203\n#FFFFFF\n"));
        QCOMPARE(err.bytes, QByteArray());
    }

    // A colour typed at a terminal is answered before the next one is read.
    void answersBeforeTheNextRead()
    {
        PiecewiseInput input("#111111\n#222222\n", 8);
        Collect out, err;
        QList<QByteArray> seen;
        input.beforeRead = [&](qint64) { seen.append(out.bytes); };
        QCOMPARE(cli::RunColorTool(FormatHtml, input, out, err), int(cli::ExitOk));
        QCOMPARE(seen, (QList<QByteArray>{"", "#111111\n", "#111111\n#222222\n"}));
    }

    void inputThatCannotBeRead()
    {
        PiecewiseInput input("#111111\n#222222\n", 8);
        input.failAt(8);
        Collect out, err;
        QCOMPARE(cli::RunColorTool(FormatHtml, input, out, err), int(cli::ExitBadInput));
        QCOMPARE(out.bytes, QByteArray("#111111\n"));
        QCOMPARE(err.bytes, QByteArray("huemill-color: cannot read the standard input\n"));
    }

    // Once the output fails, the command says so once and reads no further; a reader that has gone is no
    // failure of ours, and the command ends quietly.
    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<cli::WriteResult>("refuse");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("the write fails") << cli::WriteResult::Failed << int(cli::ExitBadInput)
                                         << QByteArray("huemill-color: cannot write the output\n");
        QTest::newRow("the reader has gone") << cli::WriteResult::Closed << int(cli::ExitOk) << QByteArray();
    }
    void outputThatCannotBeWritten()
    {
        QFETCH(cli::WriteResult, refuse);
        PiecewiseInput input("#111111\n#222222\n#333333\n", 8);
        qint64 lastRead = -1;
        input.beforeRead = [&](qint64 position) { lastRead = position; };
        Collect out, err;
        out.refuse = refuse;
        QTEST(cli::RunColorTool(FormatHtml, input, out, err), "status");
        QCOMPARE(out.writes, 1);
        QTEST(err.bytes, "err");
        QCOMPARE(lastRead, 0);
    }

    // A line is at most 4096 bytes, however the reads cut it; past that it is a bad input, and the rest of it
    // is passed over.
    void longLines_data()
    {
        QTest::addColumn<qint64>("piece");
        QTest::newRow("one byte at a time") << qint64(1);
        QTest::newRow("the cap") << qint64(4096);
        QTest::newRow("the cap and a byte") << qint64(4097);
        QTest::newRow("all at once") << qint64(1 << 20);
    }
    void longLines()
    {
        QFETCH(qint64, piece);
        const QByteArray longest = QByteArray(4090, ' ') + "tomato";
        PiecewiseInput input("#111\r\n" + longest + "\r\n" + longest + "0\n\n" + longest + "\n" +
                                 QByteArray(9000, '#') + "\n#222",
                             piece);
        Collect out, err;
        const QStringList arguments = FormatHtml + QStringList{QStringLiteral("--keep-going")};
        QCOMPARE(cli::RunColorTool(arguments, input, out, err), int(cli::ExitBadInput));
        QCOMPARE(out.bytes, QByteArray("#111111\n#FF6347\n#FF6347\n#222222\n"));
        const QByteArray tooLong = "'... is too long for a colour; expected a line of at most 4096 bytes\n";
        QCOMPARE(err.bytes, "huemill-color: line 3: '" + QByteArray(60, ' ') + tooLong +
                                "huemill-color: line 6: '" + QByteArray(60, '#') + tooLong);
    }

    // Endless input without a line end ends the call at the first 4 KiB and a chunk, not at the memory's end.
    void endlessLineStopsTheCall()
    {
        EndlessInput input('\0');
        Collect out, err;
        QCOMPARE(cli::RunColorTool(FormatHtml, input, out, err), int(cli::ExitBadInput));
        QVERIFY2(input.total <= 1 << 17, QByteArray::number(input.total).constData());
        QCOMPARE(err.bytes, "huemill-color: line 1: '" + QByteArray("\\x00").repeated(60) +
                                "'... is too long for a colour; expected a line of at most 4096 bytes\n");
    }

    // The input is read once; a second "-" finds it used up rather than waiting for more.
    void secondDashFindsTheInputUsed()
    {
        PiecewiseInput input("#111111\n", 64);
        int reads = 0;
        input.beforeRead = [&](qint64) { ++reads; };
        Collect out, err;
        const QStringList arguments = FormatHtml + QStringList{"-", "#222222", "-"};
        QCOMPARE(cli::RunColorTool(arguments, input, out, err), int(cli::ExitOk));
        QCOMPARE(out.bytes, QByteArray("#111111\n#222222\n"));
        QCOMPARE(reads, 2);
    }
};

QTEST_GUILESS_MAIN(tst_ColorTool)
#include "tst_colortool.moc"
