// The program's one working window: the spectrum frame, the hidden-tab page control and the menu.
// The handlers of each page are methods of this window; their bodies live in the page's own directory.
#pragma once

#include "colour/safepalette.h"
#include "colour/tcolor.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class TRGBSlider;

namespace platform {
class Label;
class TPanel;
class TRadioGroup;
class TShape;
} // namespace platform

class Tmain_form : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tmain_form(QWidget *parent = nullptr);
    ~Tmain_form() override;

    // ---- Shell (app/main_form.cpp) -------------------------------------------------------------------
    void FormCreate(QObject *Sender);
    void mm_RGBClick(QObject *Sender);
    void mm_HTMLClick(QObject *Sender);
    void Contents1Click(QObject *Sender);
    void About1Click(QObject *Sender);
    void Exit1Click(QObject *Sender);

    // ---- Settings file (app/main_form.cpp, over app/settings.h) ---------------------------------------
    void InitSplashMenuItem();
    void SplashScreen1Click(QObject *Sender);
    QString SettingsPath;

    // ---- Hex texts for the HTML page (app/main_form.cpp, over colour/) --------------------------------
    QString RGBToHex(TColor color) const;
    QString RGBToHexSS(TColor color) const;

    // The browser-safe reference palette; creation step 7 fills it with colour::InitSafePalette.
    colour::TSafePalette SafePalette;

    // Frame and pages
    QWidget *Image1 = nullptr;
    QWidget *Image2 = nullptr;
    QWidget *Image3 = nullptr;
    QWidget *Image4 = nullptr;
    QStackedWidget *ts_Control = nullptr;
    QWidget *ts_RGB = nullptr;
    QWidget *ts_HTML = nullptr;
    QWidget *ts_help = nullptr;
    QWidget *ts_about = nullptr;

    // Main menu
    QAction *N1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *SplashScreen1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *mm_RGB = nullptr;
    QAction *mm_HTML = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Contents1 = nullptr;
    QAction *VelloranLabsWebpage1 = nullptr;
    QAction *HuemillWebpage1 = nullptr;
    QAction *About1 = nullptr;

    // ---- RGB page (pages/rgb_page.cpp) ----------------------------------------------------------------
    void buildRgbPage();
    // Creation steps 2 to 5.
    void InitRectangleColour();
    void InitEllipseColour();
    void InitTextColour();
    void MakeRectangleDoubleBuffered();

    void rect_groupChange(QObject *Sender);
    void elli_groupChange(QObject *Sender);
    void text_groupChange(QObject *Sender);
    void randomize_btnClick(QObject *Sender);
    void HexType_dropdownChange(QObject *Sender);
    void netscape_rgbClick(QObject *Sender);
    void CopyRectangleClick(QObject *Sender);
    void CopyEllipseClick(QObject *Sender);
    void CopyTextClick(QObject *Sender);

    platform::TPanel *Panel5 = nullptr;
    platform::Label *rgb_HVT_lbl = nullptr;
    QComboBox *HexType_dropdown = nullptr;
    QPushButton *rgb_browsafe1 = nullptr;
    QPushButton *rgb_randomize1 = nullptr;
    QPushButton *rgb_options1 = nullptr;
    platform::TPanel *rectangle = nullptr;
    platform::TShape *ellipse = nullptr;
    platform::Label *text2 = nullptr;
    platform::Label *text1 = nullptr;
    QGroupBox *rectangle_gb = nullptr;
    QGroupBox *ellipse_gb = nullptr;
    QGroupBox *text_gb = nullptr;
    TRGBSlider *rect_group = nullptr;
    TRGBSlider *elli_group = nullptr;
    TRGBSlider *text_group = nullptr;
    QMenu *pm_panel = nullptr;
    QAction *CopyRectangle = nullptr;
    QAction *CopyEllipse = nullptr;
    QAction *CopyText = nullptr;

    // ---- Text options (pages/text_options.cpp) --------------------------------------------------------
    void buildTextOptions();
    // Creation steps 8 and 9.
    void FillFontLists();
    void PlaceTextLines();

    void rgb_optionsClick(QObject *Sender);
    void rgbopt_hideClick(QObject *Sender);
    void uptxt_editChange(QObject *Sender);
    void lwrtxt_editChange(QObject *Sender);
    void uptxt_fontChange(QObject *Sender);
    void lwrtxt_fontChange(QObject *Sender);
    void uptxt_sizeChange(QObject *Sender);
    void lwrtxt_sizeChange(QObject *Sender);
    void uptxt_alignClick(QObject *Sender);
    void lwrtxt_alignClick(QObject *Sender);
    // Place text1 and text2 inside the rectangle by their alignment groups.
    void upper_align();
    void lower_align();

    QGroupBox *rgbopt_box = nullptr;
    platform::Label *uptxt_lbl = nullptr;
    QLineEdit *uptxt_edit = nullptr;
    QComboBox *uptxt_font = nullptr;
    QComboBox *uptxt_size = nullptr;
    platform::TRadioGroup *uptxt_align = nullptr;
    QWidget *rgbopt_separator = nullptr;
    platform::Label *lwrtxt_lbl = nullptr;
    QLineEdit *lwrtxt_edit = nullptr;
    QComboBox *lwrtxt_font = nullptr;
    QComboBox *lwrtxt_size = nullptr;
    platform::TRadioGroup *lwrtxt_align = nullptr;
    platform::TPanel *rgbopt_hide = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildFrame();
    void buildMenu();
    void ShowPage(QWidget *page);
    // Creation steps of the shell itself.
    void SeedRandomGenerator();
    void SetOuterHeight();

    bool m_placed = false;
};
