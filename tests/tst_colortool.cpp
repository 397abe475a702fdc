// How the command meets its streams: input in pieces, answers before the next piece, failing streams.
#include "cli/colortool.h"
#include "cli/inputtext.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>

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

// Lines with a message before an answer, a message instead of one, and answers alone, as each stream gets
// them and as one place holding both gets them.
const QByteArray MixedInput = "oklch(0.7 0.3 30)\n#111111\nnot a colour\noklch(50% 0.2 140deg)\n";
const QByteArray MixedAnswers = "#FF5843\n#111111\n#007A00\n";
const QByteArray MixedMessages =
    "huemill-color: 'oklch(0.7 0.3 30)' mapped into sRGB; deltaEOK 0.095\n"
    "huemill-color: line 3: 'not a colour' is not a colour; expected #RRGGBB, #RGB, #RRGGBBFF, RRGGBB, "
    "rgb(), "
    "hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), r,g,b or a colour name such as "
    "rebeccapurple\n"
    "huemill-color: 'oklch(50% 0.2 140deg)' mapped into sRGB; deltaEOK 0.030\n";
const QByteArray MixedInOrder =
    "huemill-color: 'oklch(0.7 0.3 30)' mapped into sRGB; deltaEOK 0.095\n#FF5843\n#111111\n"
    "huemill-color: line 3: 'not a colour' is not a colour; expected #RRGGBB, #RGB, #RRGGBBFF, RRGGBB, "
    "rgb(), "
    "hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), r,g,b or a colour name such as "
    "rebeccapurple\n"
    "huemill-color: 'oklch(50% 0.2 140deg)' mapped into sRGB; deltaEOK 0.030\n#007A00\n";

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

    // However the two streams are gathered, each gets the same bytes; one place holding both gets them in the
    // order they were written, and gathering writes each stream once for all the lines of one read.
    void streamsGathered_data()
    {
        QTest::addColumn<cli::Streams>("streams");
        QTest::addColumn<int>("mostWrites"); // of each stream, -1 for no bound
        QTest::newRow("ordered") << cli::Streams::Ordered << -1;
        QTest::newRow("apart") << cli::Streams::Apart << 1;
        QTest::newRow("shared") << cli::Streams::Shared << 1;
    }
    void streamsGathered()
    {
        QFETCH(cli::Streams, streams);
        QFETCH(int, mostWrites);
        const QStringList arguments = FormatHtml + QStringList{QStringLiteral("--keep-going")};
        {
            PiecewiseInput input(MixedInput, 1 << 20);
            Collect out, err;
            QCOMPARE(cli::RunColorTool(arguments, input, out, err, {}, streams), int(cli::ExitBadInput));
            if (streams == cli::Streams::Shared) {
                QCOMPARE(out.bytes + err.bytes, MixedInOrder);
            } else {
                QCOMPARE(out.bytes, MixedAnswers);
                QCOMPARE(err.bytes, MixedMessages);
            }
            if (mostWrites >= 0)
                QVERIFY2(
                    out.writes <= mostWrites && err.writes <= mostWrites,
                    (QByteArray::number(out.writes) + " and " + QByteArray::number(err.writes)).constData());
        }
        if (streams == cli::Streams::Apart)
            return;
        PiecewiseInput input(MixedInput, 1 << 20);
        Collect both;
        QCOMPARE(cli::RunColorTool(arguments, input, both, both, {}, streams), int(cli::ExitBadInput));
        QCOMPARE(both.bytes, MixedInOrder);
    }

    // Whoever feeds one line at a time sees its answer and its message before the next line is read.
    void messagesBeforeTheNextRead_data() { streamsGathered_data(); }
    void messagesBeforeTheNextRead()
    {
        QFETCH(cli::Streams, streams);
        // Each line as long as a read's piece.
        PiecewiseInput input("oklch(0.7 0.3 30)\n#111111          \n", 18);
        Collect out, err;
        QList<QByteArray> seen;
        input.beforeRead = [&](qint64) { seen.append(out.bytes + '|' + err.bytes); };
        QCOMPARE(cli::RunColorTool(FormatHtml, input, out, err, {}, streams), int(cli::ExitOk));
        const QByteArray notice = "huemill-color: 'oklch(0.7 0.3 30)' mapped into sRGB; deltaEOK 0.095\n";
        const QList<QByteArray> expected =
            streams == cli::Streams::Shared
                ? QList<QByteArray>{"|", notice + "#FF5843\n|", notice + "#FF5843\n#111111\n|"}
                : QList<QByteArray>{"|", "#FF5843\n|" + notice, "#FF5843\n#111111\n|" + notice};
        QCOMPARE(seen, expected);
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
        QTest::addColumn<cli::Streams>("streams");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        for (const auto &[name, streams] :
             {std::pair{"", cli::Streams::Ordered}, std::pair{", gathered apart", cli::Streams::Apart},
              std::pair{", gathered together", cli::Streams::Shared}}) {
            QTest::addRow("the write fails%s", name)
                << cli::WriteResult::Failed << streams << int(cli::ExitBadInput)
                << QByteArray("huemill-color: cannot write the output\n");
            QTest::addRow("the reader has gone%s", name)
                << cli::WriteResult::Closed << streams << int(cli::ExitOk) << QByteArray();
        }
    }
    void outputThatCannotBeWritten()
    {
        QFETCH(cli::WriteResult, refuse);
        QFETCH(cli::Streams, streams);
        PiecewiseInput input("#111111\n#222222\n#333333\n", 8);
        qint64 lastRead = -1;
        input.beforeRead = [&](qint64 position) { lastRead = position; };
        Collect out, err;
        out.refuse = refuse;
        QTEST(cli::RunColorTool(FormatHtml, input, out, err, {}, streams), "status");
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

    // Swatches come on a terminal that takes colour, or when asked for; never into a pipe by themselves.
    void chooseSwatches_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("noColor");
        QTest::addColumn<QString>("colorTerm");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("swatches"); // -1: the value is refused

        const int none = int(cli::Swatches::None);
        const int palette = int(cli::Swatches::Palette256);
        const int full = int(cli::Swatches::TrueColor);
        QTest::newRow("auto, a pipe") << "auto" << false << ""
                                      << "truecolor"
                                      << "xterm" << none;
        QTest::newRow("auto, a terminal") << "auto" << true << ""
                                          << ""
                                          << "xterm-256color" << palette;
        QTest::newRow("auto, truecolor") << "auto" << true << ""
                                         << "truecolor"
                                         << "xterm" << full;
        QTest::newRow("auto, 24bit") << "auto" << true << ""
                                     << "24bit"
                                     << "xterm" << full;
        QTest::newRow("auto, another COLORTERM") << "auto" << true << ""
                                                 << "yes"
                                                 << "xterm" << palette;
        QTest::newRow("auto, NO_COLOR=1") << "auto" << true << "1"
                                          << "truecolor"
                                          << "xterm" << none;
        QTest::newRow("auto, NO_COLOR=0 is set too") << "auto" << true << "0"
                                                     << ""
                                                     << "xterm" << none;
        QTest::newRow("auto, NO_COLOR empty") << "auto" << true << ""
                                              << ""
                                              << "xterm" << palette;
        QTest::newRow("auto, a dumb terminal") << "auto" << true << ""
                                               << ""
                                               << "dumb" << none;
        QTest::newRow("always, a pipe") << "always" << false << ""
                                        << ""
                                        << "" << palette;
        QTest::newRow("always, a pipe, truecolor") << "always" << false << ""
                                                   << "truecolor"
                                                   << "" << full;
        QTest::newRow("always wins over NO_COLOR") << "always" << true << "1"
                                                   << ""
                                                   << "xterm" << palette;
        QTest::newRow("always, a dumb terminal") << "always" << true << ""
                                                 << ""
                                                 << "dumb" << palette;
        QTest::newRow("never, a terminal") << "never" << true << ""
                                           << "truecolor"
                                           << "xterm" << none;
        QTest::newRow("a choice in capitals") << "Always" << true << ""
                                              << ""
                                              << "xterm" << -1;
        QTest::newRow("no choice") << "" << true << ""
                                   << ""
                                   << "xterm" << -1;
    }
    void chooseSwatches()
    {
        QFETCH(QString, when);
        QFETCH(bool, terminal);
        QFETCH(int, swatches);
        cli::Terminal where;
        where.output = terminal;
        QFETCH(QString, noColor);
        QFETCH(QString, colorTerm);
        QFETCH(QString, term);
        where.noColor = noColor;
        where.colorTerm = colorTerm;
        where.term = term;
        const std::optional<cli::Swatches> chosen = cli::ChooseSwatches(when, where);
        QCOMPARE(chosen ? int(*chosen) : -1, swatches);
    }

    // Each colour a command writes has its swatch before it, and nothing else of the text changes.
    void swatchesBeforeColors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("colorTerm");
        QTest::addColumn<QByteArray>("out");

        const QByteArray orange = "\x1b[48;2;200;100;50m  \x1b[0m ";
        const QByteArray white = "\x1b[48;2;255;255;255m  \x1b[0m ";
        QTest::newRow("format, 24-bit")
            << QStringList{"format", "html", "#C86432"} << "truecolor" << orange + "#C86432\n";
        QTest::newRow("format, the nearest of 256")
            << QStringList{"format", "c", "#C86432", "#FFFFFF", "#767676", "#050505"} << ""
            << QByteArray("\x1b[48;5;167m  \x1b[0m 0x3264C8\n\x1b[48;5;231m  \x1b[0m 0xFFFFFF\n"
                          "\x1b[48;5;243m  \x1b[0m 0x767676\n\x1b[48;5;232m  \x1b[0m 0x050505\n");
        QTest::newRow("format all: after each form's name")
            << QStringList{"format", "all", "#C86432"} << "24bit"
            << "html   " + orange + "#C86432\njava   " + orange + "0xC86432\nc      " + orange +
                   "0x3264C8\nvb     " + orange + "&H3264C8&\npascal " + orange + "$003264C8\nhex    " +
                   orange + "#c86432\nshort  " + orange + "#c86432\nrgb    " + orange +
                   "rgb(200, 100, 50)\nhsl    " + orange + "hsl(20, 60%, 49%)\nhwb    " + orange +
                   "hwb(20 19.6% 21.6%)\nlab    " + orange + "lab(54.2 38 46)\nlch    " + orange +
                   "lch(54.2 60 50.4)\noklab  " + orange + "oklab(0.614 0.1 0.101)\noklch  " + orange +
                   "oklch(0.614 0.142 45)\np3     " + orange +
                   "color(display-p3 0.734 0.413 0.243)\nname   " + orange + "chocolate (nearest)\n";
        QTest::newRow("safe: the snapped colour's") << QStringList{"safe", "#F45420"} << "truecolor"
                                                    << QByteArray("\x1b[48;2;255;102;51m  \x1b[0m #FF6633\n");
        QTest::newRow("contrast: each of the two")
            << QStringList{"contrast", "#C86432", "white"} << "truecolor"
            << "3.94:1  " + orange + "#C86432 on " + white +
                   "#FFFFFF  normal text: AA fail, AAA fail  large text: AA pass, AAA fail\n";
        QTest::newRow("html: the line's colours before it")
            << QStringList{"html", "--link", "#C86432"} << "truecolor"
            << "\x1b[48;2;255;255;255m  \x1b[0m \x1b[48;2;0;0;0m  \x1b[0m " + orange +
                   "\x1b[48;2;0;128;0m  \x1b[0m \x1b[48;2;255;0;255m  \x1b[0m <body bgcolor=\"#FFFFFF\"  "
                   "text=\"#000000\"  link=\"#C86432\"  alink=\"#008000\"  vlink=\"#FF00FF\" >\n"
                   "\x1b[48;2;255;255;255m  \x1b[0m \x1b[48;2;0;0;0m  \x1b[0m Body { background-color: "
                   "#FFFFFF;    "
                   "color: #000000; }\n" +
                   orange +
                   "A:link { color: #C86432 }\n\x1b[48;2;0;128;0m  \x1b[0m A:active { color: #008000 }\n"
                   "\x1b[48;2;255;0;255m  \x1b[0m A:visited { color: #FF00FF }\n\x1b[48;2;0;0;0m  \x1b[0m "
                   "<font "
                   "color=\"#000000\" > </font>\n\x1b[48;2;0;0;0m  \x1b[0m P {color: #000000}\n";
        QTest::newRow("json: for programs, none")
            << QStringList{"--json", "safe", "#F45420"} << "truecolor"
            << QByteArray("{\"input\":\"#F45420\",\"safe\":\"#FF6633\"}\n");
        QTest::newRow("--color=never on a terminal")
            << QStringList{"--color=never", "safe", "#F45420"} << "truecolor" << QByteArray("#FF6633\n");
    }
    void swatchesBeforeColors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, colorTerm);
        PiecewiseInput input({}, 1);
        Collect out, err;
        cli::Terminal terminal;
        terminal.output = true;
        terminal.colorTerm = colorTerm;
        terminal.term = QStringLiteral("xterm-256color");
        QCOMPARE(cli::RunColorTool(QStringList{QStringLiteral("huemill-color")} + arguments, input, out, err,
                                   terminal),
                 int(cli::ExitOk));
        QCOMPARE(err.bytes, QByteArray());
        QTEST(out.bytes, "out");
    }

    // The quick road's numbers are the toolkit's, digit for digit: over a broad sample of each size of
    // number, at and beside the halves, where a decimal's rounding turns, and at the ends of the road.
    void fixedDecimalsAsTheToolkit()
    {
        QRandomGenerator random(11);
        QList<double> values{0.0,         -0.0, 0.0005,       0.0625,
                             0.1875,      2.5,  1e15,         1e-320,
                             123456.0005, -0.5, std::nan(""), std::numeric_limits<double>::infinity(),
                             1e300};
        for (int i = 0; i < 200000; ++i) {
            values.append(random.bounded(1.0));
            values.append(random.bounded(0.5) / (1 << random.bounded(20)));
            values.append(std::ldexp(random.bounded(1.0), random.bounded(-30, 50)));
            // A half of the third decimal and its neighbours.
            const double half = (random.bounded(20000) + 0.5) / 1000;
            values.append(half);
            values.append(std::nextafter(half, 0.0));
            values.append(std::nextafter(half, 1.0));
        }
        int failures = 0;
        for (const double v : values) {
            for (int decimals : {0, 1, 3, 6, 9}) {
                const QByteArray expected = QString::number(v, 'f', decimals).toLatin1();
                const QByteArray got = cli::FixedDecimals(v, decimals);
                if (got != expected && ++failures <= 5)
                    qWarning("%.17g with %d decimals: %s, not %s", v, decimals, got.constData(),
                             expected.constData());
            }
        }
        QCOMPARE(failures, 0);
    }

    // The quick road's quotes are QuoteInput's own, and every text off it takes QuoteInput's.
    void quoteInputUtf8_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a colour") << QStringLiteral("oklch(62.55% 0.1858 316.85deg)");
        QTest::newRow("blanks around it") << QStringLiteral("  #fff ");
        QTest::newRow("empty") << QString();
        QTest::newRow("60 characters") << QString(60, QLatin1Char('f'));
        QTest::newRow("61 characters, cut") << QString(61, QLatin1Char('f'));
        QTest::newRow("a backslash") << QStringLiteral("rgb(1\\,2,3)");
        QTest::newRow("a tab and an escape") << QStringLiteral("a\tb\x1b[31m");
        QTest::newRow("the last ASCII, DEL") << QStringLiteral("x\x7f");
        QTest::newRow("a tilde, printable") << QStringLiteral("~#fff");
        QTest::newRow("accented") << QStringLiteral("café");
        QTest::newRow("a kept byte") << cli::DecodeInput("ab\xff");
        QTest::newRow("right-to-left override") << QStringLiteral("abc\u202e");
    }
    void quoteInputUtf8()
    {
        QFETCH(QString, text);
        QCOMPARE(cli::QuoteInputUtf8(text), cli::QuoteInput(text).toUtf8());
    }

    // The cube's and the greys' colours map to themselves; others to the nearer of the two.
    void nearestOf256_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("index");
        QTest::newRow("black is the cube's") << 0 << 0 << 0 << 16;
        QTest::newRow("white is the cube's") << 255 << 255 << 255 << 231;
        QTest::newRow("the cube's 95, 135, 175") << 95 << 135 << 175 << 16 + 36 + 12 + 3;
        QTest::newRow("the first grey") << 8 << 8 << 8 << 232;
        QTest::newRow("the last grey") << 238 << 238 << 238 << 255;
        QTest::newRow("a grey between the cube's") << 118 << 118 << 118 << 243;
        QTest::newRow("orange") << 200 << 100 << 50 << 167;
        QTest::newRow("a colour far from any grey") << 255 << 0 << 0 << 196;
    }
    void nearestOf256()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QTEST(cli::NearestOf256(TColor::fromRgb(red, green, blue)), "index");
    }
};

QTEST_GUILESS_MAIN(tst_ColorTool)
#include "tst_colortool.moc"
