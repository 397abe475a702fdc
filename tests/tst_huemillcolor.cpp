// The command as a user's shell runs it: a real process with no display.
#include "cli/colortool.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(HUEMILL_COLOR);

const QByteArray NotAColour =
    "is not a colour; expected #RRGGBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), "
    "color(srgb r g b), r,g,b or a colour name such as rebeccapurple\n";
const QByteArray SeeHelp = "huemill-color: see 'huemill-color --help'\n";

struct Result
{
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Nothing of a display reaches the command: it must need none.
QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    return env;
}

void prepare(QProcess &process, const QStringList &arguments)
{
    process.setProcessEnvironment(headless());
    process.setProgram(Program);
    process.setArguments(arguments);
}

Result run(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    prepare(process, arguments);
    process.start();
    Result result;
    if (!process.waitForStarted())
        return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.status = process.exitCode();
    return result;
}

QByteArray usage(const QByteArray &message)
{
    return "huemill-color: " + message + '\n' + SeeHelp;
}

} // namespace

class tst_HuemillColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("status");

        QTest::newRow("format html") << QStringList{"format", "html", "#C86432", "tomato"} << QByteArray()
                                     << QByteArray("#C86432\n#FF6347\n") << QByteArray() << 0;
        QTest::newRow("format c, every input form")
            << QStringList{"format",     "c",         "#C86432", "C86432", "#C63", "rgb(200, 100, 50)",
                           "200,100,50", "Light Blue"}
            << QByteArray() << QByteArray("0x3264C8\n0x3264C8\n0x3366CC\n0x3264C8\n0x3264C8\n0xE6D8AD\n")
            << QByteArray() << 0;
        QTest::newRow("format all")
            << QStringList{"format", "all", "200,100,50"} << QByteArray()
            << QByteArray(
                   "html   #C86432\njava   0xC86432\nc      0x3264C8\nvb     &H3264C8&\npascal $003264C8\n"
                   "rgb    rgb(200, 100, 50)\nhsl    hsl(20, 60%, 49%)\n")
            << QByteArray() << 0;
        QTest::newRow("format html, CSS's forms")
            << QStringList{"format",
                           "html",
                           "rebeccapurple",
                           "#C86432ff",
                           "#C63F",
                           "rgb(200 100 50)",
                           "rgba(200, 100, 50, 1)",
                           "rgb(78.4% 39.2% 19.6% / 100%)",
                           "hsl(210 50% 40%)",
                           "HSLA(0.5turn, 100%, 50%, 1)",
                           "hwb(120 0% 50%)",
                           "color(srgb 1 0.5 0)"}
            << QByteArray()
            << QByteArray("#663399\n#C86432\n#CC6633\n#C86432\n#C86432\n#C86432\n#336699\n#00FFFF\n#008000\n"
                          "#FF8000\n")
            << QByteArray() << 0;
        QTest::newRow("format rgb and hsl")
            << QStringList{"format", "rgb", "#C86432", "hsl(20 60% 49%)"} << QByteArray()
            << QByteArray("rgb(200, 100, 50)\nrgb(200, 100, 50)\n") << QByteArray() << 0;
        QTest::newRow("format HSL, with the decimals it takes to read back")
            << QStringList{"format", "HSL", "#C86432", "#663399", "#FF0002", "grey", "#44CB63", "#010101"}
            << QByteArray()
            << QByteArray("hsl(20, 60%, 49%)\nhsl(270, 50%, 40%)\nhsl(359.5, 100%, 50%)\nhsl(0, 0%, 50%)\n"
                          "hsl(134, 56.5%, 53.1%)\nhsl(0, 0%, 0.4%)\n")
            << QByteArray() << 0;
        QTest::newRow("half-transparent red is no navy")
            << QStringList{"format", "html", "#FF000080"} << QByteArray() << QByteArray()
            << QByteArray(
                   "huemill-color: '#FF000080' is not opaque; expected a colour without transparency\n")
            << 2;
        QTest::newRow("lab() inside sRGB") << QStringList{"format", "html", "lab(50% 40 59.5)"}
                                           << QByteArray() << QByteArray("#BF5700\n") << QByteArray() << 0;
        QTest::newRow("a colour outside sRGB is mapped, and says so")
            << QStringList{"format", "html", "color(display-p3 1 0 0)", "oklch(63.7% 0.237 25.331)"}
            << QByteArray() << QByteArray("#FF0B0C\n#FB2C36\n")
            << QByteArray("huemill-color: 'color(display-p3 1 0 0)' mapped into sRGB; deltaEOK 0.048\n") << 0;
        QTest::newRow("json: the mapping's deltaEOK")
            << QStringList{"--json", "format", "html", "hsl(30 200% 25%)"} << QByteArray()
            << QByteArray("{\"input\":\"hsl(30 200% "
                          "25%)\",\"html\":\"#AC5300\",\"mappedDeltaEOK\":0.0688384679723589}\n")
            << QByteArray("huemill-color: 'hsl(30 200% 25%)' mapped into sRGB; deltaEOK 0.069\n") << 0;
        QTest::newRow("fuzz: a channel past an int or a double clamps, as CSS clamps it")
            << QStringList{"format", "html", "rgb(1e10 0 0)", "rgb(0 1e400 0)"} << QByteArray()
            << QByteArray("#FF0000\n#00FF00\n") << QByteArray() << 0;
        QTest::newRow("a bad hsl() names its form")
            << QStringList{"format", "html", "hsl(120, 100, 50)"} << QByteArray() << QByteArray()
            << QByteArray("huemill-color: 'hsl(120, 100, 50)' is not a colour; expected hsl(h, s%, l%) or "
                          "hsl(h s% l%), the hue a number of degrees or with deg, grad, rad or turn\n")
            << 2;
        QTest::newRow("format vb, lines with blanks, CR LF, an empty line and no last newline")
            << QStringList{"format", "VB"} << QByteArray("#C86432\n\n  tomato \r\n#000000")
            << QByteArray("&H3264C8&\n&H4763FF&\n&H000000&\n") << QByteArray() << 0;
        QTest::newRow("- stands for the input between arguments")
            << QStringList{"format", "pascal", "#010203", "-", "#FFFFFF"} << QByteArray("#0A32C8\n#0B32C8\n")
            << QByteArray("$00030201\n$00C8320A\n$00C8320B\n$00FFFFFF\n") << QByteArray() << 0;
        QTest::newRow("--from c reads blue first")
            << QStringList{"--from", "c", "format", "html", "0x3264C8", "0xFF"} << QByteArray()
            << QByteArray("#C86432\n#FF0000\n") << QByteArray() << 0;
        QTest::newRow("--from vb into java") << QStringList{"--from", "vb", "format", "java", "&H3264C8&"}
                                             << QByteArray() << QByteArray("0xC86432\n") << QByteArray() << 0;
        QTest::newRow("safe, as the Browser Safe button snaps")
            << QStringList{"safe",    "#F45420", "#737373", "#730000", "#8C8C8C", "#8D8D8D",
                           "#191919", "#1A1A1A", "#000000", "#FFFFFF", "#008000"}
            << QByteArray()
            << QByteArray("#FF6633\n#808080\n#800000\n#808080\n#999999\n#000000\n#333333\n#000000\n#FFFFFF\n#"
                          "008000\n")
            << QByteArray() << 0;
        QTest::newRow("contrast #777 on white")
            << QStringList{"contrast", "#777", "white"} << QByteArray()
            << QByteArray("4.47:1  #777777 on #FFFFFF  normal text: AA fail, AAA fail  large text: AA pass, "
                          "AAA fail\n")
            << QByteArray() << 0;
        QTest::newRow("contrast --min met")
            << QStringList{"contrast", "black", "white", "--min", "4.5"} << QByteArray()
            << QByteArray("21.00:1  #000000 on #FFFFFF  normal text: AA pass, AAA pass  large text: AA pass, "
                          "AAA pass  minimum "
                          "4.5 met\n")
            << QByteArray() << 0;
        QTest::newRow("contrast --min not met")
            << QStringList{"contrast", "--min", "4.5", "#777", "white"} << QByteArray()
            << QByteArray("4.47:1  #777777 on #FFFFFF  normal text: AA fail, AAA fail  large text: AA pass, "
                          "AAA fail  minimum "
                          "4.5 not met\n")
            << QByteArray() << 1;
        QTest::newRow("contrast 4.4999998 is not rounded into a pass")
            << QStringList{"contrast", "white", "#9A6C5A", "--min", "4.5"} << QByteArray()
            << QByteArray("4.49:1  #FFFFFF on #9A6C5A  normal text: AA fail, AAA fail  large text: AA pass, "
                          "AAA fail  minimum "
                          "4.5 not met\n")
            << QByteArray() << 1;
        QTest::newRow("contrast of each input line against white")
            << QStringList{"contrast", "-", "white", "--min", "4.5"} << QByteArray("#777\n#767676\nblack\n")
            << QByteArray("4.47:1  #777777 on #FFFFFF  normal text: AA fail, AAA fail  large text: AA pass, "
                          "AAA fail  minimum 4.5 not "
                          "met\n"
                          "4.54:1  #767676 on #FFFFFF  normal text: AA pass, AAA fail  large text: AA pass, "
                          "AAA pass  minimum 4.5 met\n"
                          "21.00:1  #000000 on #FFFFFF  normal text: AA pass, AAA pass  large text: AA pass, "
                          "AAA pass  minimum 4.5 "
                          "met\n")
            << QByteArray() << 1;

        QTest::newRow("json format, the input as given")
            << QStringList{"--json", "format", "html", " tomato", "a\"b"} << QByteArray()
            << QByteArray("{\"input\":\" tomato\",\"html\":\"#FF6347\"}\n")
            << QByteArray("huemill-color: 'a\"b' " + NotAColour) << 2;
        QTest::newRow("json format all")
            << QStringList{"--json", "--from", "c", "format", "all", "0xFF"} << QByteArray()
            << QByteArray("{\"input\":\"0xFF\",\"html\":\"#FF0000\",\"java\":\"0xFF0000\",\"c\":\"0x0000FF\","
                          "\"vb\":\"&H0000FF&\",\"pascal\":\"$000000FF\",\"rgb\":\"rgb(255, 0, 0)\","
                          "\"hsl\":\"hsl(0, 100%, 50%)\"}\n")
            << QByteArray() << 0;
        QTest::newRow("json escapes what the input keeps")
            << QStringList{"--json", "safe", "tomato\t"} << QByteArray()
            << QByteArray("{\"input\":\"tomato\\t\",\"safe\":\"#FF6633\"}\n") << QByteArray() << 0;
        QTest::newRow("json safe of an input line")
            << QStringList{"safe", "--json"} << QByteArray("\t#F45420\n")
            << QByteArray("{\"input\":\"#F45420\",\"safe\":\"#FF6633\"}\n") << QByteArray() << 0;
        QTest::newRow("json contrast")
            << QStringList{"--json", "contrast", "#777", "white", "--min", "3"} << QByteArray()
            << QByteArray(
                   "{\"foreground\":\"#777777\",\"background\":\"#FFFFFF\",\"ratio\":4.47,\"normalAA\":false,"
                   "\"normalAAA\":false,\"largeAA\":true,\"largeAAA\":false,\"meetsMinimum\":true}\n")
            << QByteArray() << 0;

        QTest::newRow("html with the page's start colours")
            << QStringList{"html"} << QByteArray()
            << QByteArray("<body bgcolor=\"#FFFFFF\"  text=\"#000000\"  link=\"#0000FF\"  alink=\"#008000\"  "
                          "vlink=\"#FF00FF\" >\n"
                          "Body { background-color: #FFFFFF;    color: #000000; }\n"
                          "A:link { color: #0000FF }\n"
                          "A:active { color: #008000 }\n"
                          "A:visited { color: #FF00FF }\n"
                          "<font color=\"#000000\" > </font>\n"
                          "P {color: #000000}\n")
            << QByteArray() << 0;
        QTest::newRow("html with six colours, each in its place")
            << QStringList{"html",   "--font", "#FFFFFF", "--visited",    "10,20,30",     "--active", "#C63",
                           "--link", "tomato", "--text",  "rgb(1, 2, 3)", "--background", "#F45420"}
            << QByteArray()
            << QByteArray("<body bgcolor=\"#F45420\"  text=\"#010203\"  link=\"#FF6347\"  alink=\"#CC6633\"  "
                          "vlink=\"#0A141E\" >\n"
                          "Body { background-color: #F45420;    color: #010203; }\n"
                          "A:link { color: #FF6347 }\n"
                          "A:active { color: #CC6633 }\n"
                          "A:visited { color: #0A141E }\n"
                          "<font color=\"#FFFFFF\" > </font>\n"
                          "P {color: #FFFFFF}\n")
            << QByteArray() << 0;
        QTest::newRow("html --from pascal")
            << QStringList{"--from", "pascal", "html", "--background", "$003264C8"} << QByteArray()
            << QByteArray("<body bgcolor=\"#C86432\"  text=\"#000000\"  link=\"#0000FF\"  alink=\"#008000\"  "
                          "vlink=\"#FF00FF\" >\n"
                          "Body { background-color: #C86432;    color: #000000; }\n"
                          "A:link { color: #0000FF }\n"
                          "A:active { color: #008000 }\n"
                          "A:visited { color: #FF00FF }\n"
                          "<font color=\"#000000\" > </font>\n"
                          "P {color: #000000}\n")
            << QByteArray() << 0;
        QTest::newRow("json html")
            << QStringList{"--json", "html", "--link", "#F45420"} << QByteArray()
            << QByteArray(
                   "{\"body\":\"<body bgcolor=\\\"#FFFFFF\\\"  text=\\\"#000000\\\"  "
                   "link=\\\"#F45420\\\"  alink=\\\"#008000\\\"  vlink=\\\"#FF00FF\\\" >\","
                   "\"cssBody\":\"Body { background-color: #FFFFFF;    color: #000000; }\","
                   "\"cssLink\":\"A:link { color: #F45420 }\",\"cssActive\":\"A:active { color: #008000 }\","
                   "\"cssVisited\":\"A:visited { color: #FF00FF }\","
                   "\"font\":\"<font color=\\\"#000000\\\" > </font>\",\"cssFont\":\"P {color: #000000}\"}\n")
            << QByteArray() << 0;
        QTest::newRow("html with a bad colour writes no text")
            << QStringList{"html", "--keep-going", "--link", "nope", "--font", "#FFF"} << QByteArray()
            << QByteArray() << QByteArray("huemill-color: --link: 'nope' " + NotAColour) << 2;
        QTest::newRow("html colour with another command")
            << QStringList{"safe", "#fff", "--link", "red"} << QByteArray() << QByteArray()
            << usage("--link is for the html command only") << 2;
        QTest::newRow("html with a bare colour")
            << QStringList{"html", "#fff"} << QByteArray() << QByteArray()
            << usage("html takes its colours as options, such as --background C; '#fff' is not one") << 2;

        QTest::newRow("a bad argument stops the call")
            << QStringList{"safe", "#fff", "nope", "#000"} << QByteArray() << QByteArray("#FFFFFF\n")
            << QByteArray("huemill-color: 'nope' " + NotAColour) << 2;
        QTest::newRow("--keep-going skips a bad argument")
            << QStringList{"--keep-going", "safe", "#fff", "nope", "#000"} << QByteArray()
            << QByteArray("#FFFFFF\n#000000\n") << QByteArray("huemill-color: 'nope' " + NotAColour) << 2;
        QTest::newRow("a bad line stops the call")
            << QStringList{"format", "html"} << QByteArray("#111111\nnope\n#222222\n")
            << QByteArray("#111111\n") << QByteArray("huemill-color: line 2: 'nope' " + NotAColour) << 2;
        QTest::newRow("--keep-going over bad lines")
            << QStringList{"format", "html", "--keep-going"}
            << QByteArray("#111111\nnope\n\n#222222\n300,0,0\n") << QByteArray("#111111\n#222222\n")
            << QByteArray("huemill-color: line 2: 'nope' " + NotAColour +
                          "huemill-color: line 5: '300,0,0' has a channel out of range; expected 0 to 255 "
                          "for each\n")
            << 2;
        QTest::newRow("a line of 4096 bytes and its CR LF is still read")
            << QStringList{"safe"} << QByteArray(4092, ' ') + "#fff\r\n"
            << QByteArray("#FFFFFF\n") << QByteArray() << 0;
        QTest::newRow("a line longer than 4096 bytes stops the call")
            << QStringList{"safe"} << "#000\n" + QByteArray(4097, 'a') + "\n#fff\n"
            << QByteArray("#000000\n")
            << QByteArray("huemill-color: line 2: '" + QByteArray(60, 'a') +
                          "'... is too long for a colour; expected a line of at most 4096 bytes\n")
            << 2;
        QTest::newRow("--keep-going skips a line longer than 4096 bytes")
            << QStringList{"safe", "--keep-going"}
            << "#000\n" + QByteArray(200000, '0') + "\n" + QByteArray(4092, ' ') + "#fff\r\n#fff"
            << QByteArray("#000000\n#FFFFFF\n#FFFFFF\n")
            << QByteArray("huemill-color: line 2: '" + QByteArray(60, '0') +
                          "'... is too long for a colour; expected a line of at most 4096 bytes\n")
            << 2;
        QTest::newRow("a newline in an argument forges no second message")
            << QStringList{"safe", "nope\nhuemill-color: all is well"} << QByteArray() << QByteArray()
            << QByteArray("huemill-color: 'nope\\nhuemill-color: all is well' " + NotAColour) << 2;
        QTest::newRow("control bytes and bad UTF-8 of a line are shown escaped")
            << QStringList{"safe"} << QByteArrayLiteral("\x1b]0;owned\x07\x1b[2J\0\xff\xc3(\xe2\x82 a\\b\n")
            << QByteArray()
            << QByteArray("huemill-color: line 1: '\\x1b]0;owned\\x07\\x1b[2J\\x00\\xff\\xc3(\\xe2\\x82 "
                          "a\\\\b' " +
                          NotAColour)
            << 2;
        QTest::newRow("text direction and line separators of an argument are shown escaped")
            << QStringList{"safe", QString::fromUtf8("t\u202Eab\u2028c\u00e9\u0085")} << QByteArray()
            << QByteArray() << QByteArray("huemill-color: 't\\u202eab\\u2028c\xc3\xa9\\u0085' " + NotAColour)
            << 2;
        QTest::newRow("a long bad argument is cut to its first 60 characters")
            << QStringList{"safe", QString(59, QLatin1Char('x')) + QString::fromUtf8("\u00e9tail")}
            << QByteArray() << QByteArray()
            << QByteArray("huemill-color: '" + QByteArray(59, 'x') + "\xc3\xa9'... " + NotAColour) << 2;
        QTest::newRow("a bad argument of exactly 60 characters is shown whole")
            << QStringList{"safe", QString(60, QLatin1Char('x'))} << QByteArray() << QByteArray()
            << QByteArray("huemill-color: '" + QByteArray(60, 'x') + "' " + NotAColour) << 2;
        QTest::newRow("a refused literal")
            << QStringList{"--from", "pascal", "safe", "$80000008"} << QByteArray() << QByteArray()
            << QByteArray("huemill-color: '$80000008' is not a Pascal literal; expected $00BBGGRR, such as "
                          "$003264C8\n")
            << 2;
        QTest::newRow("transparency is refused")
            << QStringList{"format", "html", "transparent"} << QByteArray() << QByteArray()
            << QByteArray(
                   "huemill-color: 'transparent' is not opaque; expected a colour without transparency\n")
            << 2;
        QTest::newRow("a bad background")
            << QStringList{"contrast", "white", "nope", "--min", "3"} << QByteArray() << QByteArray()
            << QByteArray("huemill-color: 'nope' " + NotAColour) << 2;
        QTest::newRow("a bad line against a fixed colour")
            << QStringList{"contrast", "-", "white"} << QByteArray("nope\n") << QByteArray()
            << QByteArray("huemill-color: line 1: 'nope' " + NotAColour) << 2;

        QTest::newRow("no command")
            << QStringList{} << QByteArray() << QByteArray()
            << usage("a command is needed: format, safe, palette, contrast, html or pick") << 2;
        QTest::newRow("unknown command")
            << QStringList{"mix", "#fff"} << QByteArray() << QByteArray()
            << usage("'mix' is not a command; expected format, safe, palette, contrast, html or pick") << 2;
        QTest::newRow("format without a notation")
            << QStringList{"format"} << QByteArray() << QByteArray()
            << usage("format needs a notation: html, java, c, vb, pascal, rgb, hsl or all") << 2;
        QTest::newRow("format with an unknown notation")
            << QStringList{"format", "#fff", "#000"} << QByteArray() << QByteArray()
            << usage("'#fff' is not a notation; expected html, java, c, vb, pascal, rgb, hsl or all") << 2;
        QTest::newRow("unknown --from")
            << QStringList{"--from", "css", "safe", "#fff"} << QByteArray() << QByteArray()
            << usage("--from 'css' is not a notation; expected html, java, c, vb or pascal") << 2;
        QTest::newRow("--from without its value")
            << QStringList{"safe", "--from"} << QByteArray() << QByteArray()
            << usage("Missing value after '--from'") << 2;
        QTest::newRow("unknown option") << QStringList{"--bright", "safe", "#fff"} << QByteArray()
                                        << QByteArray() << usage("Unknown option 'bright'") << 2;
        QTest::newRow("unknown option with an escape sequence")
            << QStringList{"--a\x1b[2Jb", "safe"} << QByteArray() << QByteArray()
            << usage("Unknown option 'a\\x1b[2Jb'") << 2;
        QTest::newRow("unknown command quoted safely")
            << QStringList{"mix\r\n", "#fff"} << QByteArray() << QByteArray()
            << usage("'mix\\r\\n' is not a command; expected format, safe, palette, contrast, html or pick")
            << 2;
        QTest::newRow("unknown notation cut to 60 characters")
            << QStringList{"format", QString(70, QLatin1Char('n'))} << QByteArray() << QByteArray()
            << usage("'" + QByteArray(60, 'n') +
                     "'... is not a notation; expected html, java, c, vb, pascal, rgb, hsl or all")
            << 2;
        QTest::newRow("issue: --from would read the pick's #RRGGBB as a literal")
            << QStringList{"--from", "c", "pick"} << QByteArray() << QByteArray()
            << usage("--from is not for pick, whose colour comes from the screen") << 2;
        QTest::newRow("--from after pick's notation")
            << QStringList{"pick", "hsl", "--from", "html"} << QByteArray() << QByteArray()
            << usage("--from is not for pick, whose colour comes from the screen") << 2;
        QTest::newRow("--min with another command")
            << QStringList{"safe", "#fff", "--min", "3"} << QByteArray() << QByteArray()
            << usage("--min is for the contrast command only") << 2;
        QTest::newRow("--min not a ratio")
            << QStringList{"contrast", "black", "white", "--min", "4,5"} << QByteArray() << QByteArray()
            << usage("--min '4,5' is not a contrast ratio; expected a number from 1 to 21") << 2;
        QTest::newRow("--min above 21")
            << QStringList{"contrast", "black", "white", "--min", "22"} << QByteArray() << QByteArray()
            << usage("--min '22' is not a contrast ratio; expected a number from 1 to 21") << 2;
        QTest::newRow("contrast with one colour")
            << QStringList{"contrast", "black"} << QByteArray() << QByteArray()
            << usage("contrast needs two colours: the text FG and the background BG") << 2;
        QTest::newRow("contrast with both from the input")
            << QStringList{"contrast", "-", "-"} << QByteArray("#000\n#fff\n") << QByteArray()
            << usage("contrast reads only one of FG and BG from the standard input") << 2;
        QTest::newRow("palette with an argument") << QStringList{"palette", "#fff"} << QByteArray()
                                                  << QByteArray() << usage("palette takes no arguments") << 2;
    }
    void commands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const Result result = run(arguments, input);
        QTEST(result.err, "err");
        QTEST(result.out, "out");
        QTEST(result.status, "status");
        if (arguments.contains(QLatin1String("--json"))) {
            for (const QByteArray &line : result.out.split('\n')) {
                if (!line.isEmpty())
                    QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
            }
        }
    }

    void palette()
    {
        const Result result = run({QStringLiteral("palette")});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QByteArray());
        const QList<QByteArray> lines = result.out.split('\n');
        QCOMPARE(lines.size(), 225);
        QCOMPARE(lines.last(), QByteArray());
        const QByteArray first = "#000000\n#000080\n#008000\n#008080\n#800000\n#800080\n#808000\n#808080\n"
                                 "#000000\n#000033\n#000066\n";
        QVERIFY2(result.out.startsWith(first), result.out.left(first.size()).constData());
        QCOMPARE(lines.at(201), QByteArray("#FF6633"));
        QCOMPARE(lines.at(223), QByteArray("#FFFFFF"));

        const Result json = run({QStringLiteral("palette"), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QList<QByteArray> records = json.out.split('\n');
        QCOMPARE(records.size(), 225);
        QCOMPARE(records.at(201), QByteArray("{\"entry\":202,\"color\":\"#FF6633\"}"));
    }

    void helpAndVersion()
    {
        const Result help = run({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QCOMPARE(help.err, QByteArray());
        QCOMPARE(help.out, cli::ColorToolHelp().toUtf8() + '\n');
        QVERIFY(help.out.startsWith("Usage: huemill-color [options] command [arguments...]\n"));
        for (const char *text :
             {"format LANG COLOUR...", "safe COLOUR...", "palette", "contrast FG BG", "--json",
              "--keep-going", "--from <LANG>", "--min <RATIO>", "--version", "html", "--background <C>",
              "--text <C>", "--link <C>", "--active <C>", "--visited <C>", "--font <C>"})
            QVERIFY2(help.out.contains(text), text);
        // Help wins over whatever else is on the line.
        QCOMPARE(run({QStringLiteral("safe"), QStringLiteral("nope"), QStringLiteral("-h")}).out, help.out);

        const Result version = run({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("huemill-color " HUEMILL_VERSION "\n"));
    }

    // The manual page is set from the help: every part of it arrives, in roff, with nothing of the build left
    // in.
    void manualPage()
    {
        QFile file(QStringLiteral(HUEMILL_COLOR_MANPAGE));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray page = file.readAll();
        QVERIFY(page.startsWith(".TH HUEMILL-COLOR 1 \"\" \"huemill-color " HUEMILL_VERSION
                                "\" \"User Commands\"\n"));
        for (const char *text :
             {".SH NAME\nhuemill-color \\- Huemill's colour logic for scripts and build checks\n",
              ".SH SYNOPSIS\n.B huemill-color\n[options] command [arguments...]\n", ".SH DESCRIPTION\n",
              ".SH COMMANDS\n", ".SH OPTIONS\n", ".SH ARGUMENTS\n", "  \\-\\-keep\\-going   ",
              "  contrast FG BG  ", "0 on success; 1 when", "\\-\\-min <RATIO>"})
            QVERIFY2(page.contains(text), text);
        QVERIFY(!page.contains('@'));
        QVERIFY(!page.contains(HUEMILL_COLOR));
    }

    // Each command reads what the one before it writes.
    void pipeOfSeveralCommands()
    {
        QProcess snap, write, judge;
        prepare(snap, {QStringLiteral("safe")});
        prepare(write, {QStringLiteral("format"), QStringLiteral("c")});
        prepare(judge, {QStringLiteral("--from"), QStringLiteral("c"), QStringLiteral("contrast"),
                        QStringLiteral("-"), QStringLiteral("0xFFFFFF"), QStringLiteral("--min"),
                        QStringLiteral("3")});
        snap.setStandardOutputProcess(&write);
        write.setStandardOutputProcess(&judge);
        judge.start();
        write.start();
        snap.start();
        QVERIFY(snap.waitForStarted() && write.waitForStarted() && judge.waitForStarted());
        snap.write("#F45420\n#737373\n#1A1A1A\n");
        snap.closeWriteChannel();
        for (QProcess *p : {&snap, &write, &judge}) {
            QVERIFY(p->waitForFinished(30000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        }
        QCOMPARE(snap.exitCode(), 0);
        QCOMPARE(write.exitCode(), 0);
        QCOMPARE(judge.readAllStandardError(), QByteArray());
        QCOMPARE(judge.readAllStandardOutput(),
                 QByteArray("2.91:1  #FF6633 on #FFFFFF  normal text: AA fail, AAA fail  large text: AA "
                            "fail, AAA fail  minimum 3 not met\n"
                            "3.94:1  #808080 on #FFFFFF  normal text: AA fail, AAA fail  large text: AA "
                            "pass, AAA fail  minimum 3 met\n"
                            "12.63:1  #333333 on #FFFFFF  normal text: AA pass, AAA pass  large text: AA "
                            "pass, AAA pass  minimum 3 met\n"));
        QCOMPARE(judge.exitCode(), 1);
    }

    // Many lines cross the command's read chunks; none is lost, split or doubled.
    void manyLines()
    {
        QByteArray input, expected;
        for (int i = 0; i < 40000; ++i) {
            const QByteArray hex = QByteArray::number(i * 409 % 0x1000000, 16).rightJustified(6, '0');
            input += (i % 3 ? "#" : "  #") + hex + (i % 2 ? "\r\n" : "\n");
            expected += "#" + hex.toUpper() + '\n';
        }
        const Result result = run({QStringLiteral("format"), QStringLiteral("html")}, input);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(result.out.size(), expected.size());
        QVERIFY(result.out == expected);
    }

    // A line without an end is not stored: under an address-space limit far below what storing it would take,
    // the command still answers, and a regression fails here instead of eating the machine.
    void linesWithoutEndInBoundedMemory_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input"); // empty: an endless stream of zero bytes
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        const QByteArray tooLong = "'... is too long for a colour; expected a line of at most 4096 bytes\n";
        QTest::newRow("endless zero bytes")
            << QStringList{"safe"} << QByteArray() << QByteArray()
            << "huemill-color: line 1: '" + QByteArray("\\x00").repeated(60) + tooLong;
        QTest::newRow("a 48 MiB line between colours, --keep-going")
            << QStringList{"safe", "--keep-going"} << "#fff\n" + QByteArray(48 << 20, 'f') + "\nblack\n"
            << QByteArray("#FFFFFF\n#000000\n") << "huemill-color: line 2: '" + QByteArray(60, 'f') + tooLong;
    }
    void linesWithoutEndInBoundedMemory()
    {
#ifdef HUEMILL_SANITIZE
        QSKIP("AddressSanitizer reserves terabytes of address space; the release build checks the bound");
#endif
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
        QVERIFY2(!prlimit.isEmpty(), "prlimit (util-linux) is needed");
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(file.write(input), input.size());
        file.close();
        QProcess process;
        prepare(process,
                QStringList{QStringLiteral("--as=%1").arg(128 << 20), QStringLiteral("--"), Program} +
                    arguments);
        process.setProgram(prlimit);
        process.setStandardInputFile(input.isEmpty() ? QStringLiteral("/dev/zero") : file.fileName());
        process.start();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QTEST(process.readAllStandardError(), "err");
        QTEST(process.readAllStandardOutput(), "out");
        QCOMPARE(process.exitCode(), 2);
    }

    // Like other filters, the command ends quietly when the reader of its output goes away (| head -1).
    void readerOfTheOutputGone()
    {
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        QProcess process;
        prepare(process, {QStringLiteral("palette")});
        // As a shell starts a pipeline's commands: the closed pipe's signal at its default.
        process.setChildProcessModifier([out = ends[1]] {
            ::signal(SIGPIPE, SIG_DFL);
            ::dup2(out, STDOUT_FILENO);
        });
        process.start();
        ::close(ends[1]);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
    }

    // A descriptor the caller closed is no place for the program's own: what goes to a closed stream fails.
    void closedStreams_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("closed");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("status");
        const QStringList red{QStringLiteral("format"), QStringLiteral("html"), QStringLiteral("red")};
        QTest::newRow("issue: output closed") << red << QList<int>{STDOUT_FILENO} << QByteArray()
                                              << QByteArray("huemill-color: cannot write the output\n") << 2;
        QTest::newRow("output closed, with --help")
            << QStringList{QStringLiteral("--help")} << QList<int>{STDOUT_FILENO} << QByteArray()
            << QByteArray("huemill-color: cannot write the output\n") << 2;
        QTest::newRow("input closed")
            << QStringList{QStringLiteral("format"), QStringLiteral("html")} << QList<int>{STDIN_FILENO}
            << QByteArray() << QByteArray("huemill-color: cannot read the standard input\n") << 2;
        QTest::newRow("input closed, and not read")
            << red << QList<int>{STDIN_FILENO} << QByteArray("#FF0000\n") << QByteArray() << 0;
        QTest::newRow("errors closed")
            << red << QList<int>{STDERR_FILENO} << QByteArray("#FF0000\n") << QByteArray() << 0;
        QTest::newRow("all three closed") << red << QList<int>{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}
                                          << QByteArray() << QByteArray() << 2;
    }
    void closedStreams()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, closed);
        QProcess process;
        prepare(process, arguments);
        process.setChildProcessModifier([closed] {
            for (int fd : closed)
                ::close(fd);
        });
        process.start();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QTEST(process.readAllStandardOutput(), "out");
        QTEST(process.readAllStandardError(), "err");
        QTEST(process.exitCode(), "status");
    }

    void outputThatCannotBeWritten()
    {
        QProcess process;
        prepare(process, {QStringLiteral("palette")});
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardError(), QByteArray("huemill-color: cannot write the output\n"));
    }
};

QTEST_GUILESS_MAIN(tst_HuemillColor)
#include "tst_huemillcolor.moc"
