// The preview's line of any length: a long text measures and draws as the toolkit's own label would show
// it, and a change measures again only the part of the text it changed.
#include "platform/fonts.h"
#include "widgets/label.h"

#include <QPainter>
#include <QTest>

namespace {

QString repeated(const QString &unit, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

// What of a label lies in area, drawn without any background.
QImage textOf(QWidget *label, const QRect &area)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label->render(&painter, QPoint(), QRegion(area), QWidget::RenderFlags());
    return image;
}

QFont previewFont()
{
    return platform::MakeFont(QStringLiteral("Times New Roman"), 20);
}

} // namespace

class tst_Label : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longLineMeasuresAndDrawsAsTheToolkitsLabel_data();
    void longLineMeasuresAndDrawsAsTheToolkitsLabel();
    void aChangeMeasuresOnlyWhatItChanged();
};

void tst_Label::longLineMeasuresAndDrawsAsTheToolkitsLabel_data()
{
    QTest::addColumn<QString>("text");
    QString worded;
    while (worded.size() < 60000)
        worded += QStringLiteral("Velloran Labs %1 W\u00e9 ").arg(worded.size());
    QTest::newRow("words, blanks and digits") << worded;
    // One piece, its glyphs kept from the measuring.
    QTest::newRow("a thousand characters") << worded.left(1000);
    QTest::newRow("just long") << worded.left(256);
    // Every pair of letters kerns: a part of the line measured alone must not join across its ends.
    QTest::newRow("kerning at every part's end")
        << QStringLiteral("abc") + repeated(QStringLiteral("Ve"), 30000);
    QTest::newRow("one long word") << repeated(QStringLiteral("W"), 30000);
    QTest::newRow("ending in blanks") << repeated(QStringLiteral("AV "), 12000) + QStringLiteral("   ");
    // Laid out whole: the toolkit starts its parts anew at a change of script or direction.
    QTest::newRow("a Greek word within") << repeated(QStringLiteral("Ve"), 3000) +
                                                QStringLiteral("\u03b1\u03b2") +
                                                repeated(QStringLiteral("Ve"), 12000);
    QTest::newRow("a right-to-left word within") << repeated(QStringLiteral("Ve "), 3000) +
                                                        QStringLiteral("\u05e9\u05dc\u05d5\u05dd ") +
                                                        repeated(QStringLiteral("Ve "), 9000);
}

void tst_Label::longLineMeasuresAndDrawsAsTheToolkitsLabel()
{
    QFETCH(QString, text);
    QWidget rectangle;
    rectangle.resize(228, 154);
    widgets::TextLine line(text, &rectangle);
    line.setFont(previewFont());
    widgets::Label whole(text, nullptr);
    whole.setFont(previewFont());

    QCOMPARE(line.sizeHint(), whole.sizeHint());
    line.resize(line.sizeHint());
    whole.resize(line.size());
    // Windows of the rectangle's width across the whole line, the parts' ends among them.
    const int step = std::max(1, line.width() / 40);
    for (int x = 0; x < line.width(); x += step) {
        line.move(-x, 30);
        const QRect shown(x, 0, rectangle.width(), line.height());
        if (textOf(&line, shown) != textOf(&whole, shown))
            QFAIL(qPrintable(QStringLiteral("differs from x = %1").arg(x)));
    }
}

void tst_Label::aChangeMeasuresOnlyWhatItChanged()
{
    QWidget rectangle;
    rectangle.resize(228, 154);
    widgets::TextLine line(repeated(QStringLiteral("Velloran Labs "), 100000), &rectangle);
    line.setFont(previewFont());
    line.resize(line.sizeHint());
    rectangle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rectangle));
    const qsizetype first = line.piecesMeasured();
    QVERIFY(first > 1);

    // Asked again, painted again: nothing is measured.
    QCOMPARE(line.sizeHint(), line.size());
    line.repaint();
    QCOMPARE(line.piecesMeasured(), first);

    // A key typed at the end: its own part only.
    line.setText(line.text() + QLatin1Char('x'));
    const QSize typed = line.sizeHint();
    QCOMPARE(line.piecesMeasured(), first + 1);
    QVERIFY(typed.width() > line.width());

    // Back to a text measured before, in another face and back again: the face measures all anew.
    QFont bold = previewFont();
    bold.setBold(true);
    line.setFont(bold);
    QVERIFY(line.sizeHint().width() > typed.width());
    QCOMPARE(line.piecesMeasured(), 2 * first + 1);
}

QTEST_MAIN(tst_Label)
#include "tst_label.moc"
