// The RGB page alone, brought to its start state by the steps the window's creation runs for it, with its
// controls found by name as a test reaches them.
#pragma once

#include "color/safepalette.h"
#include "controls/rgbslider.h"
#include "pages/rgbpage.h"
#include "pages/textoptions.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/radiogroup.h"
#include "widgets/shape.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

struct RgbPageFixture
{
    // The generator is left as it is: a test that needs known draws seeds it first.
    RgbPageFixture()
    {
        page.InitRectangleColor();
        page.InitEllipseColor();
        page.InitTextColor();
        page.MakeRectangleDoubleBuffered();
        color::InitSafePalette(SafePalette);
        page.FillFontLists();
        page.PlaceTextLines();
        // The panel's controls exist once it has been opened, as a user opens it.
        QTest::mouseClick(rgb_options1, Qt::LeftButton);
        QTest::mouseClick(rgb_options1, Qt::LeftButton);
        uptxt_lbl = find<widgets::Label>("uptxt_lbl");
        uptxt_edit = find<QLineEdit>("uptxt_edit");
        uptxt_font = find<QComboBox>("uptxt_font");
        uptxt_size = find<QComboBox>("uptxt_size");
        uptxt_align = find<widgets::TRadioGroup>("uptxt_align");
        lwrtxt_lbl = find<widgets::Label>("lwrtxt_lbl");
        lwrtxt_edit = find<QLineEdit>("lwrtxt_edit");
        lwrtxt_font = find<QComboBox>("lwrtxt_font");
        lwrtxt_size = find<QComboBox>("lwrtxt_size");
        lwrtxt_align = find<widgets::TRadioGroup>("lwrtxt_align");
        rgbopt_hide = find<widgets::TPanel>("rgbopt_hide");
    }

    template<typename T> T *find(const char *name)
    {
        auto *found = page.findChild<T *>(QLatin1String(name));
        if (!found)
            throw std::logic_error(name);
        return found;
    }

    color::TSafePalette SafePalette;
    TRgbPage page{SafePalette};
    QWidget *ts_RGB = &page;

    widgets::Label *rgb_HVT_lbl = find<widgets::Label>("rgb_HVT_lbl");
    QComboBox *HexType_dropdown = find<QComboBox>("HexType_dropdown");
    QPushButton *rgb_browsafe1 = find<QPushButton>("rgb_browsafe1");
    QPushButton *rgb_randomize1 = find<QPushButton>("rgb_randomize1");
    QPushButton *rgb_options1 = find<QPushButton>("rgb_options1");
    widgets::TPanel *rectangle = find<widgets::TPanel>("rectangle");
    widgets::TShape *ellipse = find<widgets::TShape>("ellipse");
    widgets::Label *text1 = find<widgets::Label>("text1");
    widgets::Label *text2 = find<widgets::Label>("text2");
    QGroupBox *rectangle_gb = find<QGroupBox>("rectangle_gb");
    QGroupBox *ellipse_gb = find<QGroupBox>("ellipse_gb");
    QGroupBox *text_gb = find<QGroupBox>("text_gb");
    TRGBSlider *rect_group = find<TRGBSlider>("rect_group");
    TRGBSlider *elli_group = find<TRGBSlider>("elli_group");
    TRGBSlider *text_group = find<TRGBSlider>("text_group");
    QMenu *pm_panel = find<QMenu>("pm_panel");
    QAction *CopyRectangle = find<QAction>("CopyRectangle");
    QAction *CopyEllipse = find<QAction>("CopyEllipse");
    QAction *CopyText = find<QAction>("CopyText");

    TTextOptions *rgbopt_box = find<TTextOptions>("rgbopt_box");
    widgets::Label *uptxt_lbl = nullptr;
    QLineEdit *uptxt_edit = nullptr;
    QComboBox *uptxt_font = nullptr;
    QComboBox *uptxt_size = nullptr;
    widgets::TRadioGroup *uptxt_align = nullptr;
    widgets::Label *lwrtxt_lbl = nullptr;
    QLineEdit *lwrtxt_edit = nullptr;
    QComboBox *lwrtxt_font = nullptr;
    QComboBox *lwrtxt_size = nullptr;
    widgets::TRadioGroup *lwrtxt_align = nullptr;
    widgets::TPanel *rgbopt_hide = nullptr;

    void upper_align() { rgbopt_box->upper_align(); }
    void lower_align() { rgbopt_box->lower_align(); }
    void show() { page.show(); }
    void activateWindow() { page.activateWindow(); }
};
