// A small fixed-width entry box: each position admits its own characters, empty positions show "_",
// typing overwrites. Enter and Escape are reported; so is the focus leaving for another control.
#pragma once

#include <QLineEdit>
#include <QList>

class TMaskEntry : public QLineEdit
{
    Q_OBJECT

public:
    enum class Position
    {
        LetterOrDigit,         // required
        OptionalLetterOrDigit, // or a blank
        OptionalDigit          // or a blank
    };

    TMaskEntry(QList<Position> positions, bool upperCase, QWidget *parent);

    // The text as typed, with empty positions as blanks.
    QString maskedText() const;
    // Whether c may stand at position (after upper-casing, where the box does that).
    bool admits(qsizetype position, QChar c) const;

Q_SIGNALS:
    void enterPressed();
    void escapePressed();
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QChar cased(QChar c) const { return m_upperCase ? c.toUpper() : c; }
    // Clears the selected positions; returns where typing goes on.
    qsizetype clearSelection(QString &text) const;
    void typeText(const QString &typed);
    void erase(bool backwards);
    void cutSelection();
    void pasteClipboard();

    QList<Position> m_positions;
    bool m_upperCase;
};
