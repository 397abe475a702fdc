// What scripts read: every command's output through a pipe, byte for byte as the command wrote it before it
// learnt to paint swatches on a terminal. The expected texts were recorded from that command; a change here
// is a change that scripts see.
#include <QProcess>
#include <QTest>

namespace {

const QString Program = QStringLiteral(HUEMILL_COLOR);

// Colours in every form the commands read, including ones whose output needs care (hsl's decimals).
const QStringList colors{"#C86432",    "tomato",        "#777", "rgb(10 20 30)", "hsl(210 50% 40%)",
                         "200,100,50", "rebeccapurple", "#000", "white",         "#F45420",
                         "#010101",    "#FF0002"};

// The languages' other names (C++, Delphi) write what their own names write.
const QByteArray formatC("0x3264C8\n0x4763FF\n0x777777\n0x1E140A\n0x996633\n"
                         "0x3264C8\n0x993366\n0x000000\n0xFFFFFF\n0x2054F4\n"
                         "0x010101\n0x0200FF\n");
const QByteArray jsonFormatC("{\"input\":\"#C86432\",\"c\":\"0x3264C8\"}\n"
                             "{\"input\":\"tomato\",\"c\":\"0x4763FF\"}\n"
                             "{\"input\":\"#777\",\"c\":\"0x777777\"}\n"
                             "{\"input\":\"rgb(10 20 30)\",\"c\":\"0x1E140A\"}\n"
                             "{\"input\":\"hsl(210 50% 40%)\",\"c\":\"0x996633\"}\n"
                             "{\"input\":\"200,100,50\",\"c\":\"0x3264C8\"}\n"
                             "{\"input\":\"rebeccapurple\",\"c\":\"0x993366\"}\n"
                             "{\"input\":\"#000\",\"c\":\"0x000000\"}\n"
                             "{\"input\":\"white\",\"c\":\"0xFFFFFF\"}\n"
                             "{\"input\":\"#F45420\",\"c\":\"0x2054F4\"}\n"
                             "{\"input\":\"#010101\",\"c\":\"0x010101\"}\n"
                             "{\"input\":\"#FF0002\",\"c\":\"0x0200FF\"}\n");
const QByteArray formatPascal("$003264C8\n$004763FF\n$00777777\n$001E140A\n$00996633\n"
                              "$003264C8\n$00993366\n$00000000\n$00FFFFFF\n$002054F4\n"
                              "$00010101\n$000200FF\n");
const QByteArray jsonFormatPascal("{\"input\":\"#C86432\",\"pascal\":\"$003264C8\"}\n"
                                  "{\"input\":\"tomato\",\"pascal\":\"$004763FF\"}\n"
                                  "{\"input\":\"#777\",\"pascal\":\"$00777777\"}\n"
                                  "{\"input\":\"rgb(10 20 30)\",\"pascal\":\"$001E140A\"}\n"
                                  "{\"input\":\"hsl(210 50% 40%)\",\"pascal\":\"$00996633"
                                  "\"}\n"
                                  "{\"input\":\"200,100,50\",\"pascal\":\"$003264C8\"}\n"
                                  "{\"input\":\"rebeccapurple\",\"pascal\":\"$00993366\"}\n"
                                  "{\"input\":\"#000\",\"pascal\":\"$00000000\"}\n"
                                  "{\"input\":\"white\",\"pascal\":\"$00FFFFFF\"}\n"
                                  "{\"input\":\"#F45420\",\"pascal\":\"$002054F4\"}\n"
                                  "{\"input\":\"#010101\",\"pascal\":\"$00010101\"}\n"
                                  "{\"input\":\"#FF0002\",\"pascal\":\"$000200FF\"}\n");

// What format all writes of #C86432, the colour the rows start from.
const QByteArray allOfC86432("html   #C86432\n"
                             "java   0xC86432\n"
                             "c      0x3264C8\n"
                             "vb     &H3264C8&\n"
                             "pascal $003264C8\n"
                             "hex    #c86432\n"
                             "short  #c86432\n"
                             "rgb    rgb(200, 100, 50)\n"
                             "hsl    hsl(20, 60%, 49%)\n"
                             "hwb    hwb(20 19.6% 21.6%)\n"
                             "lab    lab(54.2 38 46)\n"
                             "lch    lch(54.2 60 50.4)\n"
                             "oklab  oklab(0.614 0.1 0.101)\n"
                             "oklch  oklch(0.614 0.142 45)\n"
                             "p3     color(display-p3 0.734 0.413 0.243)\n"
                             "name   chocolate (nearest)\n");

} // namespace

class tst_PipedOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchanged_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("status");

        QTest::newRow("format html") << QStringList{"format", "html"} + colors << QByteArray()
                                     << QByteArray("#C86432\n#FF6347\n#777777\n#0A141E\n#336699\n#C86432\n"
                                                   "#663399\n#000000\n#FFFFFF\n#F45420\n#010101\n#FF0002\n")
                                     << QByteArray() << 0;
        QTest::newRow("json format html")
            << QStringList{"--json", "format", "html"} + colors << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"html\":\"#C86432\"}\n"
                          "{\"input\":\"tomato\",\"html\":\"#FF6347\"}\n"
                          "{\"input\":\"#777\",\"html\":\"#777777\"}\n"
                          "{\"input\":\"rgb(10 20 30)\",\"html\":\"#0A141E\"}\n"
                          "{\"input\":\"hsl(210 50% 40%)\",\"html\":\"#336699\"}\n"
                          "{\"input\":\"200,100,50\",\"html\":\"#C86432\"}\n"
                          "{\"input\":\"rebeccapurple\",\"html\":\"#663399\"}\n"
                          "{\"input\":\"#000\",\"html\":\"#000000\"}\n"
                          "{\"input\":\"white\",\"html\":\"#FFFFFF\"}\n"
                          "{\"input\":\"#F45420\",\"html\":\"#F45420\"}\n"
                          "{\"input\":\"#010101\",\"html\":\"#010101\"}\n"
                          "{\"input\":\"#FF0002\",\"html\":\"#FF0002\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format java") << QStringList{"format", "java"} + colors << QByteArray()
                                     << QByteArray("0xC86432\n0xFF6347\n0x777777\n0x0A141E\n0x336699\n"
                                                   "0xC86432\n0x663399\n0x000000\n0xFFFFFF\n0xF45420\n"
                                                   "0x010101\n0xFF0002\n")
                                     << QByteArray() << 0;
        QTest::newRow("json format java")
            << QStringList{"--json", "format", "java"} + colors << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"java\":\"0xC86432\"}\n"
                          "{\"input\":\"tomato\",\"java\":\"0xFF6347\"}\n"
                          "{\"input\":\"#777\",\"java\":\"0x777777\"}\n"
                          "{\"input\":\"rgb(10 20 30)\",\"java\":\"0x0A141E\"}\n"
                          "{\"input\":\"hsl(210 50% 40%)\",\"java\":\"0x336699\"}\n"
                          "{\"input\":\"200,100,50\",\"java\":\"0xC86432\"}\n"
                          "{\"input\":\"rebeccapurple\",\"java\":\"0x663399\"}\n"
                          "{\"input\":\"#000\",\"java\":\"0x000000\"}\n"
                          "{\"input\":\"white\",\"java\":\"0xFFFFFF\"}\n"
                          "{\"input\":\"#F45420\",\"java\":\"0xF45420\"}\n"
                          "{\"input\":\"#010101\",\"java\":\"0x010101\"}\n"
                          "{\"input\":\"#FF0002\",\"java\":\"0xFF0002\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format c") << QStringList{"format", "c"} + colors << QByteArray() << formatC
                                  << QByteArray() << 0;
        QTest::newRow("json format c") << QStringList{"--json", "format", "c"} + colors << QByteArray()
                                       << jsonFormatC << QByteArray() << 0;
        QTest::newRow("format vb") << QStringList{"format", "vb"} + colors << QByteArray()
                                   << QByteArray("&H3264C8&\n&H4763FF&\n&H777777&\n&H1E140A&\n&H996633&\n"
                                                 "&H3264C8&\n&H993366&\n&H000000&\n&HFFFFFF&\n&H2054F4&\n"
                                                 "&H010101&\n&H0200FF&\n")
                                   << QByteArray() << 0;
        QTest::newRow("json format vb")
            << QStringList{"--json", "format", "vb"} + colors << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"vb\":\"&H3264C8&\"}\n"
                          "{\"input\":\"tomato\",\"vb\":\"&H4763FF&\"}\n"
                          "{\"input\":\"#777\",\"vb\":\"&H777777&\"}\n"
                          "{\"input\":\"rgb(10 20 30)\",\"vb\":\"&H1E140A&\"}\n"
                          "{\"input\":\"hsl(210 50% 40%)\",\"vb\":\"&H996633&\"}\n"
                          "{\"input\":\"200,100,50\",\"vb\":\"&H3264C8&\"}\n"
                          "{\"input\":\"rebeccapurple\",\"vb\":\"&H993366&\"}\n"
                          "{\"input\":\"#000\",\"vb\":\"&H000000&\"}\n"
                          "{\"input\":\"white\",\"vb\":\"&HFFFFFF&\"}\n"
                          "{\"input\":\"#F45420\",\"vb\":\"&H2054F4&\"}\n"
                          "{\"input\":\"#010101\",\"vb\":\"&H010101&\"}\n"
                          "{\"input\":\"#FF0002\",\"vb\":\"&H0200FF&\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format pascal")
            << QStringList{"format", "pascal"} + colors << QByteArray() << formatPascal << QByteArray() << 0;
        QTest::newRow("json format pascal") << QStringList{"--json", "format", "pascal"} + colors
                                            << QByteArray() << jsonFormatPascal << QByteArray() << 0;
        QTest::newRow("format rgb") << QStringList{"format", "rgb"} + colors << QByteArray()
                                    << QByteArray("rgb(200, 100, 50)\nrgb(255, 99, 71)\n"
                                                  "rgb(119, 119, 119)\nrgb(10, 20, 30)\nrgb(51, 102, 153)\n"
                                                  "rgb(200, 100, 50)\nrgb(102, 51, 153)\nrgb(0, 0, 0)\n"
                                                  "rgb(255, 255, 255)\nrgb(244, 84, 32)\nrgb(1, 1, 1)\n"
                                                  "rgb(255, 0, 2)\n")
                                    << QByteArray() << 0;
        QTest::newRow("json format rgb")
            << QStringList{"--json", "format", "rgb"} + colors << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"rgb\":\"rgb(200, 100, 50)\"}\n"
                          "{\"input\":\"tomato\",\"rgb\":\"rgb(255, 99, 71)\"}\n"
                          "{\"input\":\"#777\",\"rgb\":\"rgb(119, 119, 119)\"}\n"
                          "{\"input\":\"rgb(10 20 30)\",\"rgb\":\"rgb(10, 20, 30)"
                          "\"}\n"
                          "{\"input\":\"hsl(210 50% 40%)\",\"rgb\":\"rgb(51, 102,"
                          " 153)\"}\n"
                          "{\"input\":\"200,100,50\",\"rgb\":\"rgb(200, 100, 50)\""
                          "}\n"
                          "{\"input\":\"rebeccapurple\",\"rgb\":\"rgb(102, 51, 15"
                          "3)\"}\n{\"input\":\"#000\",\"rgb\":\"rgb(0, 0, 0)\"}\n"
                          "{\"input\":\"white\",\"rgb\":\"rgb(255, 255, 255)\"}\n"
                          "{\"input\":\"#F45420\",\"rgb\":\"rgb(244, 84, 32)\"}\n"
                          "{\"input\":\"#010101\",\"rgb\":\"rgb(1, 1, 1)\"}\n"
                          "{\"input\":\"#FF0002\",\"rgb\":\"rgb(255, 0, 2)\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format hsl") << QStringList{"format", "hsl"} + colors << QByteArray()
                                    << QByteArray("hsl(20, 60%, 49%)\nhsl(9, 100%, 64%)\n"
                                                  "hsl(0, 0%, 46.7%)\nhsl(210, 50%, 7.8%)\n"
                                                  "hsl(210, 50%, 40%)\nhsl(20, 60%, 49%)\n"
                                                  "hsl(270, 50%, 40%)\nhsl(0, 0%, 0%)\nhsl(0, 0%, 100%)\n"
                                                  "hsl(14.7, 91%, 54.12%)\nhsl(0, 0%, 0.4%)\n"
                                                  "hsl(359.5, 100%, 50%)\n")
                                    << QByteArray() << 0;
        QTest::newRow("json format hsl")
            << QStringList{"--json", "format", "hsl"} + colors << QByteArray()
            << QByteArray(
                   "{\"input\":\"#C86432\",\"hsl\":\"hsl(20, 60%, "
                   "49%)\",\"hslCoords\":[20,60.00000000000001,4"
                   "9.01960784313725]}\n"
                   "{\"input\":\"tomato\",\"hsl\":\"hsl(9, 100%, "
                   "64%)\",\"hslCoords\":[9.130434782608695,100,6"
                   "3.921568627450974]}\n"
                   "{\"input\":\"#777\",\"hsl\":\"hsl(0, 0%, 46.7%)\",\"hslCoords\":[0,0,46.666666666666664]}"
                   "\n"
                   "{\"input\":\"rgb(10 20 30)\",\"hsl\":\"hsl(210, 50%, "
                   "7.8%)\",\"hslCoords\":[210,50,7.84313"
                   "72549019605]}\n"
                   "{\"input\":\"hsl(210 50% 40%)\",\"hsl\":\"hsl(210, 50%, "
                   "40%)\",\"hslCoords\":[210,49.99999"
                   "9999999986,40]}\n"
                   "{\"input\":\"200,100,50\",\"hsl\":\"hsl(20, 60%, "
                   "49%)\",\"hslCoords\":[20,60.0000000000000"
                   "1,49.01960784313725]}\n"
                   "{\"input\":\"rebeccapurple\",\"hsl\":\"hsl(270, 50%, "
                   "40%)\",\"hslCoords\":[270,49.99999999"
                   "9999986,40]}\n"
                   "{\"input\":\"#000\",\"hsl\":\"hsl(0, 0%, 0%)\",\"hslCoords\":[0,0,0]}\n"
                   "{\"input\":\"white\",\"hsl\":\"hsl(0, 0%, 100%)\",\"hslCoords\":[0,0,100]}\n"
                   "{\"input\":\"#F45420\",\"hsl\":\"hsl(14.7, 91%, "
                   "54.12%)\",\"hslCoords\":[14.71698113207547"
                   ",90.5982905982906,54.117647058823536]}\n"
                   "{\"input\":\"#010101\",\"hsl\":\"hsl(0, 0%, "
                   "0.4%)\",\"hslCoords\":[0,0,0.39215686274509803"
                   "]}\n"
                   "{\"input\":\"#FF0002\",\"hsl\":\"hsl(359.5, 100%, "
                   "50%)\",\"hslCoords\":[359.52941176470586"
                   ",100,50]}\n")
            << QByteArray() << 0;
        QTest::newRow("format all") << QStringList{"format", "all"} + colors << QByteArray()
                                    << QByteArray(allOfC86432 +
                                                  "html   #FF6347\n"
                                                  "java   0xFF6347\n"
                                                  "c      0x4763FF\n"
                                                  "vb     &H4763FF&\n"
                                                  "pascal $004763FF\n"
                                                  "hex    #ff6347\n"
                                                  "short  #ff6347\n"
                                                  "rgb    rgb(255, 99, 71)\n"
                                                  "hsl    hsl(9, 100%, 64%)\n"
                                                  "hwb    hwb(9 28% 0%)\n"
                                                  "lab    lab(63 59.4 48)\n"
                                                  "lch    lch(63 76 39)\n"
                                                  "oklab  oklab(0.696 0.165 0.1045)\n"
                                                  "oklch  oklch(0.696 0.196 32.3)\n"
                                                  "p3     color(display-p3 0.928 0.43 0.32)\n"
                                                  "name   tomato\n"
                                                  "html   #777777\n"
                                                  "java   0x777777\n"
                                                  "c      0x777777\n"
                                                  "vb     &H777777&\n"
                                                  "pascal $00777777\n"
                                                  "hex    #777777\n"
                                                  "short  #777\n"
                                                  "rgb    rgb(119, 119, 119)\n"
                                                  "hsl    hsl(0, 0%, 46.7%)\n"
                                                  "hwb    hwb(0 47% 53.3%)\n"
                                                  "lab    lab(50 0 0)\n"
                                                  "lch    lch(50 0 0)\n"
                                                  "oklab  oklab(0.57 0 0)\n"
                                                  "oklch  oklch(0.57 0 0)\n"
                                                  "p3     color(display-p3 0.467 0.467 0.467)\n"
                                                  "name   gray (nearest)\n"
                                                  "html   #0A141E\n"
                                                  "java   0x0A141E\n"
                                                  "c      0x1E140A\n"
                                                  "vb     &H1E140A&\n"
                                                  "pascal $001E140A\n"
                                                  "hex    #0a141e\n"
                                                  "short  #0a141e\n"
                                                  "rgb    rgb(10, 20, 30)\n"
                                                  "hsl    hsl(210, 50%, 7.8%)\n"
                                                  "hwb    hwb(210 4% 88.2%)\n"
                                                  "lab    lab(6 -1.5 -8.3)\n"
                                                  "lch    lch(6 8.4 259.7)\n"
                                                  "oklab  oklab(0.187 -0.009 -0.024)\n"
                                                  "oklch  oklch(0.187 0.025 249)\n"
                                                  "p3     color(display-p3 0.048 0.077 0.114)\n"
                                                  "name   midnightblue (nearest)\n"
                                                  "html   #336699\n"
                                                  "java   0x336699\n"
                                                  "c      0x996633\n"
                                                  "vb     &H996633&\n"
                                                  "pascal $00996633\n"
                                                  "hex    #336699\n"
                                                  "short  #369\n"
                                                  "rgb    rgb(51, 102, 153)\n"
                                                  "hsl    hsl(210, 50%, 40%)\n"
                                                  "hwb    hwb(210 20% 40%)\n"
                                                  "lab    lab(41.5 -4.6 -33.5)\n"
                                                  "lch    lch(41.5 33.8 262)\n"
                                                  "oklab  oklab(0.5 -0.033 -0.093)\n"
                                                  "oklch  oklch(0.5 0.099 250.4)\n"
                                                  "p3     color(display-p3 0.25 0.395 0.584)\n"
                                                  "name   steelblue (nearest)\n" +
                                                  allOfC86432 +
                                                  "html   #663399\n"
                                                  "java   0x663399\n"
                                                  "c      0x993366\n"
                                                  "vb     &H993366&\n"
                                                  "pascal $00993366\n"
                                                  "hex    #663399\n"
                                                  "short  #639\n"
                                                  "rgb    rgb(102, 51, 153)\n"
                                                  "hsl    hsl(270, 50%, 40%)\n"
                                                  "hwb    hwb(270 20% 40%)\n"
                                                  "lab    lab(32.4 38.4 -47.7)\n"
                                                  "lch    lch(32.4 61 309)\n"
                                                  "oklab  oklab(0.44 0.088 -0.134)\n"
                                                  "oklch  oklch(0.44 0.16 303.4)\n"
                                                  "p3     color(display-p3 0.374 0.21 0.58)\n"
                                                  "name   rebeccapurple\n"
                                                  "html   #000000\n"
                                                  "java   0x000000\n"
                                                  "c      0x000000\n"
                                                  "vb     &H000000&\n"
                                                  "pascal $00000000\n"
                                                  "hex    #000000\n"
                                                  "short  #000\n"
                                                  "rgb    rgb(0, 0, 0)\n"
                                                  "hsl    hsl(0, 0%, 0%)\n"
                                                  "hwb    hwb(0 0% 100%)\n"
                                                  "lab    lab(0 0 0)\n"
                                                  "lch    lch(0 0 0)\n"
                                                  "oklab  oklab(0 0 0)\n"
                                                  "oklch  oklch(0 0 0)\n"
                                                  "p3     color(display-p3 0 0 0)\n"
                                                  "name   black\n"
                                                  "html   #FFFFFF\n"
                                                  "java   0xFFFFFF\n"
                                                  "c      0xFFFFFF\n"
                                                  "vb     &HFFFFFF&\n"
                                                  "pascal $00FFFFFF\n"
                                                  "hex    #ffffff\n"
                                                  "short  #fff\n"
                                                  "rgb    rgb(255, 255, 255)\n"
                                                  "hsl    hsl(0, 0%, 100%)\n"
                                                  "hwb    hwb(0 100% 0%)\n"
                                                  "lab    lab(100 0 0)\n"
                                                  "lch    lch(100 0 0)\n"
                                                  "oklab  oklab(1 0 0)\n"
                                                  "oklch  oklch(1 0 0)\n"
                                                  "p3     color(display-p3 1 1 1)\n"
                                                  "name   white\n"
                                                  "html   #F45420\n"
                                                  "java   0xF45420\n"
                                                  "c      0x2054F4\n"
                                                  "vb     &H2054F4&\n"
                                                  "pascal $002054F4\n"
                                                  "hex    #f45420\n"
                                                  "short  #f45420\n"
                                                  "rgb    rgb(244, 84, 32)\n"
                                                  "hsl    hsl(14.7, 91%, 54.12%)\n"
                                                  "hwb    hwb(14.7 12.5% 4.3%)\n"
                                                  "lab    lab(58.6 61 61.2)\n"
                                                  "lch    lch(58.6 86 45.22)\n"
                                                  "oklab  oklab(0.658 0.164 0.123)\n"
                                                  "oklch  oklch(0.658 0.205 36.8)\n"
                                                  "p3     color(display-p3 0.886 0.375 0.206)\n"
                                                  "name   orangered (nearest)\n"
                                                  "html   #010101\n"
                                                  "java   0x010101\n"
                                                  "c      0x010101\n"
                                                  "vb     &H010101&\n"
                                                  "pascal $00010101\n"
                                                  "hex    #010101\n"
                                                  "short  #010101\n"
                                                  "rgb    rgb(1, 1, 1)\n"
                                                  "hsl    hsl(0, 0%, 0.4%)\n"
                                                  "hwb    hwb(0 0.4% 100%)\n"
                                                  "lab    lab(0.3 0 0)\n"
                                                  "lch    lch(0.3 0 0)\n"
                                                  "oklab  oklab(0.07 0 0)\n"
                                                  "oklch  oklch(0.07 0 0)\n"
                                                  "p3     color(display-p3 0.004 0.004 0.004)\n"
                                                  "name   black (nearest)\n"
                                                  "html   #FF0002\n"
                                                  "java   0xFF0002\n"
                                                  "c      0x0200FF\n"
                                                  "vb     &H0200FF&\n"
                                                  "pascal $000200FF\n"
                                                  "hex    #ff0002\n"
                                                  "short  #ff0002\n"
                                                  "rgb    rgb(255, 0, 2)\n"
                                                  "hsl    hsl(359.5, 100%, 50%)\n"
                                                  "hwb    hwb(359.5 0% 0%)\n"
                                                  "lab    lab(54.3 80.8 69.4)\n"
                                                  "lch    lch(54.3 106.5 40.6)\n"
                                                  "oklab  oklab(0.628 0.225 0.1254)\n"
                                                  "oklch  oklch(0.628 0.258 29.1)\n"
                                                  "p3     color(display-p3 0.917 0.2 0.141)\n"
                                                  "name   red (nearest)\n")
                                    << QByteArray() << 0;
        QTest::newRow("json format all")
            << QStringList{"--json", "format", "all"} + colors << QByteArray()
            << QByteArray(
                   "{\"input\":\"#C86432\",\"html\":\"#C86432\",\"java\":\"0xC86432\",\"c\":\"0x3264C8\",\"vb"
                   "\":\"&H3264C8&\",\"pascal\":\"$003264C8\",\"hex\":\"#c86432\",\"short\":\"#c86432\",\"rgb"
                   "\":\"rgb(200, 100, 50)\",\"hsl\":\"hsl(20, 60%, "
                   "49%)\",\"hslCoords\":[20,60.00000000000001"
                   ",49.01960784313725],\"hwb\":\"hwb(20 19.6% "
                   "21.6%)\",\"hwbCoords\":[20,19.607843137254903,2"
                   "1.568627450980394],\"lab\":\"lab(54.2 38 "
                   "46)\",\"labCoords\":[54.217432559215524,38.197707"
                   "53809121,46.24910281162799],\"lch\":\"lch(54.2 60 "
                   "50.4)\",\"lchCoords\":[54.21743255921552"
                   "4,59.983700886541556,50.44627713703748],\"oklab\":\"oklab(0.614 0.1 "
                   "0.101)\",\"oklabCoords"
                   "\":[0.6138376425014153,0.1004504579083999,0.1007422281287873],\"oklch\":\"oklch(0.614 "
                   "0.14"
                   "2 "
                   "45)\",\"oklchCoords\":[0.6138376425014153,0.14226486221959322,45.08309044839469],\"p3\":"
                   "\"color(display-p3 0.734 0.413 "
                   "0.243)\",\"p3Coords\":[0.7338156467608932,0.413298350921663"
                   "8,0.2430415736061508],\"name\":\"chocolate\",\"nameExact\":false,\"nameDeltaEOK\":0."
                   "027660"
                   "016438884664}\n"
                   "{\"input\":\"tomato\",\"html\":\"#FF6347\",\"java\":\"0xFF6347\",\"c\":\"0x4763FF\","
                   "\"vb\""
                   ":\"&H4763FF&\",\"pascal\":\"$004763FF\",\"hex\":\"#ff6347\",\"short\":\"#ff6347\","
                   "\"rgb\":"
                   "\"rgb(255, 99, 71)\",\"hsl\":\"hsl(9, 100%, "
                   "64%)\",\"hslCoords\":[9.130434782608695,100,63"
                   ".921568627450974],\"hwb\":\"hwb(9 28% "
                   "0%)\",\"hwbCoords\":[9.130434782608695,27.8431372549"
                   "0196,0],\"lab\":\"lab(63 59.4 "
                   "48)\",\"labCoords\":[62.99090429720728,59.36467089013547,47."
                   "88070645278765],\"lch\":\"lch(63 76 "
                   "39)\",\"lchCoords\":[62.99090429720728,76.267464887146"
                   "46,38.88798866767019],\"oklab\":\"oklab(0.696 0.165 "
                   "0.1045)\",\"oklabCoords\":[0.696219347"
                   "2220298,0.16523039825638391,0.10454085626440962],\"oklch\":\"oklch(0.696 0.196 "
                   "32.3)\",\"o"
                   "klchCoords\":[0.6962193472220298,0.195524615167654,32.321433928233574],\"p3\":\"color("
                   "disp"
                   "lay-p3 0.928 0.43 "
                   "0.32)\",\"p3Coords\":[0.9283165440271337,0.42862959954448343,0.319911213"
                   "36664163],\"name\":\"tomato\",\"nameExact\":true,\"nameDeltaEOK\":0}\n"
                   "{\"input\":\"#777\",\"html\":\"#777777\",\"java\":\"0x777777\",\"c\":\"0x777777\",\"vb\":"
                   "\"&H777777&\",\"pascal\":\"$00777777\",\"hex\":\"#777777\",\"short\":\"#777\",\"rgb\":"
                   "\"rg"
                   "b(119, 119, 119)\",\"hsl\":\"hsl(0, 0%, "
                   "46.7%)\",\"hslCoords\":[0,0,46.666666666666664],\""
                   "hwb\":\"hwb(0 47% "
                   "53.3%)\",\"hwbCoords\":[0,46.666666666666664,53.333333333333336],\"lab\""
                   ":\"lab(50 0 0)\",\"labCoords\":[50.034438792538225,0,0],\"lch\":\"lch(50 0 "
                   "0)\",\"lchCoord"
                   "s\":[50.034438792538225,0,0],\"oklab\":\"oklab(0.57 0 "
                   "0)\",\"oklabCoords\":[0.569262403383"
                   "9502,-2.220446049250313e-16,0],\"oklch\":\"oklch(0.57 0 "
                   "0)\",\"oklchCoords\":[0.5692624033"
                   "839502,2.220446049250313e-16,180],\"p3\":\"color(display-p3 0.467 0.467 "
                   "0.467)\",\"p3Coord"
                   "s\":[0.4666666666666666,0.46666666666666673,0.46666666666666673],\"name\":\"gray\","
                   "\"nameE"
                   "xact\":false,\"nameDeltaEOK\":0.03060840223819672}\n"
                   "{\"input\":\"rgb(10 20 "
                   "30)\",\"html\":\"#0A141E\",\"java\":\"0x0A141E\",\"c\":\"0x1E140A\""
                   ",\"vb\":\"&H1E140A&\",\"pascal\":\"$001E140A\",\"hex\":\"#0a141e\",\"short\":\"#0a141e\","
                   "\"rgb\":\"rgb(10, 20, 30)\",\"hsl\":\"hsl(210, 50%, "
                   "7.8%)\",\"hslCoords\":[210,50,7.843137"
                   "2549019605],\"hwb\":\"hwb(210 4% "
                   "88.2%)\",\"hwbCoords\":[210,3.9215686274509802,88.2352941"
                   "1764706],\"lab\":\"lab(6 -1.5 "
                   "-8.3)\",\"labCoords\":[5.850898061201519,-1.4961467565774016"
                   ",-8.25492649307778],\"lch\":\"lch(6 8.4 "
                   "259.7)\",\"lchCoords\":[5.850898061201519,8.389413"
                   "955893135,259.7270636252629],\"oklab\":\"oklab(0.187 -0.009 "
                   "-0.024)\",\"oklabCoords\":[0.1"
                   "869891455935653,-0.008946052810130958,-0.02370396022452284],\"oklch\":\"oklch(0.187 "
                   "0.025 "
                   "249)\",\"oklchCoords\":[0.1869891455935653,0.025335934780611767,249.32311633045538],"
                   "\"p3\""
                   ":\"color(display-p3 0.048 0.077 "
                   "0.114)\",\"p3Coords\":[0.04777059824869224,0.0773808536792"
                   "2659,0.11425715072822587],\"name\":\"midnightblue\",\"nameExact\":false,\"nameDeltaEOK\":"
                   "0"
                   ".1575449285863861}\n"
                   "{\"input\":\"hsl(210 50% "
                   "40%)\",\"html\":\"#336699\",\"java\":\"0x336699\",\"c\":\"0x99663"
                   "3\",\"vb\":\"&H996633&\",\"pascal\":\"$00996633\",\"hex\":\"#336699\",\"short\":\"#369\","
                   "\"rgb\":\"rgb(51, 102, 153)\",\"hsl\":\"hsl(210, 50%, "
                   "40%)\",\"hslCoords\":[210,49.9999999"
                   "99999986,40],\"hwb\":\"hwb(210 20% 40%)\",\"hwbCoords\":[210,20,40],\"lab\":\"lab(41.5 "
                   "-4."
                   "6 "
                   "-33.5)\",\"labCoords\":[41.52082392740827,-4.573089932635998,-33.49419459243895],\"lch\""
                   ":\"lch(41.5 33.8 "
                   "262)\",\"lchCoords\":[41.52082392740827,33.80494376460555,262.22526207880"
                   "14],\"oklab\":\"oklab(0.5 -0.033 "
                   "-0.093)\",\"oklabCoords\":[0.49931445584520834,-0.0330434"
                   "8760594711,-0.09296659206477703],\"oklch\":\"oklch(0.5 0.099 "
                   "250.4)\",\"oklchCoords\":[0.4"
                   "9931445584520834,0.09866437712418319,250.43305742017537],\"p3\":\"color(display-p3 0.25 "
                   "0."
                   "395 "
                   "0.584)\",\"p3Coords\":[0.24985133313829078,0.3952400722189161,0.5840337707927922],\"na"
                   "me\":\"steelblue\",\"nameExact\":false,\"nameDeltaEOK\":0.08905885405027042}\n"
                   "{\"input\":\"200,100,50\",\"html\":\"#C86432\",\"java\":\"0xC86432\",\"c\":\"0x3264C8\","
                   "\""
                   "vb\":\"&H3264C8&\",\"pascal\":\"$003264C8\",\"hex\":\"#c86432\",\"short\":\"#c86432\","
                   "\"rg"
                   "b\":\"rgb(200, 100, 50)\",\"hsl\":\"hsl(20, 60%, "
                   "49%)\",\"hslCoords\":[20,60.0000000000000"
                   "1,49.01960784313725],\"hwb\":\"hwb(20 19.6% "
                   "21.6%)\",\"hwbCoords\":[20,19.607843137254903,"
                   "21.568627450980394],\"lab\":\"lab(54.2 38 "
                   "46)\",\"labCoords\":[54.217432559215524,38.19770"
                   "753809121,46.24910281162799],\"lch\":\"lch(54.2 60 "
                   "50.4)\",\"lchCoords\":[54.2174325592155"
                   "24,59.983700886541556,50.44627713703748],\"oklab\":\"oklab(0.614 0.1 "
                   "0.101)\",\"oklabCoord"
                   "s\":[0.6138376425014153,0.1004504579083999,0.1007422281287873],\"oklch\":\"oklch(0.614 "
                   "0.1"
                   "42 "
                   "45)\",\"oklchCoords\":[0.6138376425014153,0.14226486221959322,45.08309044839469],\"p3\""
                   ":\"color(display-p3 0.734 0.413 "
                   "0.243)\",\"p3Coords\":[0.7338156467608932,0.41329835092166"
                   "38,0.2430415736061508],\"name\":\"chocolate\",\"nameExact\":false,\"nameDeltaEOK\":0."
                   "02766"
                   "0016438884664}\n"
                   "{\"input\":\"rebeccapurple\",\"html\":\"#663399\",\"java\":\"0x663399\",\"c\":"
                   "\"0x993366\""
                   ",\"vb\":\"&H993366&\",\"pascal\":\"$00993366\",\"hex\":\"#663399\",\"short\":\"#639\","
                   "\"rg"
                   "b\":\"rgb(102, 51, 153)\",\"hsl\":\"hsl(270, 50%, "
                   "40%)\",\"hslCoords\":[270,49.99999999999"
                   "9986,40],\"hwb\":\"hwb(270 20% 40%)\",\"hwbCoords\":[270,20,40],\"lab\":\"lab(32.4 38.4 "
                   "-4"
                   "7.7)\",\"labCoords\":[32.39271642037793,38.42299376262084,-47.69112551144576],\"lch\":"
                   "\"lc"
                   "h(32.4 61 "
                   "309)\",\"lchCoords\":[32.39271642037793,61.2435294723522,308.85712105097014],\"o"
                   "klab\":\"oklab(0.44 0.088 "
                   "-0.134)\",\"oklabCoords\":[0.4402717960022946,0.0881767611858454"
                   "4,-0.1338643574830733],\"oklch\":\"oklch(0.44 0.16 "
                   "303.4)\",\"oklchCoords\":[0.44027179600"
                   "22946,0.16029599938108768,303.3729884885564],\"p3\":\"color(display-p3 0.374 0.21 "
                   "0.58)\","
                   "\"p3Coords\":[0.3736695591198959,0.21033379700812138,0.5791131550152164],\"name\":"
                   "\"rebecc"
                   "apurple\",\"nameExact\":true,\"nameDeltaEOK\":0}\n"
                   "{\"input\":\"#000\",\"html\":\"#000000\",\"java\":\"0x000000\",\"c\":\"0x000000\",\"vb\":"
                   "\"&H000000&\",\"pascal\":\"$00000000\",\"hex\":\"#000000\",\"short\":\"#000\",\"rgb\":"
                   "\"rg"
                   "b(0, 0, 0)\",\"hsl\":\"hsl(0, 0%, 0%)\",\"hslCoords\":[0,0,0],\"hwb\":\"hwb(0 0% 100%)\","
                   "\"hwbCoords\":[0,0,100],\"lab\":\"lab(0 0 0)\",\"labCoords\":[0,0,0],\"lch\":\"lch(0 0 0)"
                   "\",\"lchCoords\":[0,0,0],\"oklab\":\"oklab(0 0 "
                   "0)\",\"oklabCoords\":[0,0,0],\"oklch\":\"ok"
                   "lch(0 0 0)\",\"oklchCoords\":[0,0,0],\"p3\":\"color(display-p3 0 0 "
                   "0)\",\"p3Coords\":[0,0,"
                   "0],\"name\":\"black\",\"nameExact\":true,\"nameDeltaEOK\":0}\n"
                   "{\"input\":\"white\",\"html\":\"#FFFFFF\",\"java\":\"0xFFFFFF\",\"c\":\"0xFFFFFF\","
                   "\"vb\":"
                   "\"&HFFFFFF&\",\"pascal\":\"$00FFFFFF\",\"hex\":\"#ffffff\",\"short\":\"#fff\",\"rgb\":"
                   "\"rg"
                   "b(255, 255, 255)\",\"hsl\":\"hsl(0, 0%, 100%)\",\"hslCoords\":[0,0,100],\"hwb\":\"hwb(0 "
                   "10"
                   "0% 0%)\",\"hwbCoords\":[0,100,0],\"lab\":\"lab(100 0 "
                   "0)\",\"labCoords\":[100,0,0],\"lch\":"
                   "\"lch(100 0 0)\",\"lchCoords\":[100,0,0],\"oklab\":\"oklab(1 0 "
                   "0)\",\"oklabCoords\":[1.000"
                   "0000000000002,-4.996003610813204e-16,0],\"oklch\":\"oklch(1 0 "
                   "0)\",\"oklchCoords\":[1.0000"
                   "000000000002,4.996003610813204e-16,180],\"p3\":\"color(display-p3 1 1 "
                   "1)\",\"p3Coords\":[0"
                   ".9999999999999999,0.9999999999999997,0.9999999999999999],\"name\":\"white\","
                   "\"nameExact\":"
                   "true,\"nameDeltaEOK\":0}\n"
                   "{\"input\":\"#F45420\",\"html\":\"#F45420\",\"java\":\"0xF45420\",\"c\":\"0x2054F4\",\"vb"
                   "\":\"&H2054F4&\",\"pascal\":\"$002054F4\",\"hex\":\"#f45420\",\"short\":\"#f45420\",\"rgb"
                   "\":\"rgb(244, 84, 32)\",\"hsl\":\"hsl(14.7, 91%, "
                   "54.12%)\",\"hslCoords\":[14.7169811320754"
                   "7,90.5982905982906,54.117647058823536],\"hwb\":\"hwb(14.7 12.5% "
                   "4.3%)\",\"hwbCoords\":[14."
                   "71698113207547,12.549019607843137,4.313725490196074],\"lab\":\"lab(58.6 61 "
                   "61.2)\",\"labCo"
                   "ords\":[58.57535864783429,60.75649447954207,61.22195279486483],\"lch\":\"lch(58.6 86 "
                   "45.22"
                   ")\",\"lchCoords\":[58.57535864783429,86.25241518623861,45.218634260081224],\"oklab\":"
                   "\"okl"
                   "ab(0.658 0.164 "
                   "0.123)\",\"oklabCoords\":[0.658119974085399,0.16395457153577625,0.122824381"
                   "34009427],\"oklch\":\"oklch(0.658 0.205 "
                   "36.8)\",\"oklchCoords\":[0.658119974085399,0.20485"
                   "83173294579,36.83822672680992],\"p3\":\"color(display-p3 0.886 0.375 "
                   "0.206)\",\"p3Coords\""
                   ":[0.8858951843758311,0.3745767235225902,0.20605820536490632],\"name\":\"orangered\","
                   "\"name"
                   "Exact\":false,\"nameDeltaEOK\":0.025178663846942798}\n"
                   "{\"input\":\"#010101\",\"html\":\"#010101\",\"java\":\"0x010101\",\"c\":\"0x010101\",\"vb"
                   "\":\"&H010101&\",\"pascal\":\"$00010101\",\"hex\":\"#010101\",\"short\":\"#010101\",\"rgb"
                   "\":\"rgb(1, 1, 1)\",\"hsl\":\"hsl(0, 0%, 0.4%)\",\"hslCoords\":[0,0,0.39215686274509803],"
                   "\"hwb\":\"hwb(0 0.4% 100%)\",\"hwbCoords\":[0,0.39215686274509803,99.6078431372549],\"lab"
                   "\":\"lab(0.3 0 0)\",\"labCoords\":[0.2741748000656514,0,0],\"lch\":\"lch(0.3 0 "
                   "0)\",\"lchC"
                   "oords\":[0.2741748000656514,0,0],\"oklab\":\"oklab(0.07 0 "
                   "0)\",\"oklabCoords\":[0.06720461"
                   "569746485,-2.42861286636753e-17,-6.938893903907228e-18],\"oklch\":\"oklch(0.07 0 "
                   "0)\",\"ok"
                   "lchCoords\":[0.06720461569746485,2.5257955065251657e-17,195.94539590092288],\"p3\":"
                   "\"color"
                   "(display-p3 0.004 0.004 "
                   "0.004)\",\"p3Coords\":[0.00392156862745098,0.0039215686274509795,0"
                   ".00392156862745098],\"name\":\"black\",\"nameExact\":false,\"nameDeltaEOK\":0."
                   "067204615697"
                   "46485}\n"
                   "{\"input\":\"#FF0002\",\"html\":\"#FF0002\",\"java\":\"0xFF0002\",\"c\":\"0x0200FF\",\"vb"
                   "\":\"&H0200FF&\",\"pascal\":\"$000200FF\",\"hex\":\"#ff0002\",\"short\":\"#ff0002\",\"rgb"
                   "\":\"rgb(255, 0, 2)\",\"hsl\":\"hsl(359.5, 100%, "
                   "50%)\",\"hslCoords\":[359.52941176470586,"
                   "100,50],\"hwb\":\"hwb(359.5 0% "
                   "0%)\",\"hwbCoords\":[359.52941176470586,0,0],\"lab\":\"lab("
                   "54.3 80.8 "
                   "69.4)\",\"labCoords\":[54.29441645069626,80.81370443980884,69.37070253893468],\""
                   "lch\":\"lch(54.3 106.5 "
                   "40.6)\",\"lchCoords\":[54.29441645069626,106.50422149393957,40.6428"
                   "80701711434],\"oklab\":\"oklab(0.628 0.225 "
                   "0.1254)\",\"oklabCoords\":[0.6280052236374767,0"
                   ".225041021604223,0.1253755024885384],\"oklch\":\"oklch(0.628 0.258 "
                   "29.1)\",\"oklchCoords\""
                   ":[0.6280052236374767,0.25760915750206914,29.12318009498067],\"p3\":\"color(display-p3 "
                   "0.91"
                   "7 0.2 "
                   "0.141)\",\"p3Coords\":[0.9174875573251656,0.2002868077408469,0.14114593839924502],\""
                   "name\":\"red\",\"nameExact\":false,\"nameDeltaEOK\":0.0005057492231631433}\n")
            << QByteArray() << 0;
        QTest::newRow("format C++") << QStringList{"format", "C++"} + colors << QByteArray() << formatC
                                    << QByteArray() << 0;
        QTest::newRow("json format C++") << QStringList{"--json", "format", "C++"} + colors << QByteArray()
                                         << jsonFormatC << QByteArray() << 0;
        QTest::newRow("format Delphi")
            << QStringList{"format", "Delphi"} + colors << QByteArray() << formatPascal << QByteArray() << 0;
        QTest::newRow("json format Delphi") << QStringList{"--json", "format", "Delphi"} + colors
                                            << QByteArray() << jsonFormatPascal << QByteArray() << 0;
        QTest::newRow("format html from the input")
            << QStringList{"format", "html"} << QByteArray("#C86432\n\n  tomato \r\nrgb(1,2,3)\n#FFF")
            << QByteArray("#C86432\n#FF6347\n#010203\n#FFFFFF\n") << QByteArray() << 0;
        QTest::newRow("format all from the input")
            << QStringList{"format", "all", "-"} << QByteArray("#C86432\nnavy\n")
            << QByteArray(allOfC86432 + "html   #000080\n"
                                        "java   0x000080\n"
                                        "c      0x800000\n"
                                        "vb     &H800000&\n"
                                        "pascal $00800000\n"
                                        "hex    #000080\n"
                                        "short  #000080\n"
                                        "rgb    rgb(0, 0, 128)\n"
                                        "hsl    hsl(240, 100%, 25%)\n"
                                        "hwb    hwb(240 0% 50%)\n"
                                        "lab    lab(11.3 41 -67.2)\n"
                                        "lch    lch(11.3 78.7 301.4)\n"
                                        "oklab  oklab(0.271 -0.019 -0.1869)\n"
                                        "oklch  oklch(0.271 0.188 264)\n"
                                        "p3     color(display-p3 0 0 0.48)\n"
                                        "name   navy\n")
            << QByteArray() << 0;
        QTest::newRow("format --from c")
            << QStringList{"--from", "c", "format", "all", "0x3264C8", "0xFF"} << QByteArray()
            << QByteArray(allOfC86432 + "html   #FF0000\n"
                                        "java   0xFF0000\n"
                                        "c      0x0000FF\n"
                                        "vb     &H0000FF&\n"
                                        "pascal $000000FF\n"
                                        "hex    #ff0000\n"
                                        "short  #f00\n"
                                        "rgb    rgb(255, 0, 0)\n"
                                        "hsl    hsl(0, 100%, 50%)\n"
                                        "hwb    hwb(0 0% 0%)\n"
                                        "lab    lab(54.3 80.8 70)\n"
                                        "lch    lch(54.3 107 40.9)\n"
                                        "oklab  oklab(0.628 0.225 0.126)\n"
                                        "oklch  oklch(0.628 0.258 29.2)\n"
                                        "p3     color(display-p3 0.917 0.2 0.139)\n"
                                        "name   red\n")
            << QByteArray() << 0;
        QTest::newRow("format --from vb --json")
            << QStringList{"--json", "--from", "vb", "format", "html", "&H3264C8&"} << QByteArray()
            << QByteArray("{\"input\":\"&H3264C8&\",\"html\":\"#C86432\"}\n") << QByteArray() << 0;
        QTest::newRow("format --from pascal")
            << QStringList{"--from", "pascal", "format", "java", "$003264C8"} << QByteArray()
            << QByteArray("0xC86432\n") << QByteArray() << 0;
        QTest::newRow("format --from java") << QStringList{"--from", "java", "format", "c", "0xC86432"}
                                            << QByteArray() << QByteArray("0x3264C8\n") << QByteArray() << 0;
        QTest::newRow("format html with a bad colour")
            << QStringList{"format", "html", "#fff", "nope", "#000"} << QByteArray()
            << QByteArray("#FFFFFF\n")
            << QByteArray("huemill-color: 'nope' is not a colour; expected #RRG"
                          "GBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), l"
                          "ab(), lch(), oklab(), oklch(), color(), color-mix(),"
                          " r,g,b or a colour name such as rebeccapurple\n")
            << 2;
        QTest::newRow("format --keep-going")
            << QStringList{"--keep-going", "format", "html", "#fff", "nope", "#000"} << QByteArray()
            << QByteArray("#FFFFFF\n#000000\n")
            << QByteArray("huemill-color: 'nope' is not a colour; expected #RRG"
                          "GBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), l"
                          "ab(), lch(), oklab(), oklch(), color(), color-mix(),"
                          " r,g,b or a colour name such as rebeccapurple\n")
            << 2;
        QTest::newRow("format --keep-going over lines")
            << QStringList{"format", "hsl", "--keep-going"} << QByteArray("#111\nnope\n300,0,0\n#222\n")
            << QByteArray("hsl(0, 0%, 6.7%)\nhsl(0, 0%, 13.3%)\n")
            << QByteArray("huemill-color: line 2: 'nope' is not a colour; expec"
                          "ted #RRGGBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), "
                          "hwb(), lab(), lch(), oklab(), oklch(), color(), colo"
                          "r-mix(), r,g,b or a colour name such as rebeccapurple\n"
                          "huemill-color: line 3: '300,0,0' has a channel out o"
                          "f range; expected 0 to 255 for each\n")
            << 2;
        QTest::newRow("safe") << QStringList{"safe"} + colors << QByteArray()
                              << QByteArray("#CC6633\n#FF6633\n#808080\n#000033\n#336699\n#CC6633\n"
                                            "#663399\n#000000\n#FFFFFF\n#FF6633\n#000000\n#FF0000\n")
                              << QByteArray() << 0;
        QTest::newRow("json safe") << QStringList{"--json", "safe"} + colors << QByteArray()
                                   << QByteArray("{\"input\":\"#C86432\",\"safe\":\"#CC6633\"}\n"
                                                 "{\"input\":\"tomato\",\"safe\":\"#FF6633\"}\n"
                                                 "{\"input\":\"#777\",\"safe\":\"#808080\"}\n"
                                                 "{\"input\":\"rgb(10 20 30)\",\"safe\":\"#000033\"}\n"
                                                 "{\"input\":\"hsl(210 50% 40%)\",\"safe\":\"#336699\"}\n"
                                                 "{\"input\":\"200,100,50\",\"safe\":\"#CC6633\"}\n"
                                                 "{\"input\":\"rebeccapurple\",\"safe\":\"#663399\"}\n"
                                                 "{\"input\":\"#000\",\"safe\":\"#000000\"}\n"
                                                 "{\"input\":\"white\",\"safe\":\"#FFFFFF\"}\n"
                                                 "{\"input\":\"#F45420\",\"safe\":\"#FF6633\"}\n"
                                                 "{\"input\":\"#010101\",\"safe\":\"#000000\"}\n"
                                                 "{\"input\":\"#FF0002\",\"safe\":\"#FF0000\"}\n")
                                   << QByteArray() << 0;
        QTest::newRow("safe from the input")
            << QStringList{"safe"} << QByteArray("#F45420\n#737373\n#8D8D8D\n")
            << QByteArray("#FF6633\n#808080\n#999999\n") << QByteArray() << 0;
        QTest::newRow("palette") << QStringList{"palette"} << QByteArray()
                                 << QByteArray("#000000\n#000080\n#008000\n#008080\n#800000\n#800080\n"
                                               "#808000\n#808080\n#000000\n#000033\n#000066\n#000099\n"
                                               "#0000CC\n#0000FF\n#003300\n#003333\n#003366\n#003399\n"
                                               "#0033CC\n#0033FF\n#006600\n#006633\n#006666\n#006699\n"
                                               "#0066CC\n#0066FF\n#009900\n#009933\n#009966\n#009999\n"
                                               "#0099CC\n#0099FF\n#00CC00\n#00CC33\n#00CC66\n#00CC99\n"
                                               "#00CCCC\n#00CCFF\n#00FF00\n#00FF33\n#00FF66\n#00FF99\n"
                                               "#00FFCC\n#00FFFF\n#330000\n#330033\n#330066\n#330099\n"
                                               "#3300CC\n#3300FF\n#333300\n#333333\n#333366\n#333399\n"
                                               "#3333CC\n#3333FF\n#336600\n#336633\n#336666\n#336699\n"
                                               "#3366CC\n#3366FF\n#339900\n#339933\n#339966\n#339999\n"
                                               "#3399CC\n#3399FF\n#33CC00\n#33CC33\n#33CC66\n#33CC99\n"
                                               "#33CCCC\n#33CCFF\n#33FF00\n#33FF33\n#33FF66\n#33FF99\n"
                                               "#33FFCC\n#33FFFF\n#660000\n#660033\n#660066\n#660099\n"
                                               "#6600CC\n#6600FF\n#663300\n#663333\n#663366\n#663399\n"
                                               "#6633CC\n#6633FF\n#666600\n#666633\n#666666\n#666699\n"
                                               "#6666CC\n#6666FF\n#669900\n#669933\n#669966\n#669999\n"
                                               "#6699CC\n#6699FF\n#66CC00\n#66CC33\n#66CC66\n#66CC99\n"
                                               "#66CCCC\n#66CCFF\n#66FF00\n#66FF33\n#66FF66\n#66FF99\n"
                                               "#66FFCC\n#66FFFF\n#990000\n#990033\n#990066\n#990099\n"
                                               "#9900CC\n#9900FF\n#993300\n#993333\n#993366\n#993399\n"
                                               "#9933CC\n#9933FF\n#996600\n#996633\n#996666\n#996699\n"
                                               "#9966CC\n#9966FF\n#999900\n#999933\n#999966\n#999999\n"
                                               "#9999CC\n#9999FF\n#99CC00\n#99CC33\n#99CC66\n#99CC99\n"
                                               "#99CCCC\n#99CCFF\n#99FF00\n#99FF33\n#99FF66\n#99FF99\n"
                                               "#99FFCC\n#99FFFF\n#CC0000\n#CC0033\n#CC0066\n#CC0099\n"
                                               "#CC00CC\n#CC00FF\n#CC3300\n#CC3333\n#CC3366\n#CC3399\n"
                                               "#CC33CC\n#CC33FF\n#CC6600\n#CC6633\n#CC6666\n#CC6699\n"
                                               "#CC66CC\n#CC66FF\n#CC9900\n#CC9933\n#CC9966\n#CC9999\n"
                                               "#CC99CC\n#CC99FF\n#CCCC00\n#CCCC33\n#CCCC66\n#CCCC99\n"
                                               "#CCCCCC\n#CCCCFF\n#CCFF00\n#CCFF33\n#CCFF66\n#CCFF99\n"
                                               "#CCFFCC\n#CCFFFF\n#FF0000\n#FF0033\n#FF0066\n#FF0099\n"
                                               "#FF00CC\n#FF00FF\n#FF3300\n#FF3333\n#FF3366\n#FF3399\n"
                                               "#FF33CC\n#FF33FF\n#FF6600\n#FF6633\n#FF6666\n#FF6699\n"
                                               "#FF66CC\n#FF66FF\n#FF9900\n#FF9933\n#FF9966\n#FF9999\n"
                                               "#FF99CC\n#FF99FF\n#FFCC00\n#FFCC33\n#FFCC66\n#FFCC99\n"
                                               "#FFCCCC\n#FFCCFF\n#FFFF00\n#FFFF33\n#FFFF66\n#FFFF99\n"
                                               "#FFFFCC\n#FFFFFF\n")
                                 << QByteArray() << 0;
        QTest::newRow("json palette") << QStringList{"palette", "--json"} << QByteArray()
                                      << QByteArray("{\"entry\":1,\"color\":\"#000000\"}\n"
                                                    "{\"entry\":2,\"color\":\"#000080\"}\n"
                                                    "{\"entry\":3,\"color\":\"#008000\"}\n"
                                                    "{\"entry\":4,\"color\":\"#008080\"}\n"
                                                    "{\"entry\":5,\"color\":\"#800000\"}\n"
                                                    "{\"entry\":6,\"color\":\"#800080\"}\n"
                                                    "{\"entry\":7,\"color\":\"#808000\"}\n"
                                                    "{\"entry\":8,\"color\":\"#808080\"}\n"
                                                    "{\"entry\":9,\"color\":\"#000000\"}\n"
                                                    "{\"entry\":10,\"color\":\"#000033\"}\n"
                                                    "{\"entry\":11,\"color\":\"#000066\"}\n"
                                                    "{\"entry\":12,\"color\":\"#000099\"}\n"
                                                    "{\"entry\":13,\"color\":\"#0000CC\"}\n"
                                                    "{\"entry\":14,\"color\":\"#0000FF\"}\n"
                                                    "{\"entry\":15,\"color\":\"#003300\"}\n"
                                                    "{\"entry\":16,\"color\":\"#003333\"}\n"
                                                    "{\"entry\":17,\"color\":\"#003366\"}\n"
                                                    "{\"entry\":18,\"color\":\"#003399\"}\n"
                                                    "{\"entry\":19,\"color\":\"#0033CC\"}\n"
                                                    "{\"entry\":20,\"color\":\"#0033FF\"}\n"
                                                    "{\"entry\":21,\"color\":\"#006600\"}\n"
                                                    "{\"entry\":22,\"color\":\"#006633\"}\n"
                                                    "{\"entry\":23,\"color\":\"#006666\"}\n"
                                                    "{\"entry\":24,\"color\":\"#006699\"}\n"
                                                    "{\"entry\":25,\"color\":\"#0066CC\"}\n"
                                                    "{\"entry\":26,\"color\":\"#0066FF\"}\n"
                                                    "{\"entry\":27,\"color\":\"#009900\"}\n"
                                                    "{\"entry\":28,\"color\":\"#009933\"}\n"
                                                    "{\"entry\":29,\"color\":\"#009966\"}\n"
                                                    "{\"entry\":30,\"color\":\"#009999\"}\n"
                                                    "{\"entry\":31,\"color\":\"#0099CC\"}\n"
                                                    "{\"entry\":32,\"color\":\"#0099FF\"}\n"
                                                    "{\"entry\":33,\"color\":\"#00CC00\"}\n"
                                                    "{\"entry\":34,\"color\":\"#00CC33\"}\n"
                                                    "{\"entry\":35,\"color\":\"#00CC66\"}\n"
                                                    "{\"entry\":36,\"color\":\"#00CC99\"}\n"
                                                    "{\"entry\":37,\"color\":\"#00CCCC\"}\n"
                                                    "{\"entry\":38,\"color\":\"#00CCFF\"}\n"
                                                    "{\"entry\":39,\"color\":\"#00FF00\"}\n"
                                                    "{\"entry\":40,\"color\":\"#00FF33\"}\n"
                                                    "{\"entry\":41,\"color\":\"#00FF66\"}\n"
                                                    "{\"entry\":42,\"color\":\"#00FF99\"}\n"
                                                    "{\"entry\":43,\"color\":\"#00FFCC\"}\n"
                                                    "{\"entry\":44,\"color\":\"#00FFFF\"}\n"
                                                    "{\"entry\":45,\"color\":\"#330000\"}\n"
                                                    "{\"entry\":46,\"color\":\"#330033\"}\n"
                                                    "{\"entry\":47,\"color\":\"#330066\"}\n"
                                                    "{\"entry\":48,\"color\":\"#330099\"}\n"
                                                    "{\"entry\":49,\"color\":\"#3300CC\"}\n"
                                                    "{\"entry\":50,\"color\":\"#3300FF\"}\n"
                                                    "{\"entry\":51,\"color\":\"#333300\"}\n"
                                                    "{\"entry\":52,\"color\":\"#333333\"}\n"
                                                    "{\"entry\":53,\"color\":\"#333366\"}\n"
                                                    "{\"entry\":54,\"color\":\"#333399\"}\n"
                                                    "{\"entry\":55,\"color\":\"#3333CC\"}\n"
                                                    "{\"entry\":56,\"color\":\"#3333FF\"}\n"
                                                    "{\"entry\":57,\"color\":\"#336600\"}\n"
                                                    "{\"entry\":58,\"color\":\"#336633\"}\n"
                                                    "{\"entry\":59,\"color\":\"#336666\"}\n"
                                                    "{\"entry\":60,\"color\":\"#336699\"}\n"
                                                    "{\"entry\":61,\"color\":\"#3366CC\"}\n"
                                                    "{\"entry\":62,\"color\":\"#3366FF\"}\n"
                                                    "{\"entry\":63,\"color\":\"#339900\"}\n"
                                                    "{\"entry\":64,\"color\":\"#339933\"}\n"
                                                    "{\"entry\":65,\"color\":\"#339966\"}\n"
                                                    "{\"entry\":66,\"color\":\"#339999\"}\n"
                                                    "{\"entry\":67,\"color\":\"#3399CC\"}\n"
                                                    "{\"entry\":68,\"color\":\"#3399FF\"}\n"
                                                    "{\"entry\":69,\"color\":\"#33CC00\"}\n"
                                                    "{\"entry\":70,\"color\":\"#33CC33\"}\n"
                                                    "{\"entry\":71,\"color\":\"#33CC66\"}\n"
                                                    "{\"entry\":72,\"color\":\"#33CC99\"}\n"
                                                    "{\"entry\":73,\"color\":\"#33CCCC\"}\n"
                                                    "{\"entry\":74,\"color\":\"#33CCFF\"}\n"
                                                    "{\"entry\":75,\"color\":\"#33FF00\"}\n"
                                                    "{\"entry\":76,\"color\":\"#33FF33\"}\n"
                                                    "{\"entry\":77,\"color\":\"#33FF66\"}\n"
                                                    "{\"entry\":78,\"color\":\"#33FF99\"}\n"
                                                    "{\"entry\":79,\"color\":\"#33FFCC\"}\n"
                                                    "{\"entry\":80,\"color\":\"#33FFFF\"}\n"
                                                    "{\"entry\":81,\"color\":\"#660000\"}\n"
                                                    "{\"entry\":82,\"color\":\"#660033\"}\n"
                                                    "{\"entry\":83,\"color\":\"#660066\"}\n"
                                                    "{\"entry\":84,\"color\":\"#660099\"}\n"
                                                    "{\"entry\":85,\"color\":\"#6600CC\"}\n"
                                                    "{\"entry\":86,\"color\":\"#6600FF\"}\n"
                                                    "{\"entry\":87,\"color\":\"#663300\"}\n"
                                                    "{\"entry\":88,\"color\":\"#663333\"}\n"
                                                    "{\"entry\":89,\"color\":\"#663366\"}\n"
                                                    "{\"entry\":90,\"color\":\"#663399\"}\n"
                                                    "{\"entry\":91,\"color\":\"#6633CC\"}\n"
                                                    "{\"entry\":92,\"color\":\"#6633FF\"}\n"
                                                    "{\"entry\":93,\"color\":\"#666600\"}\n"
                                                    "{\"entry\":94,\"color\":\"#666633\"}\n"
                                                    "{\"entry\":95,\"color\":\"#666666\"}\n"
                                                    "{\"entry\":96,\"color\":\"#666699\"}\n"
                                                    "{\"entry\":97,\"color\":\"#6666CC\"}\n"
                                                    "{\"entry\":98,\"color\":\"#6666FF\"}\n"
                                                    "{\"entry\":99,\"color\":\"#669900\"}\n"
                                                    "{\"entry\":100,\"color\":\"#669933\"}\n"
                                                    "{\"entry\":101,\"color\":\"#669966\"}\n"
                                                    "{\"entry\":102,\"color\":\"#669999\"}\n"
                                                    "{\"entry\":103,\"color\":\"#6699CC\"}\n"
                                                    "{\"entry\":104,\"color\":\"#6699FF\"}\n"
                                                    "{\"entry\":105,\"color\":\"#66CC00\"}\n"
                                                    "{\"entry\":106,\"color\":\"#66CC33\"}\n"
                                                    "{\"entry\":107,\"color\":\"#66CC66\"}\n"
                                                    "{\"entry\":108,\"color\":\"#66CC99\"}\n"
                                                    "{\"entry\":109,\"color\":\"#66CCCC\"}\n"
                                                    "{\"entry\":110,\"color\":\"#66CCFF\"}\n"
                                                    "{\"entry\":111,\"color\":\"#66FF00\"}\n"
                                                    "{\"entry\":112,\"color\":\"#66FF33\"}\n"
                                                    "{\"entry\":113,\"color\":\"#66FF66\"}\n"
                                                    "{\"entry\":114,\"color\":\"#66FF99\"}\n"
                                                    "{\"entry\":115,\"color\":\"#66FFCC\"}\n"
                                                    "{\"entry\":116,\"color\":\"#66FFFF\"}\n"
                                                    "{\"entry\":117,\"color\":\"#990000\"}\n"
                                                    "{\"entry\":118,\"color\":\"#990033\"}\n"
                                                    "{\"entry\":119,\"color\":\"#990066\"}\n"
                                                    "{\"entry\":120,\"color\":\"#990099\"}\n"
                                                    "{\"entry\":121,\"color\":\"#9900CC\"}\n"
                                                    "{\"entry\":122,\"color\":\"#9900FF\"}\n"
                                                    "{\"entry\":123,\"color\":\"#993300\"}\n"
                                                    "{\"entry\":124,\"color\":\"#993333\"}\n"
                                                    "{\"entry\":125,\"color\":\"#993366\"}\n"
                                                    "{\"entry\":126,\"color\":\"#993399\"}\n"
                                                    "{\"entry\":127,\"color\":\"#9933CC\"}\n"
                                                    "{\"entry\":128,\"color\":\"#9933FF\"}\n"
                                                    "{\"entry\":129,\"color\":\"#996600\"}\n"
                                                    "{\"entry\":130,\"color\":\"#996633\"}\n"
                                                    "{\"entry\":131,\"color\":\"#996666\"}\n"
                                                    "{\"entry\":132,\"color\":\"#996699\"}\n"
                                                    "{\"entry\":133,\"color\":\"#9966CC\"}\n"
                                                    "{\"entry\":134,\"color\":\"#9966FF\"}\n"
                                                    "{\"entry\":135,\"color\":\"#999900\"}\n"
                                                    "{\"entry\":136,\"color\":\"#999933\"}\n"
                                                    "{\"entry\":137,\"color\":\"#999966\"}\n"
                                                    "{\"entry\":138,\"color\":\"#999999\"}\n"
                                                    "{\"entry\":139,\"color\":\"#9999CC\"}\n"
                                                    "{\"entry\":140,\"color\":\"#9999FF\"}\n"
                                                    "{\"entry\":141,\"color\":\"#99CC00\"}\n"
                                                    "{\"entry\":142,\"color\":\"#99CC33\"}\n"
                                                    "{\"entry\":143,\"color\":\"#99CC66\"}\n"
                                                    "{\"entry\":144,\"color\":\"#99CC99\"}\n"
                                                    "{\"entry\":145,\"color\":\"#99CCCC\"}\n"
                                                    "{\"entry\":146,\"color\":\"#99CCFF\"}\n"
                                                    "{\"entry\":147,\"color\":\"#99FF00\"}\n"
                                                    "{\"entry\":148,\"color\":\"#99FF33\"}\n"
                                                    "{\"entry\":149,\"color\":\"#99FF66\"}\n"
                                                    "{\"entry\":150,\"color\":\"#99FF99\"}\n"
                                                    "{\"entry\":151,\"color\":\"#99FFCC\"}\n"
                                                    "{\"entry\":152,\"color\":\"#99FFFF\"}\n"
                                                    "{\"entry\":153,\"color\":\"#CC0000\"}\n"
                                                    "{\"entry\":154,\"color\":\"#CC0033\"}\n"
                                                    "{\"entry\":155,\"color\":\"#CC0066\"}\n"
                                                    "{\"entry\":156,\"color\":\"#CC0099\"}\n"
                                                    "{\"entry\":157,\"color\":\"#CC00CC\"}\n"
                                                    "{\"entry\":158,\"color\":\"#CC00FF\"}\n"
                                                    "{\"entry\":159,\"color\":\"#CC3300\"}\n"
                                                    "{\"entry\":160,\"color\":\"#CC3333\"}\n"
                                                    "{\"entry\":161,\"color\":\"#CC3366\"}\n"
                                                    "{\"entry\":162,\"color\":\"#CC3399\"}\n"
                                                    "{\"entry\":163,\"color\":\"#CC33CC\"}\n"
                                                    "{\"entry\":164,\"color\":\"#CC33FF\"}\n"
                                                    "{\"entry\":165,\"color\":\"#CC6600\"}\n"
                                                    "{\"entry\":166,\"color\":\"#CC6633\"}\n"
                                                    "{\"entry\":167,\"color\":\"#CC6666\"}\n"
                                                    "{\"entry\":168,\"color\":\"#CC6699\"}\n"
                                                    "{\"entry\":169,\"color\":\"#CC66CC\"}\n"
                                                    "{\"entry\":170,\"color\":\"#CC66FF\"}\n"
                                                    "{\"entry\":171,\"color\":\"#CC9900\"}\n"
                                                    "{\"entry\":172,\"color\":\"#CC9933\"}\n"
                                                    "{\"entry\":173,\"color\":\"#CC9966\"}\n"
                                                    "{\"entry\":174,\"color\":\"#CC9999\"}\n"
                                                    "{\"entry\":175,\"color\":\"#CC99CC\"}\n"
                                                    "{\"entry\":176,\"color\":\"#CC99FF\"}\n"
                                                    "{\"entry\":177,\"color\":\"#CCCC00\"}\n"
                                                    "{\"entry\":178,\"color\":\"#CCCC33\"}\n"
                                                    "{\"entry\":179,\"color\":\"#CCCC66\"}\n"
                                                    "{\"entry\":180,\"color\":\"#CCCC99\"}\n"
                                                    "{\"entry\":181,\"color\":\"#CCCCCC\"}\n"
                                                    "{\"entry\":182,\"color\":\"#CCCCFF\"}\n"
                                                    "{\"entry\":183,\"color\":\"#CCFF00\"}\n"
                                                    "{\"entry\":184,\"color\":\"#CCFF33\"}\n"
                                                    "{\"entry\":185,\"color\":\"#CCFF66\"}\n"
                                                    "{\"entry\":186,\"color\":\"#CCFF99\"}\n"
                                                    "{\"entry\":187,\"color\":\"#CCFFCC\"}\n"
                                                    "{\"entry\":188,\"color\":\"#CCFFFF\"}\n"
                                                    "{\"entry\":189,\"color\":\"#FF0000\"}\n"
                                                    "{\"entry\":190,\"color\":\"#FF0033\"}\n"
                                                    "{\"entry\":191,\"color\":\"#FF0066\"}\n"
                                                    "{\"entry\":192,\"color\":\"#FF0099\"}\n"
                                                    "{\"entry\":193,\"color\":\"#FF00CC\"}\n"
                                                    "{\"entry\":194,\"color\":\"#FF00FF\"}\n"
                                                    "{\"entry\":195,\"color\":\"#FF3300\"}\n"
                                                    "{\"entry\":196,\"color\":\"#FF3333\"}\n"
                                                    "{\"entry\":197,\"color\":\"#FF3366\"}\n"
                                                    "{\"entry\":198,\"color\":\"#FF3399\"}\n"
                                                    "{\"entry\":199,\"color\":\"#FF33CC\"}\n"
                                                    "{\"entry\":200,\"color\":\"#FF33FF\"}\n"
                                                    "{\"entry\":201,\"color\":\"#FF6600\"}\n"
                                                    "{\"entry\":202,\"color\":\"#FF6633\"}\n"
                                                    "{\"entry\":203,\"color\":\"#FF6666\"}\n"
                                                    "{\"entry\":204,\"color\":\"#FF6699\"}\n"
                                                    "{\"entry\":205,\"color\":\"#FF66CC\"}\n"
                                                    "{\"entry\":206,\"color\":\"#FF66FF\"}\n"
                                                    "{\"entry\":207,\"color\":\"#FF9900\"}\n"
                                                    "{\"entry\":208,\"color\":\"#FF9933\"}\n"
                                                    "{\"entry\":209,\"color\":\"#FF9966\"}\n"
                                                    "{\"entry\":210,\"color\":\"#FF9999\"}\n"
                                                    "{\"entry\":211,\"color\":\"#FF99CC\"}\n"
                                                    "{\"entry\":212,\"color\":\"#FF99FF\"}\n"
                                                    "{\"entry\":213,\"color\":\"#FFCC00\"}\n"
                                                    "{\"entry\":214,\"color\":\"#FFCC33\"}\n"
                                                    "{\"entry\":215,\"color\":\"#FFCC66\"}\n"
                                                    "{\"entry\":216,\"color\":\"#FFCC99\"}\n"
                                                    "{\"entry\":217,\"color\":\"#FFCCCC\"}\n"
                                                    "{\"entry\":218,\"color\":\"#FFCCFF\"}\n"
                                                    "{\"entry\":219,\"color\":\"#FFFF00\"}\n"
                                                    "{\"entry\":220,\"color\":\"#FFFF33\"}\n"
                                                    "{\"entry\":221,\"color\":\"#FFFF66\"}\n"
                                                    "{\"entry\":222,\"color\":\"#FFFF99\"}\n"
                                                    "{\"entry\":223,\"color\":\"#FFFFCC\"}\n"
                                                    "{\"entry\":224,\"color\":\"#FFFFFF\"}\n")
                                      << QByteArray() << 0;
        QTest::newRow("contrast") << QStringList{"contrast", "#777", "white"} << QByteArray()
                                  << QByteArray("4.47:1  #777777 on #FFFFFF  normal text: AA fail, AA"
                                                "A fail  large text: AA pass, AAA fail\n")
                                  << QByteArray() << 0;
        QTest::newRow("contrast black on white")
            << QStringList{"contrast", "black", "white"} << QByteArray()
            << QByteArray("21.00:1  #000000 on #FFFFFF  normal text: AA pass, A"
                          "AA pass  large text: AA pass, AAA pass\n")
            << QByteArray() << 0;
        QTest::newRow("contrast --min met")
            << QStringList{"contrast", "black", "white", "--min", "4.5"} << QByteArray()
            << QByteArray("21.00:1  #000000 on #FFFFFF  normal text: AA pass, A"
                          "AA pass  large text: AA pass, AAA pass  minimum 4.5 "
                          "met\n")
            << QByteArray() << 0;
        QTest::newRow("contrast --min not met")
            << QStringList{"contrast", "--min", "4.5", "#777", "white"} << QByteArray()
            << QByteArray("4.47:1  #777777 on #FFFFFF  normal text: AA fail, AA"
                          "A fail  large text: AA pass, AAA fail  minimum 4.5 n"
                          "ot met\n")
            << QByteArray() << 1;
        QTest::newRow("contrast of the input on white")
            << QStringList{"contrast", "-", "white", "--min", "3"} << QByteArray("#777\n#767676\ntomato\n")
            << QByteArray("4.47:1  #777777 on #FFFFFF  normal text: AA fail, AA"
                          "A fail  large text: AA pass, AAA fail  minimum 3 met\n"
                          "4.54:1  #767676 on #FFFFFF  normal text: AA pass, AA"
                          "A fail  large text: AA pass, AAA pass  minimum 3 met\n"
                          "2.94:1  #FF6347 on #FFFFFF  normal text: AA fail, AA"
                          "A fail  large text: AA fail, AAA fail  minimum 3 not"
                          " met\n")
            << QByteArray() << 1;
        QTest::newRow("contrast of white on the input")
            << QStringList{"contrast", "white", "-"} << QByteArray("#777\nnavy\n")
            << QByteArray("4.47:1  #FFFFFF on #777777  normal text: AA fail, AA"
                          "A fail  large text: AA pass, AAA fail\n"
                          "16.00:1  #FFFFFF on #000080  normal text: AA pass, A"
                          "AA pass  large text: AA pass, AAA pass\n")
            << QByteArray() << 0;
        QTest::newRow("json contrast")
            << QStringList{"--json", "contrast", "#777", "white", "--min", "3"} << QByteArray()
            << QByteArray("{\"foreground\":\"#777777\",\"background\":\"#FFFFFF\","
                          "\"ratio\":4.47,\"normalAA\":false,\"normalAAA\":false"
                          ",\"largeAA\":true,\"largeAAA\":false,\"meetsMinimum\""
                          ":true}\n")
            << QByteArray() << 0;
        QTest::newRow("json contrast of the input")
            << QStringList{"--json", "contrast", "-", "#000"} << QByteArray("#fff\n#888\n")
            << QByteArray("{\"foreground\":\"#FFFFFF\",\"background\":\"#000000\","
                          "\"ratio\":21.00,\"normalAA\":true,\"normalAAA\":true,"
                          "\"largeAA\":true,\"largeAAA\":true}\n"
                          "{\"foreground\":\"#888888\",\"background\":\"#000000\","
                          "\"ratio\":5.92,\"normalAA\":true,\"normalAAA\":false,"
                          "\"largeAA\":true,\"largeAAA\":true}\n")
            << QByteArray() << 0;
        QTest::newRow("contrast with a bad colour")
            << QStringList{"contrast", "white", "nope"} << QByteArray() << QByteArray()
            << QByteArray("huemill-color: 'nope' is not a colour; expected #RRG"
                          "GBB, #RGB, #RRGGBBFF, RRGGBB, rgb(), hsl(), hwb(), l"
                          "ab(), lch(), oklab(), oklch(), color(), color-mix(),"
                          " r,g,b or a colour name such as rebeccapurple\n")
            << 2;
        QTest::newRow("html") << QStringList{"html"} << QByteArray()
                              << QByteArray("<body bgcolor=\"#FFFFFF\"  text=\"#000000\"  link=\""
                                            "#0000FF\"  alink=\"#008000\"  vlink=\"#FF00FF\" >\n"
                                            "Body { background-color: #FFFFFF;    color: #000000; }\n"
                                            "A:link { color: #0000FF }\nA:active { color: #008000 }\n"
                                            "A:visited { color: #FF00FF }\n"
                                            "<font color=\"#000000\" > </font>\nP {color: #000000}\n")
                              << QByteArray() << 0;
        QTest::newRow("html with six colours")
            << QStringList{"html",   "--font", "#FFFFFF", "--visited",    "10,20,30",     "--active", "#C63",
                           "--link", "tomato", "--text",  "rgb(1, 2, 3)", "--background", "#F45420"}
            << QByteArray()
            << QByteArray("<body bgcolor=\"#F45420\"  text=\"#010203\"  link=\""
                          "#FF6347\"  alink=\"#CC6633\"  vlink=\"#0A141E\" >\n"
                          "Body { background-color: #F45420;    color: #010203; }\n"
                          "A:link { color: #FF6347 }\nA:active { color: #CC6633 }\n"
                          "A:visited { color: #0A141E }\n"
                          "<font color=\"#FFFFFF\" > </font>\nP {color: #FFFFFF}\n")
            << QByteArray() << 0;
        QTest::newRow("json html") << QStringList{"--json",  "html",         "--link",
                                                  "#F45420", "--background", "navy"}
                                   << QByteArray()
                                   << QByteArray("{\"body\":\"<body bgcolor=\\\"#000080\\\"  text=\\\"#000"
                                                 "000\\\"  link=\\\"#F45420\\\"  alink=\\\"#008000\\\""
                                                 "  vlink=\\\"#FF00FF\\\" >\",\"cssBody\":\"Body { backgr"
                                                 "ound-color: #000080;    color: #000000; }\",\"cssLink\""
                                                 ":\"A:link { color: #F45420 }\",\"cssActive\":\"A:act"
                                                 "ive { color: #008000 }\",\"cssVisited\":\"A:visited { co"
                                                 "lor: #FF00FF }\",\"font\":\"<font color=\\\"#000000\\\""
                                                 " > </font>\",\"cssFont\":\"P {color: #000000}\"}\n")
                                   << QByteArray() << 0;
        QTest::newRow("html --from c")
            << QStringList{"--from", "c", "html", "--text", "0xFF"} << QByteArray()
            << QByteArray("<body bgcolor=\"#FFFFFF\"  text=\"#FF0000\"  link=\""
                          "#0000FF\"  alink=\"#008000\"  vlink=\"#FF00FF\" >\n"
                          "Body { background-color: #FFFFFF;    color: #FF0000; }\n"
                          "A:link { color: #0000FF }\nA:active { color: #008000 }\n"
                          "A:visited { color: #FF00FF }\n"
                          "<font color=\"#000000\" > </font>\nP {color: #000000}\n")
            << QByteArray() << 0;
        QTest::newRow("--version") << QStringList{"--version"} << QByteArray()
                                   << QByteArray("huemill-color 1.0.1\n") << QByteArray() << 0;
    }
    // Output into a pipe, with a terminal's environment that asks for colour: none may come.
    void unchanged()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("NO_COLOR"));
        env.insert(QStringLiteral("COLORTERM"), QStringLiteral("truecolor"));
        env.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
        process.setProcessEnvironment(env);
        process.start(Program, arguments);
        QVERIFY(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QTEST(process.readAllStandardOutput(), "out");
        QTEST(process.readAllStandardError(), "err");
        QTEST(process.exitCode(), "status");
    }
};

QTEST_GUILESS_MAIN(tst_PipedOutput)
#include "tst_pipedoutput.moc"
