// The HTML tags page: six colours picked on a live preview of a web page, written out as a body tag, a font
// tag and the matching CSS rules.
#pragma once

#include "color/htmltexts.h"
#include "color/tcolor.h"
#include "controls/notify.h"
#include "pages/pagestate.h"

#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TRGBSlider;

namespace pages {
class THistory;
class TContrastWindow;
struct ContrastPair;
} // namespace pages
namespace color {
class TSafePalette;
}
namespace widgets {
class Label;
class TPanel;
class TRadioGroup;
} // namespace widgets

class TPreviewLabel;

class THtmlPage : public QWidget
{
    Q_OBJECT

public:
    // The palette belongs to the window, which fills it after the pages exist; the page reads it in
    // Browser Safe only.
    explicit THtmlPage(const color::TSafePalette &safePalette, QWidget *parent = nullptr);
    ~THtmlPage() override;

    // The window's creation steps for this page, in the order it calls them.
    void InitStyleBody();
    void InitTagState();

    // What the page shows as the user's work, and putting it back: the tag it belongs to is selected.
    pages::HtmlPageState State() const;
    void setState(const pages::HtmlPageState &state);

protected:
    // The history starts with the page's first showing; nothing of it is made before.
    void showEvent(QShowEvent *event) override;

private:
    void work(const QString &what);
    void popupMenu(const QPoint &place);
    QString StyleLine(int line) const;
    void setStyleLine(int line, const QString &text);
    QString ShownText(color::HtmlText text) const;
    void setShownText(color::HtmlText text, const QString &shown);

    void html_groupChange(QObject *Sender);
    // The selected tag takes the group's colour, and its texts with it.
    void takeGroupColor();
    void rg_htmlClick(QObject *Sender);
    void netscape_htmlClick(QObject *Sender);
    void rand_htmlClick(QObject *Sender);
    void pnl_bkgrndClick(QObject *Sender);
    void lbl_linkClick(QObject *Sender);
    void lbl_bodytextClick(QObject *Sender);
    void lbl_alinkClick(QObject *Sender);
    void lbl_fonttagClick(QObject *Sender);
    void lbl_vlinkClick(QObject *Sender);
    void ContrastClick(QObject *Sender);
    // The preview's pairs, as the Contrast window lists them, and a fix of one of their tags.
    std::vector<pages::ContrastPair> ContrastPairs() const;
    void FixTagColor(color::HtmlTag tag, TColor color, const QString &action);

    TColor TagColor(color::HtmlTag tag) const;
    void SetTagColor(color::HtmlTag tag, TColor color);
    void Rebuild(color::HtmlText text);
    void RebuildBodyTag();
    void RebuildStyleLine(int line);
    void RebuildFontTexts();
    // The texts that read the tag's colour, and the body tag and its rule, which read as built from then on.
    void RebuildTextsOf(color::HtmlTag tag);

    const color::TSafePalette &SafePalette;
    // The tag whose Grouped state html_group shows, and each tag's state as the user last left it.
    int SelectedHtmlTag = 0;
    std::array<TCheckBoxState, color::HtmlTagCount> HtmlTagGrouped{};

    widgets::TPanel *HTML_ControlBar = nullptr;
    QWidget *html_toolbar = nullptr;
    QToolButton *html_browsafe = nullptr;
    QToolButton *html_randomize = nullptr;
    widgets::TPanel *pnl_bkgrnd = nullptr;
    TPreviewLabel *lbl_bodytext = nullptr;
    TPreviewLabel *lbl_fonttag = nullptr;
    TPreviewLabel *lbl_link = nullptr;
    TPreviewLabel *lbl_alink = nullptr;
    TPreviewLabel *lbl_vlink = nullptr;
    // The labels by tag; the background's slot stays empty, its colour is the panel's behind them.
    std::array<TPreviewLabel *, color::HtmlTagCount> TagLabels{};
    widgets::TRadioGroup *rg_html = nullptr;
    QGroupBox *color_box = nullptr;
    TRGBSlider *html_group = nullptr;
    widgets::Label *lbl_bodytag = nullptr;
    QLineEdit *re_body1 = nullptr;
    widgets::Label *lbl_bodySS = nullptr;
    QPlainTextEdit *re_stylebody = nullptr;
    widgets::Label *lbl_font = nullptr;
    QLineEdit *re_fonttag = nullptr;
    widgets::Label *lbl_fontSS = nullptr;
    QLineEdit *re_stylefont = nullptr;
    QMenu *pm_html = nullptr;
    QAction *ShowContrast = nullptr;
    // Built when first opened; until then a change of colour costs nothing more.
    pages::TContrastWindow *m_contrast = nullptr;
    pages::THistory *m_history = nullptr;
    // While a tag is chosen, the colour it loads is a view, not a change of the user's.
    bool m_choosing = false;
    bool m_loadChanged = false;
};
