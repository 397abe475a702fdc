// The classic faces the program asks for, and the screen's font list.
#include "platform/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QWidget>

// Tests which installed face and weight stand behind a requested name. The expected families are
// the Liberation fonts, so these have to be installed where the test runs.
class tst_Fonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The substitutions have to be in place before the first font is made, since the tests look at
    // resolved faces.
    void initTestCase() { platform::InstallFontSubstitutions(); }

    void classicFacesComeOutInstalled_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<int>("weight");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans" << int(QFont::Normal);
        // The family has no separate black face name here: the blackness must travel as the font's
        // weight, next to the plain family.
        QTest::newRow("Arial Black") << "Arial Black"
                                     << "Liberation Sans" << int(QFont::Black);
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans" << int(QFont::Normal);
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif" << int(QFont::Normal);
    }
    void classicFacesComeOutInstalled()
    {
        QFETCH(QString, face);
        QFETCH(QString, drawn);
        QFETCH(int, weight);
        const QFont font = platform::MakeFont(face, 8);
        // QFontInfo tells what was really matched, while QFont itself would just repeat the
        // requested name.
        QCOMPARE(QFontInfo(font).family(), drawn);
        QCOMPARE(font.pointSize(), 8);
        QCOMPARE(int(font.weight()), weight);
    }

    // A child inherits font attributes its own font leaves unset. MakeFont() must therefore set
    // even a normal weight explicitly, or the control would turn black like its box.
    void aControlInsideABlackCaptionKeepsItsOwnWeight()
    {
        QWidget box;
        box.setFont(platform::MakeFont(QStringLiteral("Arial Black"), 8));
        QWidget control(&box);
        control.setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8));
        QCOMPARE(control.font().weight(), QFont::Normal);
        control.setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 8, true));
        QCOMPARE(control.font().weight(), QFont::Bold);
    }

    void screenFontsAreSortedAlphabetically()
    {
        const QStringList fonts = platform::ScreenFonts();
        QVERIFY(fonts.contains(QStringLiteral("Liberation Serif")));
        QStringList sorted = fonts;
        // Upper and lower case sort together, so a plain sort by character code in ScreenFonts()
        // would not pass.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(fonts, sorted);
    }
};

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
