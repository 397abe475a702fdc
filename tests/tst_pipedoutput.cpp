// What scripts read: every command's output through a pipe, byte for byte as the command wrote it before it
// learnt to paint swatches on a terminal. The expected texts were recorded from that command; a change here
// is a change that scripts see.
#include <QProcess>
#include <QTest>

namespace {

const QString Program = QStringLiteral(HUEMILL_COLOR);

// Colours in every form the commands read, including ones whose output needs care (hsl's decimals).
const QStringList colours{"#C86432",    "tomato",        "#777", "rgb(10 20 30)", "hsl(210 50% 40%)",
                          "200,100,50", "rebeccapurple", "#000", "white",         "#F45420",
                          "#010101",    "#FF0002"};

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

        QTest::newRow("format html") << QStringList{"format", "html"} + colours << QByteArray()
                                     << QByteArray("#C86432\n#FF6347\n#777777\n#0A141E\n#336699\n#C86432\n"
                                                   "#663399\n#000000\n#FFFFFF\n#F45420\n#010101\n#FF0002\n")
                                     << QByteArray() << 0;
        QTest::newRow("json format html")
            << QStringList{"--json", "format", "html"} + colours << QByteArray()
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
        QTest::newRow("format java") << QStringList{"format", "java"} + colours << QByteArray()
                                     << QByteArray("0xC86432\n0xFF6347\n0x777777\n0x0A141E\n0x336699\n"
                                                   "0xC86432\n0x663399\n0x000000\n0xFFFFFF\n0xF45420\n"
                                                   "0x010101\n0xFF0002\n")
                                     << QByteArray() << 0;
        QTest::newRow("json format java")
            << QStringList{"--json", "format", "java"} + colours << QByteArray()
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
        QTest::newRow("format c") << QStringList{"format", "c"} + colours << QByteArray()
                                  << QByteArray("0x3264C8\n0x4763FF\n0x777777\n0x1E140A\n0x996633\n"
                                                "0x3264C8\n0x993366\n0x000000\n0xFFFFFF\n0x2054F4\n"
                                                "0x010101\n0x0200FF\n")
                                  << QByteArray() << 0;
        QTest::newRow("json format c") << QStringList{"--json", "format", "c"} + colours << QByteArray()
                                       << QByteArray("{\"input\":\"#C86432\",\"c\":\"0x3264C8\"}\n"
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
                                                     "{\"input\":\"#FF0002\",\"c\":\"0x0200FF\"}\n")
                                       << QByteArray() << 0;
        QTest::newRow("format vb") << QStringList{"format", "vb"} + colours << QByteArray()
                                   << QByteArray("&H3264C8&\n&H4763FF&\n&H777777&\n&H1E140A&\n&H996633&\n"
                                                 "&H3264C8&\n&H993366&\n&H000000&\n&HFFFFFF&\n&H2054F4&\n"
                                                 "&H010101&\n&H0200FF&\n")
                                   << QByteArray() << 0;
        QTest::newRow("json format vb")
            << QStringList{"--json", "format", "vb"} + colours << QByteArray()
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
        QTest::newRow("format pascal") << QStringList{"format", "pascal"} + colours << QByteArray()
                                       << QByteArray("$003264C8\n$004763FF\n$00777777\n$001E140A\n$00996633\n"
                                                     "$003264C8\n$00993366\n$00000000\n$00FFFFFF\n$002054F4\n"
                                                     "$00010101\n$000200FF\n")
                                       << QByteArray() << 0;
        QTest::newRow("json format pascal")
            << QStringList{"--json", "format", "pascal"} + colours << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"pascal\":\"$003264C8\"}\n"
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
                          "{\"input\":\"#FF0002\",\"pascal\":\"$000200FF\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format rgb") << QStringList{"format", "rgb"} + colours << QByteArray()
                                    << QByteArray("rgb(200, 100, 50)\nrgb(255, 99, 71)\n"
                                                  "rgb(119, 119, 119)\nrgb(10, 20, 30)\nrgb(51, 102, 153)\n"
                                                  "rgb(200, 100, 50)\nrgb(102, 51, 153)\nrgb(0, 0, 0)\n"
                                                  "rgb(255, 255, 255)\nrgb(244, 84, 32)\nrgb(1, 1, 1)\n"
                                                  "rgb(255, 0, 2)\n")
                                    << QByteArray() << 0;
        QTest::newRow("json format rgb")
            << QStringList{"--json", "format", "rgb"} + colours << QByteArray()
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
        QTest::newRow("format hsl") << QStringList{"format", "hsl"} + colours << QByteArray()
                                    << QByteArray("hsl(20, 60%, 49%)\nhsl(9, 100%, 64%)\n"
                                                  "hsl(0, 0%, 46.7%)\nhsl(210, 50%, 7.8%)\n"
                                                  "hsl(210, 50%, 40%)\nhsl(20, 60%, 49%)\n"
                                                  "hsl(270, 50%, 40%)\nhsl(0, 0%, 0%)\nhsl(0, 0%, 100%)\n"
                                                  "hsl(14.7, 91%, 54.12%)\nhsl(0, 0%, 0.4%)\n"
                                                  "hsl(359.5, 100%, 50%)\n")
                                    << QByteArray() << 0;
        QTest::newRow("json format hsl")
            << QStringList{"--json", "format", "hsl"} + colours << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"hsl\":\"hsl(20, 60%, 49%)\"}\n"
                          "{\"input\":\"tomato\",\"hsl\":\"hsl(9, 100%, 64%)\"}\n"
                          "{\"input\":\"#777\",\"hsl\":\"hsl(0, 0%, 46.7%)\"}\n"
                          "{\"input\":\"rgb(10 20 30)\",\"hsl\":\"hsl(210, 50%, 7"
                          ".8%)\"}\n"
                          "{\"input\":\"hsl(210 50% 40%)\",\"hsl\":\"hsl(210, 50%"
                          ", 40%)\"}\n"
                          "{\"input\":\"200,100,50\",\"hsl\":\"hsl(20, 60%, 49%)\""
                          "}\n"
                          "{\"input\":\"rebeccapurple\",\"hsl\":\"hsl(270, 50%, 4"
                          "0%)\"}\n"
                          "{\"input\":\"#000\",\"hsl\":\"hsl(0, 0%, 0%)\"}\n"
                          "{\"input\":\"white\",\"hsl\":\"hsl(0, 0%, 100%)\"}\n"
                          "{\"input\":\"#F45420\",\"hsl\":\"hsl(14.7, 91%, 54.12%"
                          ")\"}\n"
                          "{\"input\":\"#010101\",\"hsl\":\"hsl(0, 0%, 0.4%)\"}\n"
                          "{\"input\":\"#FF0002\",\"hsl\":\"hsl(359.5, 100%, 50%)"
                          "\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format all") << QStringList{"format", "all"} + colours << QByteArray()
                                    << QByteArray("html   #C86432\njava   0xC86432\nc      0x3264C8\n"
                                                  "vb     &H3264C8&\npascal $003264C8\n"
                                                  "rgb    rgb(200, 100, 50)\nhsl    hsl(20, 60%, 49%)\n"
                                                  "html   #FF6347\njava   0xFF6347\nc      0x4763FF\n"
                                                  "vb     &H4763FF&\npascal $004763FF\n"
                                                  "rgb    rgb(255, 99, 71)\nhsl    hsl(9, 100%, 64%)\n"
                                                  "html   #777777\njava   0x777777\nc      0x777777\n"
                                                  "vb     &H777777&\npascal $00777777\n"
                                                  "rgb    rgb(119, 119, 119)\nhsl    hsl(0, 0%, 46.7%)\n"
                                                  "html   #0A141E\njava   0x0A141E\nc      0x1E140A\n"
                                                  "vb     &H1E140A&\npascal $001E140A\n"
                                                  "rgb    rgb(10, 20, 30)\nhsl    hsl(210, 50%, 7.8%)\n"
                                                  "html   #336699\njava   0x336699\nc      0x996633\n"
                                                  "vb     &H996633&\npascal $00996633\n"
                                                  "rgb    rgb(51, 102, 153)\nhsl    hsl(210, 50%, 40%)\n"
                                                  "html   #C86432\njava   0xC86432\nc      0x3264C8\n"
                                                  "vb     &H3264C8&\npascal $003264C8\n"
                                                  "rgb    rgb(200, 100, 50)\nhsl    hsl(20, 60%, 49%)\n"
                                                  "html   #663399\njava   0x663399\nc      0x993366\n"
                                                  "vb     &H993366&\npascal $00993366\n"
                                                  "rgb    rgb(102, 51, 153)\nhsl    hsl(270, 50%, 40%)\n"
                                                  "html   #000000\njava   0x000000\nc      0x000000\n"
                                                  "vb     &H000000&\npascal $00000000\n"
                                                  "rgb    rgb(0, 0, 0)\nhsl    hsl(0, 0%, 0%)\n"
                                                  "html   #FFFFFF\njava   0xFFFFFF\nc      0xFFFFFF\n"
                                                  "vb     &HFFFFFF&\npascal $00FFFFFF\n"
                                                  "rgb    rgb(255, 255, 255)\nhsl    hsl(0, 0%, 100%)\n"
                                                  "html   #F45420\njava   0xF45420\nc      0x2054F4\n"
                                                  "vb     &H2054F4&\npascal $002054F4\n"
                                                  "rgb    rgb(244, 84, 32)\nhsl    hsl(14.7, 91%, 54.12%)\n"
                                                  "html   #010101\njava   0x010101\nc      0x010101\n"
                                                  "vb     &H010101&\npascal $00010101\n"
                                                  "rgb    rgb(1, 1, 1)\nhsl    hsl(0, 0%, 0.4%)\n"
                                                  "html   #FF0002\njava   0xFF0002\nc      0x0200FF\n"
                                                  "vb     &H0200FF&\npascal $000200FF\n"
                                                  "rgb    rgb(255, 0, 2)\nhsl    hsl(359.5, 100%, 50%)\n")
                                    << QByteArray() << 0;
        QTest::newRow("json format all")
            << QStringList{"--json", "format", "all"} + colours << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"html\":\"#C86432\",\"java\""
                          ":\"0xC86432\",\"c\":\"0x3264C8\",\"vb\":\"&H3264C8&"
                          "\",\"pascal\":\"$003264C8\",\"rgb\":\"rgb(200, 100, 50)"
                          "\",\"hsl\":\"hsl(20, 60%, 49%)\"}\n"
                          "{\"input\":\"tomato\",\"html\":\"#FF6347\",\"java\":"
                          "\"0xFF6347\",\"c\":\"0x4763FF\",\"vb\":\"&H4763FF&\""
                          ",\"pascal\":\"$004763FF\",\"rgb\":\"rgb(255, 99, 71)\","
                          "\"hsl\":\"hsl(9, 100%, 64%)\"}\n"
                          "{\"input\":\"#777\",\"html\":\"#777777\",\"java\":\"0"
                          "x777777\",\"c\":\"0x777777\",\"vb\":\"&H777777&\",\""
                          "pascal\":\"$00777777\",\"rgb\":\"rgb(119, 119, 119)\","
                          "\"hsl\":\"hsl(0, 0%, 46.7%)\"}\n"
                          "{\"input\":\"rgb(10 20 30)\",\"html\":\"#0A141E\",\"java"
                          "\":\"0x0A141E\",\"c\":\"0x1E140A\",\"vb\":\"&H1E140A"
                          "&\",\"pascal\":\"$001E140A\",\"rgb\":\"rgb(10, 20, 30)\""
                          ",\"hsl\":\"hsl(210, 50%, 7.8%)\"}\n"
                          "{\"input\":\"hsl(210 50% 40%)\",\"html\":\"#336699\",\"j"
                          "ava\":\"0x336699\",\"c\":\"0x996633\",\"vb\":\"&H996"
                          "633&\",\"pascal\":\"$00996633\",\"rgb\":\"rgb(51, 102, "
                          "153)\",\"hsl\":\"hsl(210, 50%, 40%)\"}\n"
                          "{\"input\":\"200,100,50\",\"html\":\"#C86432\",\"ja"
                          "va\":\"0xC86432\",\"c\":\"0x3264C8\",\"vb\":\"&H3264"
                          "C8&\",\"pascal\":\"$003264C8\",\"rgb\":\"rgb(200, 100, "
                          "50)\",\"hsl\":\"hsl(20, 60%, 49%)\"}\n"
                          "{\"input\":\"rebeccapurple\",\"html\":\"#663399\",\"java"
                          "\":\"0x663399\",\"c\":\"0x993366\",\"vb\":\"&H993366"
                          "&\",\"pascal\":\"$00993366\",\"rgb\":\"rgb(102, 51, 153"
                          ")\",\"hsl\":\"hsl(270, 50%, 40%)\"}\n"
                          "{\"input\":\"#000\",\"html\":\"#000000\",\"java\":\"0"
                          "x000000\",\"c\":\"0x000000\",\"vb\":\"&H000000&\",\""
                          "pascal\":\"$00000000\",\"rgb\":\"rgb(0, 0, 0)\",\"hsl\":"
                          "\"hsl(0, 0%, 0%)\"}\n"
                          "{\"input\":\"white\",\"html\":\"#FFFFFF\",\"java\":\""
                          "0xFFFFFF\",\"c\":\"0xFFFFFF\",\"vb\":\"&HFFFFFF&\","
                          "\"pascal\":\"$00FFFFFF\",\"rgb\":\"rgb(255, 255, 255)\""
                          ",\"hsl\":\"hsl(0, 0%, 100%)\"}\n"
                          "{\"input\":\"#F45420\",\"html\":\"#F45420\",\"java\""
                          ":\"0xF45420\",\"c\":\"0x2054F4\",\"vb\":\"&H2054F4&"
                          "\",\"pascal\":\"$002054F4\",\"rgb\":\"rgb(244, 84, 32)\""
                          ",\"hsl\":\"hsl(14.7, 91%, 54.12%)\"}\n"
                          "{\"input\":\"#010101\",\"html\":\"#010101\",\"java\""
                          ":\"0x010101\",\"c\":\"0x010101\",\"vb\":\"&H010101&"
                          "\",\"pascal\":\"$00010101\",\"rgb\":\"rgb(1, 1, 1)"
                          "\",\"hsl\":\"hsl(0, 0%, 0.4%)\"}\n"
                          "{\"input\":\"#FF0002\",\"html\":\"#FF0002\",\"java\""
                          ":\"0xFF0002\",\"c\":\"0x0200FF\",\"vb\":\"&H0200FF&"
                          "\",\"pascal\":\"$000200FF\",\"rgb\":\"rgb(255, 0, "
                          "2)\",\"hsl\":\"hsl(359.5, 100%, 50%)\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format C++") << QStringList{"format", "C++"} + colours << QByteArray()
                                    << QByteArray("0x3264C8\n0x4763FF\n0x777777\n0x1E140A\n0x996633\n"
                                                  "0x3264C8\n0x993366\n0x000000\n0xFFFFFF\n0x2054F4\n"
                                                  "0x010101\n0x0200FF\n")
                                    << QByteArray() << 0;
        QTest::newRow("json format C++") << QStringList{"--json", "format", "C++"} + colours << QByteArray()
                                         << QByteArray("{\"input\":\"#C86432\",\"c\":\"0x3264C8\"}\n"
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
                                                       "{\"input\":\"#FF0002\",\"c\":\"0x0200FF\"}\n")
                                         << QByteArray() << 0;
        QTest::newRow("format Delphi") << QStringList{"format", "Delphi"} + colours << QByteArray()
                                       << QByteArray("$003264C8\n$004763FF\n$00777777\n$001E140A\n$00996633\n"
                                                     "$003264C8\n$00993366\n$00000000\n$00FFFFFF\n$002054F4\n"
                                                     "$00010101\n$000200FF\n")
                                       << QByteArray() << 0;
        QTest::newRow("json format Delphi")
            << QStringList{"--json", "format", "Delphi"} + colours << QByteArray()
            << QByteArray("{\"input\":\"#C86432\",\"pascal\":\"$003264C8\"}\n"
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
                          "{\"input\":\"#FF0002\",\"pascal\":\"$000200FF\"}\n")
            << QByteArray() << 0;
        QTest::newRow("format html from the input")
            << QStringList{"format", "html"} << QByteArray("#C86432\n\n  tomato \r\nrgb(1,2,3)\n#FFF")
            << QByteArray("#C86432\n#FF6347\n#010203\n#FFFFFF\n") << QByteArray() << 0;
        QTest::newRow("format all from the input")
            << QStringList{"format", "all", "-"} << QByteArray("#C86432\nnavy\n")
            << QByteArray("html   #C86432\njava   0xC86432\nc      0x3264C8\n"
                          "vb     &H3264C8&\npascal $003264C8\n"
                          "rgb    rgb(200, 100, 50)\nhsl    hsl(20, 60%, 49%)\n"
                          "html   #000080\njava   0x000080\nc      0x800000\n"
                          "vb     &H800000&\npascal $00800000\n"
                          "rgb    rgb(0, 0, 128)\nhsl    hsl(240, 100%, 25%)\n")
            << QByteArray() << 0;
        QTest::newRow("format --from c")
            << QStringList{"--from", "c", "format", "all", "0x3264C8", "0xFF"} << QByteArray()
            << QByteArray("html   #C86432\njava   0xC86432\nc      0x3264C8\n"
                          "vb     &H3264C8&\npascal $003264C8\n"
                          "rgb    rgb(200, 100, 50)\nhsl    hsl(20, 60%, 49%)\n"
                          "html   #FF0000\njava   0xFF0000\nc      0x0000FF\n"
                          "vb     &H0000FF&\npascal $000000FF\n"
                          "rgb    rgb(255, 0, 0)\nhsl    hsl(0, 100%, 50%)\n")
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
        QTest::newRow("safe") << QStringList{"safe"} + colours << QByteArray()
                              << QByteArray("#CC6633\n#FF6633\n#808080\n#000033\n#336699\n#CC6633\n"
                                            "#663399\n#000000\n#FFFFFF\n#FF6633\n#000000\n#FF0000\n")
                              << QByteArray() << 0;
        QTest::newRow("json safe") << QStringList{"--json", "safe"} + colours << QByteArray()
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
