// The Text Options panel of the RGB page: wording, face, size and alignment of the preview's two lines.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <optional>

class QComboBox;
class QLineEdit;

namespace widgets {
class Label;
class TPanel;
class TRadioGroup;
} // namespace widgets

class TTextOptions : public QGroupBox
{
    Q_OBJECT

public:
    // The lines and the rectangle they are placed in belong to the page's preview.
    TTextOptions(widgets::Label *upperLine, widgets::Label *lowerLine, QWidget *rectangle, QWidget *page);

    // Creation: the screen's faces into both font lists, the boxes still showing their own.
    void FillFontLists();
    // Place text1 and text2 inside the rectangle by their alignment groups.
    void upper_align();
    void lower_align();

    // The panel's controls are built when it is first shown; until then it is an empty hidden box.
    void setVisible(bool visible) override;

private:
    void build();
    void fillFontLists();
    void rgbopt_hideClick(QObject *Sender);
    void uptxt_editChange(QObject *Sender);
    void lwrtxt_editChange(QObject *Sender);
    void uptxt_fontChange(QObject *Sender);
    void lwrtxt_fontChange(QObject *Sender);
    void uptxt_sizeChange(QObject *Sender);
    void lwrtxt_sizeChange(QObject *Sender);
    void uptxt_alignClick(QObject *Sender);
    void lwrtxt_alignClick(QObject *Sender);

    widgets::Label *text1;
    widgets::Label *text2;
    QWidget *rectangle;

    widgets::Label *uptxt_lbl = nullptr;
    QLineEdit *uptxt_edit = nullptr;
    QComboBox *uptxt_font = nullptr;
    QComboBox *uptxt_size = nullptr;
    widgets::TRadioGroup *uptxt_align = nullptr;
    QWidget *rgbopt_separator = nullptr;
    widgets::Label *lwrtxt_lbl = nullptr;
    QLineEdit *lwrtxt_edit = nullptr;
    QComboBox *lwrtxt_font = nullptr;
    QComboBox *lwrtxt_size = nullptr;
    widgets::TRadioGroup *lwrtxt_align = nullptr;
    widgets::TPanel *rgbopt_hide = nullptr;

    // What creation filled the font lists with, kept for a panel not built yet.
    std::optional<QStringList> m_screenFonts;
};
