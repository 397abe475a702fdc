// The Text Options panel of the RGB page: wording, face, size and alignment of the preview's two lines.
#pragma once

#include "pages/pagestate.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;

namespace widgets {
class Label;
class TPanel;
class TRadioGroup;
} // namespace widgets

// One line's part of the panel: its four controls and the preview line they act on.
class TLineOptions
{
public:
    // Where the part's controls stand in the panel, and what their names and spoken names begin with.
    struct Layout
    {
        const char *prefix;
        const char *caption;
        const char *spoken;
        const char *text;
        int startAlignment;
        int captionTop;
        int editTop;
        int fontTop;
        int alignTop;
    };

    TLineOptions(widgets::Label *line, QWidget *rectangle, const Layout &layout);

    // What the line and its controls show; the state of the start while the panel is not built.
    pages::TextLineState state() const;
    // Puts a state back through the controls, as the user would set them.
    void setState(const pages::TextLineState &state);

    void build(QWidget *box);
    // The controls in their tab order.
    QList<QWidget *> tabOrder() const;

    void editChange();
    void fontChange();
    void sizeChange();
    // Places the line by the selected alignment.
    void align();

    QLineEdit *edit() const { return m_edit; }
    QComboBox *fontList() const { return m_font; }
    QComboBox *sizeList() const { return m_size; }
    widgets::TRadioGroup *alignment() const { return m_align; }

private:
    widgets::Label *m_line;
    QWidget *m_rectangle;
    Layout m_layout;
    widgets::Label *m_caption = nullptr;
    QLineEdit *m_edit = nullptr;
    QComboBox *m_font = nullptr;
    QComboBox *m_size = nullptr;
    widgets::TRadioGroup *m_align = nullptr;
    // The size the line took last, which a size text that is no number leaves as it was.
    int m_points = 20;
};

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

    // Line 0 is the upper line, 1 the lower.
    pages::TextLineState LineState(int line) const;
    void setLineState(int line, const pages::TextLineState &state);
    // Told of every change the user makes to a line, with the name of what was changed.
    void setOnWork(std::function<void(const QString &what)> handler) { m_onWork = std::move(handler); }
    // Undo and redo in the panel's boxes are these, the page's, and not the boxes' own.
    void setUndoActions(QAction *undo, QAction *redo);

Q_SIGNALS:
    // The user typed in box (a line's box, or a drop-down box), or finished editing it.
    void typed(QObject *box);
    void typingFinished(QObject *box);

private:
    void build();
    void fillFontLists();
    void routeUndo();
    void rgbopt_hideClick(QObject *Sender);
    void uptxt_editChange(QObject *Sender);
    void lwrtxt_editChange(QObject *Sender);
    void uptxt_fontChange(QObject *Sender);
    void lwrtxt_fontChange(QObject *Sender);
    void uptxt_sizeChange(QObject *Sender);
    void lwrtxt_sizeChange(QObject *Sender);
    void uptxt_alignClick(QObject *Sender);
    void lwrtxt_alignClick(QObject *Sender);

    bool built() const { return rgbopt_hide != nullptr; }

    TLineOptions upper;
    TLineOptions lower;
    QWidget *rgbopt_separator = nullptr;
    widgets::TPanel *rgbopt_hide = nullptr;

    void work(const char *what) const;

    std::function<void(const QString &)> m_onWork;
    // What creation filled the font lists with, kept for a panel not built yet.
    std::optional<QStringList> m_screenFonts;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
};
