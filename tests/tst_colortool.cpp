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
    bool write(const char *data, qint64 size) override
    {
        ++writes;
        if (refuse)
            return false;
        bytes.append(data, size);
        return true;
    }
    QByteArray bytes;
    int writes = 0;
    bool refuse = false;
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

    // Once the output fails, the command says so once and reads no further.
    void outputThatCannotBeWritten()
    {
        PiecewiseInput input("#111111\n#222222\n#333333\n", 8);
        qint64 lastRead = -1;
        input.beforeRead = [&](qint64 position) { lastRead = position; };
        Collect out, err;
        out.refuse = true;
        QCOMPARE(cli::RunColorTool(FormatHtml, input, out, err), int(cli::ExitBadInput));
        QCOMPARE(out.writes, 1);
        QCOMPARE(err.bytes, QByteArray("huemill-color: cannot write the output\n"));
        QCOMPARE(lastRead, 0);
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
