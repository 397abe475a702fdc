// The command as a user's shell runs it: a real process with no display.
#include "cli/colortool.h"
#include "cli/commands.h"
#include "cli/usage.h"
#include "color/colornames.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <array>
#include <csignal>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(HUEMILL_COLOR);

const QByteArray NotAColor =
    "is not a colour; expected #RRGGBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), "
    "oklch(), color(), color-mix(), r,g,b or a colour name such as rebeccapurple\n";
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

// A usage error's message, and the pointer to the help of the command named, or of the whole program.
QByteArray usage(const QByteArray &message, const QByteArray &command = {})
{
    if (command.isEmpty())
        return "huemill-color: " + message + '\n' + SeeHelp;
    return "huemill-color: " + message + "\nhuemill-color: see 'huemill-color help " + command + "'\n";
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
                   "hex    #c86432\nshort  #c86432\nrgb    rgb(200, 100, 50)\nhsl    hsl(20, 60%, 49%)\n"
                   "hwb    hwb(20 19.6% 21.6%)\nlab    lab(54.2 38 46)\nlch    lch(54.2 60 50.4)\n"
                   "oklab  oklab(0.614 0.1 0.101)\noklch  oklch(0.614 0.142 45)\n"
                   "p3     color(display-p3 0.734 0.413 0.243)\nname   chocolate (nearest)\n")
            << QByteArray() << 0;
        QTest::newRow("format each CSS form")
            << QStringList{"format", "oklch", "#3a7bd5", "grey", "rgb(255 0 0)"} << QByteArray()
            << QByteArray("oklch(0.586 0.153 257.2)\noklch(0.6 0 0)\noklch(0.628 0.258 29.2)\n")
            << QByteArray() << 0;
        QTest::newRow("format short, or the full hex")
            << QStringList{"format", "short", "#336699", "#3a7bd5"} << QByteArray()
            << QByteArray("#369\n#3a7bd5\n") << QByteArray() << 0;
        QTest::newRow("format name of its own")
            << QStringList{"format", "name", "#4682B4", "#808080"} << QByteArray()
            << QByteArray("steelblue\ngray\n") << QByteArray() << 0;
        // The output holds the name alone, for a script to use; what it is, the error stream says.
        QTest::newRow("format name, the nearest")
            << QStringList{"format", "name", "#3a7bd5"} << QByteArray() << QByteArray("royalblue\n")
            << QByteArray(
                   "huemill-color: '#3a7bd5' has no CSS name; the nearest is royalblue, deltaEOK 0.052\n")
            << 0;
        QTest::newRow("json format name, the nearest")
            << QStringList{"--json", "format", "name", "#3a7bd5", "red"} << QByteArray()
            << QByteArray("{\"input\":\"#3a7bd5\",\"name\":\"royalblue\",\"nameExact\":false,"
                          "\"nameDeltaEOK\":0.051504087798480584}\n"
                          "{\"input\":\"red\",\"name\":\"red\",\"nameExact\":true,\"nameDeltaEOK\":0}\n")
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

        QTest::newRow("contrast --apca: dark text on light is positive")
            << QStringList{"contrast", "--apca", "#888", "white"} << QByteArray()
            << QByteArray(
                   "Lc 63.1  #888888 on #FFFFFF  body text: fail  content text: pass  large text: pass\n")
            << QByteArray() << 0;
        QTest::newRow("contrast --apca: black on #757575 passes AA and reads poorly")
            << QStringList{"contrast", "--apca", "black", "#757575"} << QByteArray()
            << QByteArray(
                   "Lc 32.0  #000000 on #757575  body text: fail  content text: fail  large text: fail\n")
            << QByteArray() << 0;
        QTest::newRow("contrast --apca --min compares the size of a negative Lc")
            << QStringList{"contrast", "--apca", "--min", "60", "-", "#3A7BD5"}
            << QByteArray("white\n#202122\n")
            << QByteArray(
                   "Lc -74.3  #FFFFFF on #3A7BD5  body text: fail  content text: pass  large text: pass"
                   "  minimum 60 met\n"
                   "Lc 32.4  #202122 on #3A7BD5  body text: fail  content text: fail  large text: fail"
                   "  minimum 60 not met\n")
            << QByteArray() << 1;
        QTest::newRow("contrast --apca, below APCA's low clip")
            << QStringList{"contrast", "--apca", "#777", "#808080"} << QByteArray()
            << QByteArray(
                   "Lc 0.0  #777777 on #808080  body text: fail  content text: fail  large text: fail\n")
            << QByteArray() << 0;
        QTest::newRow("fix: the nearest grey for AA") << QStringList{"fix", "#777", "white"} << QByteArray()
                                                      << QByteArray("#767676\n") << QByteArray() << 0;
        QTest::newRow("fix a colour that passes already: itself")
            << QStringList{"fix", "black", "white", "--for", "aaa"} << QByteArray() << QByteArray("#000000\n")
            << QByteArray() << 0;
        QTest::newRow("fix the background, in another notation")
            << QStringList{"fix", "white", "#3A7BD5", "--move", "bg", "--as", "c"} << QByteArray()
            << QByteArray("0xD07636\n") << QByteArray() << 0;
        QTest::newRow("fix for APCA body text: Lc 75.2, where #6F6F6F has 74.8")
            << QStringList{"fix", "#888", "white", "--for", "apca-body"} << QByteArray()
            << QByteArray("#6E6E6E\n") << QByteArray() << 0;
        QTest::newRow("fix each line of the input; none passes for one")
            << QStringList{"fix", "-", "#777", "--for", "aaa", "--keep-going"} << QByteArray("black\n#777\n")
            << QByteArray()
            << QByteArray(
                   "huemill-color: no lightness of the text #000000 passes AAA with the background #777777\n"
                   "huemill-color: no lightness of the text #777777 passes AAA with the background #777777\n")
            << 1;
        QTest::newRow("fix the text on each line's background: Lc 71.1 passes, -44.6 of #949494 not")
            << QStringList{"fix", "#777", "-", "--for", "apca-large"} << QByteArray("white\nblack\n")
            << QByteArray("#777777\n#959595\n") << QByteArray() << 0;
        QTest::newRow("json fix, and null where none passes")
            << QStringList{"--json", "fix", "#777", "-", "--for", "aaa"} << QByteArray("white\n#777\n")
            << QByteArray(
                   "{\"foreground\":\"#777777\",\"background\":\"#FFFFFF\",\"for\":\"aaa\",\"move\":\"fg\","
                   "\"fixed\":\"#595959\"}\n"
                   "{\"foreground\":\"#777777\",\"background\":\"#777777\",\"for\":\"aaa\",\"move\":\"fg\","
                   "\"fixed\":null}\n")
            << QByteArray() << 1;

        QTest::newRow("json format, the input as given")
            << QStringList{"--json", "format", "html", " tomato", "a\"b"} << QByteArray()
            << QByteArray("{\"input\":\" tomato\",\"html\":\"#FF6347\"}\n")
            << QByteArray("huemill-color: 'a\"b' " + NotAColor) << 2;
        QTest::newRow("json format all")
            << QStringList{"--json", "--from", "c", "format", "all", "0xFF"} << QByteArray()
            << QByteArray(
                   "{\"input\":\"0xFF\",\"html\":\"#FF0000\",\"java\":\"0xFF0000\",\"c\":\"0x0000FF\","
                   "\"vb\":\"&H0000FF&\",\"pascal\":\"$000000FF\",\"hex\":\"#ff0000\",\"short\":\"#f00\","
                   "\"rgb\":\"rgb(255, 0, 0)\",\"hsl\":\"hsl(0, 100%, 50%)\",\"hslCoords\":[0,100,50],"
                   "\"hwb\":\"hwb(0 0% 0%)\",\"hwbCoords\":[0,0,0],\"lab\":\"lab(54.3 80.8 70)\","
                   "\"labCoords\":[54.29054140467191,80.80492817043528,69.89096476862426],"
                   "\"lch\":\"lch(54.3 107 40.9)\","
                   "\"lchCoords\":[54.29054140467191,106.83718160321472,40.8576565050116],"
                   "\"oklab\":\"oklab(0.628 0.225 0.126)\","
                   "\"oklabCoords\":[0.6279553639214311,0.2248630684262742,0.1258462773305849],"
                   "\"oklch\":\"oklch(0.628 0.258 29.2)\","
                   "\"oklchCoords\":[0.6279553639214311,0.2576833038053606,29.233880279627865],"
                   "\"p3\":\"color(display-p3 0.917 0.2 0.139)\","
                   "\"p3Coords\":[0.9174875573251656,0.20028680774084695,0.13856059121111408],"
                   "\"name\":\"red\",\"nameExact\":true,\"nameDeltaEOK\":0}\n")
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

        QTest::newRow("json contrast --apca")
            << QStringList{"--json", "contrast", "--apca", "white", "#3A7BD5", "--min", "75"} << QByteArray()
            << QByteArray(
                   "{\"foreground\":\"#FFFFFF\",\"background\":\"#3A7BD5\",\"lc\":-74.3,\"bodyText\":false,"
                   "\"contentText\":true,\"largeText\":true,\"meetsMinimum\":false}\n")
            << QByteArray() << 1;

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
            << QByteArray() << QByteArray("huemill-color: --link: 'nope' " + NotAColor) << 2;
        QTest::newRow("html colour with another command")
            << QStringList{"safe", "#fff", "--link", "red"} << QByteArray() << QByteArray()
            << usage("--link is for the html command only", "safe") << 2;
        QTest::newRow("html with a bare colour")
            << QStringList{"html", "#fff"} << QByteArray() << QByteArray()
            << usage("html takes its colours as options, such as --background C; '#fff' is not one", "html")
            << 2;

        QTest::newRow("a bad argument stops the call")
            << QStringList{"safe", "#fff", "nope", "#000"} << QByteArray() << QByteArray("#FFFFFF\n")
            << QByteArray("huemill-color: 'nope' " + NotAColor) << 2;
        QTest::newRow("--keep-going skips a bad argument")
            << QStringList{"--keep-going", "safe", "#fff", "nope", "#000"} << QByteArray()
            << QByteArray("#FFFFFF\n#000000\n") << QByteArray("huemill-color: 'nope' " + NotAColor) << 2;
        QTest::newRow("a bad line stops the call")
            << QStringList{"format", "html"} << QByteArray("#111111\nnope\n#222222\n")
            << QByteArray("#111111\n") << QByteArray("huemill-color: line 2: 'nope' " + NotAColor) << 2;
        QTest::newRow("--keep-going over bad lines")
            << QStringList{"format", "html", "--keep-going"}
            << QByteArray("#111111\nnope\n\n#222222\n300,0,0\n") << QByteArray("#111111\n#222222\n")
            << QByteArray("huemill-color: line 2: 'nope' " + NotAColor +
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
            << QByteArray("huemill-color: 'nope\\nhuemill-color: all is well' " + NotAColor) << 2;
        QTest::newRow("control bytes and bad UTF-8 of a line are shown escaped")
            << QStringList{"safe"} << QByteArrayLiteral("\x1b]0;owned\x07\x1b[2J\0\xff\xc3(\xe2\x82 a\\b\n")
            << QByteArray()
            << QByteArray("huemill-color: line 1: '\\x1b]0;owned\\x07\\x1b[2J\\x00\\xff\\xc3(\\xe2\\x82 "
                          "a\\\\b' " +
                          NotAColor)
            << 2;
        QTest::newRow("text direction and line separators of an argument are shown escaped")
            << QStringList{"safe", QString::fromUtf8("t\u202Eab\u2028c\u00e9\u0085")} << QByteArray()
            << QByteArray() << QByteArray("huemill-color: 't\\u202eab\\u2028c\xc3\xa9\\u0085' " + NotAColor)
            << 2;
        QTest::newRow("a long bad argument is cut to its first 60 characters")
            << QStringList{"safe", QString(59, QLatin1Char('x')) + QString::fromUtf8("\u00e9tail")}
            << QByteArray() << QByteArray()
            << QByteArray("huemill-color: '" + QByteArray(59, 'x') + "\xc3\xa9'... " + NotAColor) << 2;
        QTest::newRow("a bad argument of exactly 60 characters is shown whole")
            << QStringList{"safe", QString(60, QLatin1Char('x'))} << QByteArray() << QByteArray()
            << QByteArray("huemill-color: '" + QByteArray(60, 'x') + "' " + NotAColor) << 2;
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
            << QByteArray("huemill-color: 'nope' " + NotAColor) << 2;
        QTest::newRow("a bad line against a fixed colour")
            << QStringList{"contrast", "-", "white"} << QByteArray("nope\n") << QByteArray()
            << QByteArray("huemill-color: line 1: 'nope' " + NotAColor) << 2;

        QTest::newRow("no command")
            << QStringList{} << QByteArray() << QByteArray()
            << usage("a command is needed: format, safe, palette, contrast, fix, html, pick or help") << 2;
        QTest::newRow("unknown command") << QStringList{"blend", "#fff"} << QByteArray() << QByteArray()
                                         << usage("'blend' is not a command; expected format, safe, palette, "
                                                  "contrast, fix, html, pick or help")
                                         << 2;
        QTest::newRow("format without a notation")
            << QStringList{"format"} << QByteArray() << QByteArray()
            << usage("format needs a notation: html, java, c, vb, pascal, hex, short, rgb, hsl, hwb, lab, "
                     "lch, oklab, oklch, p3, name or all",
                     "format")
            << 2;
        QTest::newRow("format with an unknown notation")
            << QStringList{"format", "#fff", "#000"} << QByteArray() << QByteArray()
            << usage("'#fff' is not a notation; expected html, java, c, vb, pascal, hex, short, rgb, hsl, "
                     "hwb, lab, lch, oklab, oklch, p3, name or all",
                     "format")
            << 2;
        QTest::newRow("fix with one colour")
            << QStringList{"fix", "#777"} << QByteArray() << QByteArray()
            << usage("fix needs two colours: the text FG and the background BG", "fix") << 2;
        QTest::newRow("fix with both colours from the input")
            << QStringList{"fix", "-", "-"} << QByteArray() << QByteArray()
            << usage("fix reads only one of FG and BG from the standard input", "fix") << 2;
        QTest::newRow("fix --for a target it does not know")
            << QStringList{"fix", "#777", "white", "--for", "apca"} << QByteArray() << QByteArray()
            << usage("--for 'apca' is not a target; expected aa, aaa, apca-body or apca-large", "fix") << 2;
        QTest::newRow("fix --move neither colour")
            << QStringList{"fix", "#777", "white", "--move", "text"} << QByteArray() << QByteArray()
            << usage("--move 'text' is not fg or bg, the colour to change", "fix") << 2;
        QTest::newRow("fix --as all: one notation only")
            << QStringList{"fix", "#777", "white", "--as", "all"} << QByteArray() << QByteArray()
            << usage("--as 'all' is not a notation; expected html, java, c, vb, pascal, hex, short, rgb, "
                     "hsl, hwb, lab, lch, oklab, oklch, p3 "
                     "or name",
                     "fix")
            << 2;
        QTest::newRow("--for is fix's own")
            << QStringList{"contrast", "#777", "white", "--for", "aa"} << QByteArray() << QByteArray()
            << usage("--for is for the fix command only", "contrast") << 2;
        QTest::newRow("--apca is contrast's own")
            << QStringList{"fix", "#777", "white", "--apca"} << QByteArray() << QByteArray()
            << usage("--apca is for the contrast command only", "fix") << 2;
        QTest::newRow("--min with --apca takes an Lc, not a ratio's range")
            << QStringList{"contrast", "--apca", "--min", "110", "#777", "white"} << QByteArray()
            << QByteArray()
            << usage("--min '110' is not a lightness contrast; expected a number from 0 to 108", "contrast")
            << 2;
        QTest::newRow("--min 60 without --apca is no ratio")
            << QStringList{"contrast", "--min", "60", "#777", "white"} << QByteArray() << QByteArray()
            << usage("--min '60' is not a contrast ratio; expected a number from 1 to 21", "contrast") << 2;
        QTest::newRow("unknown --from")
            << QStringList{"--from", "css", "safe", "#fff"} << QByteArray() << QByteArray()
            << usage("--from 'css' is not a notation; expected html, java, c, vb or pascal", "safe") << 2;
        QTest::newRow("--from without its value")
            << QStringList{"safe", "--from"} << QByteArray() << QByteArray()
            << usage("Missing value after '--from'") << 2;
        QTest::newRow("unknown option") << QStringList{"--bright", "safe", "#fff"} << QByteArray()
                                        << QByteArray() << usage("Unknown option '--bright'") << 2;
        QTest::newRow("unknown option with an escape sequence")
            << QStringList{"--a\x1b[2Jb", "safe"} << QByteArray() << QByteArray()
            << usage("Unknown option '--a\\x1b[2Jb'") << 2;
        QTest::newRow("unknown command quoted safely")
            << QStringList{"mix\r\n", "#fff"} << QByteArray() << QByteArray()
            << usage(
                   "'mix\\r\\n' is not a command; expected format, safe, palette, contrast, fix, html, pick "
                   "or help")
            << 2;
        QTest::newRow("unknown notation cut to 60 characters")
            << QStringList{"format", QString(70, QLatin1Char('n'))} << QByteArray() << QByteArray()
            << usage("'" + QByteArray(60, 'n') +
                         "'... is not a notation; expected html, java, c, vb, pascal, hex, short, rgb, hsl, "
                         "hwb, lab, lch, oklab, oklch, p3, name or all",
                     "format")
            << 2;
        QTest::newRow("issue: --from would read the pick's #RRGGBB as a literal")
            << QStringList{"--from", "c", "pick"} << QByteArray() << QByteArray()
            << usage("--from is not for pick, whose colour comes from the screen", "pick") << 2;
        QTest::newRow("--from after pick's notation")
            << QStringList{"pick", "hsl", "--from", "html"} << QByteArray() << QByteArray()
            << usage("--from is not for pick, whose colour comes from the screen", "pick") << 2;
        QTest::newRow("--min with another command")
            << QStringList{"safe", "#fff", "--min", "3"} << QByteArray() << QByteArray()
            << usage("--min is for the contrast command only", "safe") << 2;
        QTest::newRow("--min not a ratio")
            << QStringList{"contrast", "black", "white", "--min", "4,5"} << QByteArray() << QByteArray()
            << usage("--min '4,5' is not a contrast ratio; expected a number from 1 to 21", "contrast") << 2;
        QTest::newRow("--min above 21")
            << QStringList{"contrast", "black", "white", "--min", "22"} << QByteArray() << QByteArray()
            << usage("--min '22' is not a contrast ratio; expected a number from 1 to 21", "contrast") << 2;
        QTest::newRow("contrast with one colour")
            << QStringList{"contrast", "black"} << QByteArray() << QByteArray()
            << usage("contrast needs two colours: the text FG and the background BG", "contrast") << 2;
        QTest::newRow("contrast with both from the input")
            << QStringList{"contrast", "-", "-"} << QByteArray("#000\n#fff\n") << QByteArray()
            << usage("contrast reads only one of FG and BG from the standard input", "contrast") << 2;
        QTest::newRow("palette with an argument")
            << QStringList{"palette", "#fff"} << QByteArray() << QByteArray()
            << usage("palette takes no arguments", "palette") << 2;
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

    // Every way to ask for help gets the same text, set from the one table, in 80 columns.
    void helpForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        const QString program = cli::ProgramHelp();
        QTest::newRow("--help") << QStringList{"--help"} << program;
        QTest::newRow("-h") << QStringList{"-h"} << program;
        QTest::newRow("help") << QStringList{"help"} << program;
        QTest::newRow("help, with an option") << QStringList{"--json", "help"} << program;
        for (const cli::Command &command : cli::Commands) {
            const QString name = QLatin1String(command.name);
            const QString help = cli::CommandHelp(command);
            QTest::addRow("help %s", command.name) << QStringList{"help", name} << help;
            QTest::addRow("%s --help", command.name) << QStringList{name, "--help"} << help;
            QTest::addRow("%s -h", command.name) << QStringList{name, "-h"} << help;
            QTest::addRow("-h %s", command.name) << QStringList{"-h", name} << help;
        }
        QTest::newRow("help wins over a bad colour")
            << QStringList{"safe", "nope", "-h"} << cli::CommandHelp(*cli::FindCommand(u"safe"));
    }
    void helpForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Result help = run(arguments);
        QCOMPARE(help.err, QByteArray());
        QCOMPARE(help.status, 0);
        QCOMPARE(help.out, expected.toUtf8());
        for (const QByteArray &line : help.out.split('\n'))
            QVERIFY2(line.size() <= 80, line.constData());
    }

    void helpSays()
    {
        const QByteArray program = run({QStringLiteral("help")}).out;
        QVERIFY(program.startsWith("Usage: huemill-color [options] COMMAND [ARGUMENTS...]\n"));
        for (const cli::Command &command : cli::Commands)
            QVERIFY2(program.contains(QByteArray("\n  ") + command.name), command.name);
        for (const char *text : {"--json", "--keep-going", "--from LANG", "--color WHEN", "-V, --version"})
            QVERIFY2(program.contains(text), text);
        const QByteArray html = run({QStringLiteral("help"), QStringLiteral("html")}).out;
        for (const char *text : {"--background C", "--text C", "--link C", "--active C", "--visited C",
                                 "--font C", "Examples:\n  $ huemill-color html"})
            QVERIFY2(html.contains(text), text);
        QVERIFY(!html.contains("--min"));
        QVERIFY(run({QStringLiteral("help"), QStringLiteral("contrast")}).out.contains("--min RATIO"));
    }

    void version_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("-V") << QStringList{"-V"};
        QTest::newRow("-V after a command") << QStringList{"safe", "-V"};
    }
    void version()
    {
        QFETCH(QStringList, arguments);
        const Result version = run(arguments);
        QCOMPARE(version.status, 0);
        QCOMPARE(version.err, QByteArray());
        QCOMPARE(version.out, QByteArray("huemill-color " HUEMILL_VERSION "\n"));
    }

    // A mistyped word gets the nearest right one when one is near; the status is that of any bad usage.
    void mistakes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");

        QTest::newRow("a command a letter short")
            << QStringList{"formt", "html", "red"}
            << usage("'formt' is not a command; did you mean 'format'?");
        QTest::newRow("a command in capitals")
            << QStringList{"Safe", "red"} << usage("'Safe' is not a command; did you mean 'safe'?");
        QTest::newRow("a command with two letters swapped")
            << QStringList{"plaette"} << usage("'plaette' is not a command; did you mean 'palette'?");
        QTest::newRow("help of a mistyped command")
            << QStringList{"help", "contrst"}
            << usage("'contrst' is not a command; did you mean 'contrast'?");
        QTest::newRow("--help of a mistyped command")
            << QStringList{"contrst", "--help"}
            << usage("'contrst' is not a command; did you mean 'contrast'?");
        QTest::newRow("help of a word far from any command")
            << QStringList{"help", "blend"}
            << usage("'blend' is not a command; expected format, safe, palette, contrast, fix, html, pick or "
                     "help");
        QTest::newRow("help of two commands")
            << QStringList{"help", "safe", "html"} << usage("help takes at most one command");
        QTest::newRow("a notation a letter short")
            << QStringList{"format", "htm", "red"}
            << usage("'htm' is not a notation; did you mean 'html'?", "format");
        QTest::newRow("a CSS form with a letter more")
            << QStringList{"format", "hsla", "red"}
            << usage("'hsla' is not a notation; did you mean 'hsl'?", "format");
        QTest::newRow("pick's notation mistyped")
            << QStringList{"pick", "jva"} << usage("'jva' is not a notation; did you mean 'java'?", "pick");
        QTest::newRow("a one-letter notation is not guessed at")
            << QStringList{"format", "x", "red"}
            << usage("'x' is not a notation; expected html, java, c, vb, pascal, hex, short, rgb, hsl, hwb, "
                     "lab, lch, oklab, oklch, p3, name or all",
                     "format");
        QTest::newRow("--from's notation mistyped")
            << QStringList{"--from", "pascl", "safe", "$003264C8"}
            << usage("--from 'pascl' is not a notation; did you mean 'pascal'?", "safe");
        QTest::newRow("an option a letter short")
            << QStringList{"--jsn", "safe", "red"} << usage("Unknown option '--jsn'; did you mean '--json'?");
        QTest::newRow("an option without its dash")
            << QStringList{"safe", "--keepgoing", "red"}
            << usage("Unknown option '--keepgoing'; did you mean '--keep-going'?");
        QTest::newRow("the British colour option")
            << QStringList{"--colour=always", "safe", "red"}
            << usage("Unknown option '--colour'; did you mean '--color'?");
        QTest::newRow("contrast's option mistyped") << QStringList{"contrast", "black", "white", "--mni", "3"}
                                                    << usage("Unknown option '--mni'; did you mean '--min'?");
        QTest::newRow("--color's choice mistyped")
            << QStringList{"--color=allways", "safe", "red"}
            << usage("--color 'allways' is not a choice; did you mean 'always'?", "safe");
        QTest::newRow("--color's choice far from any")
            << QStringList{"--color", "sometimes", "safe", "red"}
            << usage("--color 'sometimes' is not a choice; expected auto, always or never", "safe");
        QTest::newRow("--color without its value")
            << QStringList{"safe", "red", "--color"} << usage("Missing value after '--color'");
    }
    void mistakes()
    {
        QFETCH(QStringList, arguments);
        const Result result = run(arguments);
        QTEST(result.err, "err");
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.status, 2);
    }

    // Every example of the help and the manual page does what it shows, as a user's shell runs it.
    void examples_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("out");

        // Lines of "$ call" and its output, with an empty line where an example's text ends.
        auto add = [](const char *where, const QList<QByteArray> &lines) {
            QByteArray line;
            QByteArray out;
            auto flush = [&] {
                if (!line.isEmpty())
                    QTest::addRow("%s: %s", where, line.constData()) << QString::fromUtf8(line) << out;
                line.clear();
                out.clear();
            };
            for (const QByteArray &text : lines) {
                if (text.startsWith("$ ")) {
                    flush();
                    line = text.mid(2);
                } else if (!text.isEmpty() && !line.isEmpty()) {
                    out += text + '\n';
                } else {
                    flush();
                }
            }
            flush();
        };
        QList<QByteArray> help;
        for (const cli::Command &command : cli::Commands) {
            bool inExamples = false;
            for (const QByteArray &text :
                 run({QStringLiteral("help"), QLatin1String(command.name)}).out.split('\n')) {
                inExamples = text == "Examples:" || (inExamples && text.startsWith("  "));
                help.append(inExamples ? text.mid(2) : QByteArray());
            }
        }
        add("help", help);
        QFile file(QStringLiteral(HUEMILL_COLOR_MANPAGE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> page;
        bool verbatim = false;
        for (QByteArray text : file.readAll().split('\n')) {
            if (text == ".nf" || text == ".fi") {
                verbatim = text == ".nf";
                page.append(QByteArray());
                continue;
            }
            page.append(verbatim ? text.replace("\\-", "-").replace("\\e", "\\").replace("\\&", "")
                                 : QByteArray());
        }
        add("man", page);
    }
    void examples()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, out);
        if (line.startsWith(QLatin1String("huemill-color pick"))) {
            QCOMPARE(out, QByteArray());
            QSKIP("pick's answer lies on the screen; tst_screenpicker_x11 picks");
        }
        QVERIFY2(!out.isEmpty(), "an example shows what it writes");
        QProcess shell;
        QProcessEnvironment env = headless();
        env.insert(QStringLiteral("PATH"),
                   QFileInfo(Program).absolutePath() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        shell.setProcessEnvironment(env);
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.readAllStandardOutput(), out);
        QCOMPARE(shell.exitCode(), 0);
    }

    // The manual page is set from the usage table: every part of it arrives, in roff that troff fills to the
    // reader's width, with nothing of the build left in.
    void manualPage()
    {
        QFile file(QStringLiteral(HUEMILL_COLOR_MANPAGE));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray page = file.readAll();
        QVERIFY(page.startsWith(".TH HUEMILL-COLOR 1 \"\" \"huemill-color " HUEMILL_VERSION
                                "\" \"User Commands\"\n"));
        for (const char *text :
             {".SH NAME\nhuemill-color \\- Huemill's colour logic for scripts and build checks\n",
              ".SH SYNOPSIS\n.B huemill-color\n", ".SH DESCRIPTION\n", ".SH COMMANDS\n", ".SH OPTIONS\n",
              ".SH COLOURS\n", ".SH ENVIRONMENT\n.TP\n.B NO_COLOR\n",
              ".SH \"EXIT STATUS\"\n0 on success; 1 when",
              ".SS \"huemill\\-color contrast [options] FG BG\"\n", "\\fB\\-\\-min\\fR \\fIRATIO\\fR\n",
              "\\fB\\-\\-keep\\-going\\fR\n", "\\fB\\-V\\fR, \\fB\\-\\-version\\fR\n", ".BR huemill (1)\n"})
            QVERIFY2(page.contains(text), text);
        for (const cli::OptionUsage &option : cli::OptionTable())
            QVERIFY2(page.contains(QByteArray("\\-\\-") + QByteArray(option.name).replace("-", "\\-")),
                     option.name);
        QVERIFY(!page.contains('@'));
        QVERIFY(!page.contains(HUEMILL_COLOR));
        // Set for an 80-column terminal, no line runs past it.
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty())
            QSKIP("man (man-db) is not installed; the roff was checked, its setting is not");
        QProcess setting;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        setting.setProcessEnvironment(env);
        setting.start(man, {QStringLiteral("-l"), file.fileName()});
        QVERIFY(setting.waitForFinished(30000));
        const QString text = QString::fromUtf8(setting.readAllStandardOutput());
        QVERIFY(text.contains(QLatin1String("Huemill's colour logic")));
        for (QStringView line : QStringView(text).tokenize(u'\n'))
            QVERIFY2(line.size() <= 80, qPrintable(line.toString()));
    }

    // On a real terminal the swatches come by themselves, as the environment allows; what the terminal gets
    // is read from the other end of a pseudo-terminal.
    void swatchesOnATerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=VALUE, or NAME alone to take it away
        QTest::addColumn<QByteArray>("out");

        const QStringList red{"format", "html", "red"};
        const QByteArray plain = "#FF0000\n";
        QTest::newRow("truecolor") << red << QStringList{"COLORTERM=truecolor", "NO_COLOR", "TERM=xterm"}
                                   << QByteArray("\x1b[48;2;255;0;0m  \x1b[0m #FF0000\n");
        QTest::newRow("256 colours") << red << QStringList{"COLORTERM", "NO_COLOR", "TERM=xterm-256color"}
                                     << QByteArray("\x1b[48;5;196m  \x1b[0m #FF0000\n");
        QTest::newRow("NO_COLOR=1") << red << QStringList{"COLORTERM=truecolor", "NO_COLOR=1", "TERM=xterm"}
                                    << plain;
        QTest::newRow("--color=never")
            << red + QStringList{"--color=never"}
            << QStringList{"COLORTERM=truecolor", "NO_COLOR", "TERM=xterm"} << plain;
        QTest::newRow("--color=always over NO_COLOR")
            << red + QStringList{"--color", "always"} << QStringList{"COLORTERM", "NO_COLOR=1", "TERM=xterm"}
            << QByteArray("\x1b[48;5;196m  \x1b[0m #FF0000\n");
        QTest::newRow("a dumb terminal") << red << QStringList{"COLORTERM", "NO_COLOR", "TERM=dumb"} << plain;
        QTest::newRow("json") << QStringList{"--json", "safe", "red"}
                              << QStringList{"COLORTERM=truecolor", "NO_COLOR", "TERM=xterm"}
                              << QByteArray("{\"input\":\"red\",\"safe\":\"#FF0000\"}\n");
        QTest::newRow("help has no colour")
            << QStringList{"-V"} << QStringList{"COLORTERM=truecolor", "NO_COLOR", "TERM=xterm"}
            << QByteArray("huemill-color " HUEMILL_VERSION "\n");
    }
    void swatchesOnATerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        int terminal = -1;
        int side = -1;
        QCOMPARE(::openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
        // Raw, so that the terminal's own line ends do not stand between the test and the bytes.
        termios settings{};
        QCOMPARE(::tcgetattr(side, &settings), 0);
        ::cfmakeraw(&settings);
        QCOMPARE(::tcsetattr(side, TCSANOW, &settings), 0);
        QProcess process;
        prepare(process, arguments);
        QProcessEnvironment env = headless();
        for (const QString &entry : environment) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            if (equals < 0)
                env.remove(entry);
            else
                env.insert(entry.left(equals), entry.mid(equals + 1));
        }
        process.setProcessEnvironment(env);
        process.setChildProcessModifier([side] { ::dup2(side, STDOUT_FILENO); });
        process.start();
        QVERIFY(process.waitForFinished(30000));
        ::close(side);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        QByteArray out;
        char buffer[4096];
        // The terminal's end reads what is left, then fails once the other side is closed everywhere.
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
            out.append(buffer, got);
        ::close(terminal);
        QTEST(out, "out");
    }

    // The completions of each shell, as the shell itself gives them.
    void bashCompletes_data()
    {
        QTest::addColumn<QStringList>("words"); // the last is the one being typed
        QTest::addColumn<QStringList>("expected");

        const QStringList names = color::ColorNames();
        QTest::newRow("the commands") << QStringList{""} << cli::CommandNameList();
        QTest::newRow("a command begun") << QStringList{"fo"} << QStringList{"format"};
        QTest::newRow("format's forms") << QStringList{"format", ""} << cli::FormNames();
        QTest::newRow("format's colours") << QStringList{"format", "html", ""} << names;
        QTest::newRow("a colour name begun")
            << QStringList{"safe", "rebecca"} << QStringList{"rebeccapurple"};
        QTest::newRow("contrast's colours")
            << QStringList{"contrast", "black", "lightsl"} << QStringList{"lightslategray", "lightslategrey"};
        QTest::newRow("pick's form") << QStringList{"pick", "ja"} << QStringList{"java"};
        QTest::newRow("nothing after pick's form") << QStringList{"pick", "hsl", ""} << QStringList{};
        QTest::newRow("help's commands") << QStringList{"help", "pa"} << QStringList{"palette"};
        QTest::newRow("an option begun") << QStringList{"safe", "--j"} << QStringList{"--json"};
        QTest::newRow("--from's notations") << QStringList{"--from", "p"} << QStringList{"pascal"};
        QTest::newRow("a command after --from's value")
            << QStringList{"--from", "c", "sa"} << QStringList{"safe"};
        QTest::newRow("--color's choices")
            << QStringList{"--color", ""} << QStringList{"auto", "always", "never"};
        QTest::newRow("--color= split by bash") << QStringList{"--color", "=", "ne"} << QStringList{"never"};
        QTest::newRow("a command after --color=always")
            << QStringList{"--color", "=", "always", "pal"} << QStringList{"palette"};
        QTest::newRow("html's colour options")
            << QStringList{"html", "--link", "tomat"} << QStringList{"tomato"};
        QTest::newRow("nothing for --min") << QStringList{"contrast", "--min", ""} << QStringList{};
        QTest::newRow("fix's targets")
            << QStringList{"fix", "--for", "apca"} << QStringList{"apca-body", "apca-large"};
        QTest::newRow("fix's colours to move") << QStringList{"fix", "--move", ""} << cli::FixMoveNames();
        QTest::newRow("fix writes one form, never all") << QStringList{"fix", "--as", "a"} << QStringList{};
        QTest::newRow("fix's colours after its options")
            << QStringList{"fix", "--for", "aaa", "black", "rebecca"} << QStringList{"rebeccapurple"};
    }
    void bashCompletes()
    {
        QFETCH(QStringList, words);
        const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (bash.isEmpty())
            QSKIP("bash is not installed");
        QProcess shell;
        shell.start(bash,
                    QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"),
                                QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); "
                                               "COMP_CWORD=$(($# - 1)); _huemill_color; "
                                               "printf '%s\\n' \"${COMPREPLY[@]}\""),
                                QStringLiteral("bash"),
                                QStringLiteral(HUEMILL_COMPLETIONS "/huemill-color.bash"),
                                QStringLiteral("huemill-color")} +
                        words);
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QCOMPARE(shell.exitCode(), 0);
        QStringList got =
            QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QFETCH(QStringList, expected);
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    void fishCompletes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a command begun") << "huemill-color pa" << QStringList{"palette"};
        QTest::newRow("format's forms")
            << "huemill-color format h" << QStringList{"hex", "hsl", "html", "hwb"};
        QTest::newRow("a colour name begun") << "huemill-color safe rebecca" << QStringList{"rebeccapurple"};
        QTest::newRow("--from's notations") << "huemill-color --from p" << QStringList{"pascal"};
        QTest::newRow("a command after --from's value") << "huemill-color --from c sa" << QStringList{"safe"};
        QTest::newRow("an option begun") << "huemill-color safe --js" << QStringList{"--json"};
        QTest::newRow("contrast's own option") << "huemill-color contrast --mi" << QStringList{"--min"};
        QTest::newRow("fix's targets")
            << "huemill-color fix --for apca-" << QStringList{"apca-body", "apca-large"};
        QTest::newRow("fix's colours")
            << "huemill-color fix --move bg rebecca" << QStringList{"rebeccapurple"};
    }
    void fishCompletes()
    {
        QFETCH(QString, line);
        const QString fish = QStandardPaths::findExecutable(QStringLiteral("fish"));
        if (fish.isEmpty())
            QSKIP("fish is not installed: its completions are not checked");
        QProcess shell;
        shell.start(fish, {QStringLiteral("--no-config"), QStringLiteral("-c"),
                           QStringLiteral("source $argv[1]; complete -C $argv[2]"),
                           QStringLiteral(HUEMILL_COMPLETIONS "/huemill-color.fish"), line});
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.readAllStandardError(), QByteArray());
        QStringList got;
        // Each completion, then a tab and its description.
        for (const QString &entry :
             QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            got.append(entry.section(QLatin1Char('\t'), 0, 0));
        got.sort();
        QTEST(got, "expected");
    }

    // zsh reads the file as a function; its lists are the table's.
    void zshCompletes()
    {
        const QString zsh = QStandardPaths::findExecutable(QStringLiteral("zsh"));
        if (zsh.isEmpty())
            QSKIP("zsh is not installed: its completion is not checked");
        const QString file = QStringLiteral(HUEMILL_COMPLETIONS "/_huemill-color");
        QProcess check;
        check.start(zsh, {QStringLiteral("-n"), file});
        QVERIFY(check.waitForFinished(30000));
        QCOMPARE(check.readAllStandardError(), QByteArray());
        QCOMPARE(check.exitCode(), 0);
        // The lists, without the completion system: _arguments is stood in for by one that sets nothing.
        QProcess lists;
        lists.start(zsh,
                    {QStringLiteral("-f"), QStringLiteral("-c"),
                     QStringLiteral("_arguments() { return 1 }; _describe() {}; compadd() {}; _message() {}; "
                                    "source $1; print -rl -- ${subcommands%%:*} -- $forms -- $names"),
                     QStringLiteral("zsh"), file});
        QVERIFY(lists.waitForFinished(30000));
        QCOMPARE(lists.readAllStandardError(), QByteArray());
        const QStringList expected = cli::CommandNameList() + QStringList{QStringLiteral("--")} +
                                     cli::FormNames() + QStringList{QStringLiteral("--")} +
                                     color::ColorNames();
        QCOMPARE(
            QString::fromUtf8(lists.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            expected);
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

    // Into one pipe (2>&1) each message comes where it was written among the answers, however the two are
    // gathered; into two, each gets its own.
    void messagesAmongAnswers_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("one pipe") << true
                                  << "huemill-color: 'oklch(0.7 0.3 30)' mapped into sRGB; deltaEOK 0.095\n"
                                     "#FF5843\n#111111\nhuemill-color: line 3: 'nothing' " +
                                         NotAColor + "#007A00\n"
                                  << QByteArray();
        QTest::newRow("two pipes") << false << QByteArray("#FF5843\n#111111\n#007A00\n")
                                   << "huemill-color: 'oklch(0.7 0.3 30)' mapped into sRGB; deltaEOK 0.095\n"
                                      "huemill-color: line 3: 'nothing' " +
                                          NotAColor;
    }
    void messagesAmongAnswers()
    {
        QFETCH(bool, merged);
        QProcess process;
        prepare(process, {QStringLiteral("format"), QStringLiteral("html"), QStringLiteral("--keep-going")});
        if (merged)
            process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        QVERIFY(process.waitForStarted());
        process.write("oklch(0.7 0.3 30)\n#111111\nnothing\n#007A00\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QTEST(process.readAllStandardOutput(), "out");
        QTEST(merged ? QByteArray() : process.readAllStandardError(), "err");
        QCOMPARE(process.exitCode(), 2);
    }

    // Lines sent one at a time through a pipe, as a program talking to the command sends them: each answer,
    // and the message before it, comes before the next line is sent.
    void answersOneLineAtATime_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::newRow("one pipe") << true;
        QTest::newRow("two pipes") << false;
    }
    void answersOneLineAtATime()
    {
        QFETCH(bool, merged);
        QProcess process;
        prepare(process, {QStringLiteral("format"), QStringLiteral("html")});
        if (merged)
            process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        QVERIFY(process.waitForStarted());
        const QByteArray notice = "huemill-color: 'oklch(0.7 0.3 30)' mapped into sRGB; deltaEOK 0.095\n";
        const std::array<std::pair<QByteArray, QByteArray>, 3> exchanges{{
            {"oklch(0.7 0.3 30)\n", "#FF5843\n"},
            {"#111111\n", "#111111\n"},
            {"oklch(0.7 0.3 30)\n", "#FF5843\n"},
        }};
        QByteArray out, err;
        const auto seen = [&] {
            out += process.readAllStandardOutput();
            if (!merged)
                err += process.readAllStandardError();
            return out + '|' + err;
        };
        QByteArray expectedOut, expectedErr;
        for (const auto &[line, answer] : exchanges) {
            const bool mapped = line.startsWith("oklch");
            if (merged)
                expectedOut += (mapped ? notice : QByteArray()) + answer;
            else
                expectedOut += answer;
            if (!merged && mapped)
                expectedErr += notice;
            process.write(line);
            QTRY_COMPARE_WITH_TIMEOUT(seen(), expectedOut + '|' + expectedErr, 10000);
        }
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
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
