// The RGB page: three slider groups colour a preview of a rectangle, an ellipse and two text lines, each
// read back in the chosen notation; the Text Options panel lies on it.
#pragma once

#include "pages/pagestate.h"

#include <QWidget>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class TRGBSlider;
class TTextOptions;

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
class TShape;
} // namespace widgets

class TRgbPage : public QWidget
{
    Q_OBJECT

public:
    // The palette belongs to the window, which fills it after the pages exist; the page reads it in
    // Browser Safe only.
    explicit TRgbPage(const color::TSafePalette &safePalette, QWidget *parent = nullptr);
    ~TRgbPage() override;

    // The window's creation steps for this page, in the order it calls them.
    void InitRectangleColor();
    void InitEllipseColor();
    void InitTextColor();
    // Creation step 5 keeps its name; here it makes the rectangle paint opaque (Qt buffers every widget).
    void MakeRectangleDoubleBuffered();
    void FillFontLists();
    void PlaceTextLines();

    // What the page shows as the user's work, and putting it back as the user's own changes would.
    pages::RgbPageState State() const;
    void setState(const pages::RgbPageState &state);

protected:
    // The history starts with the page's first showing; nothing of it is made before.
    void showEvent(QShowEvent *event) override;

private:
    void work(const QString &what);
    void popupMenu(const QPoint &place);

    void rect_groupChange(QObject *Sender);
    void elli_groupChange(QObject *Sender);
    void text_groupChange(QObject *Sender);
    void randomize_btnClick(QObject *Sender);
    void HexType_dropdownChange(QObject *Sender);
    void netscape_rgbClick(QObject *Sender);
    void rgb_optionsClick(QObject *Sender);
    void CopyRectangleClick(QObject *Sender);
    void CopyEllipseClick(QObject *Sender);
    void CopyTextClick(QObject *Sender);
    void ContrastClick(QObject *Sender);
    // The preview's pairs, as the Contrast window lists them.
    std::vector<pages::ContrastPair> ContrastPairs() const;

    const color::TSafePalette &SafePalette;

    widgets::TPanel *rgb_toolbar = nullptr;
    widgets::Label *rgb_HVT_lbl = nullptr;
    QComboBox *HexType_dropdown = nullptr;
    QPushButton *rgb_browsafe1 = nullptr;
    QPushButton *rgb_randomize1 = nullptr;
    QPushButton *rgb_options1 = nullptr;
    widgets::TPanel *rectangle = nullptr;
    widgets::TShape *ellipse = nullptr;
    widgets::Label *text2 = nullptr;
    widgets::Label *text1 = nullptr;
    QGroupBox *rectangle_gb = nullptr;
    QGroupBox *ellipse_gb = nullptr;
    QGroupBox *text_gb = nullptr;
    TRGBSlider *rect_group = nullptr;
    TRGBSlider *elli_group = nullptr;
    TRGBSlider *text_group = nullptr;
    TTextOptions *rgbopt_box = nullptr;
    QMenu *pm_panel = nullptr;
    QAction *CopyRectangle = nullptr;
    QAction *CopyEllipse = nullptr;
    QAction *CopyText = nullptr;
    QAction *ShowContrast = nullptr;
    // Built when first opened; until then a change of colour costs nothing more.
    pages::TContrastWindow *m_contrast = nullptr;
    pages::THistory *m_history = nullptr;
    bool m_undoItems = false;
};
