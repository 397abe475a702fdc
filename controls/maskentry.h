// A small fixed-width entry box on the line edit's own input mask: empty positions show "_", typing
// overwrites. Enter and Escape are reported; so is the focus leaving for another control.
#pragma once

#include <QLineEdit>

class TMaskEntry : public QLineEdit
{
    Q_OBJECT

public:
    // mask is a QLineEdit input mask whose blank is "_", such as ">Nn;_".
    TMaskEntry(const QString &mask, QWidget *parent);

    // The text as shown, with empty positions as blanks.
    QString maskedText() const;

Q_SIGNALS:
    void enterPressed();
    void escapePressed();
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Whether the mask lets position stay empty.
    bool optionalAt(int position) const;
};
