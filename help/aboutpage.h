// The About page: the product's logo, version, release date and credits, the maker's logo and the link
// to the maker's web site.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTextEdit;
class TLinkLabel;
namespace widgets {
class Label;
class RainbowBar;
class TPanel;
} // namespace widgets

class TAboutPage : public QWidget
{
    Q_OBJECT

public:
    explicit TAboutPage(QWidget *parent = nullptr);
    ~TAboutPage() override;

private:
    void buildLogo();
    void buildFrame();
    void about_wwwClick(QObject *Sender);

    widgets::TPanel *Panel4 = nullptr;
    widgets::Label *lbl_r = nullptr;
    widgets::Label *lbl_g = nullptr;
    widgets::Label *lbl_b = nullptr;
    widgets::Label *lbl_pro = nullptr;
    widgets::Label *lbl_co = nullptr;
    widgets::Label *about_version = nullptr;
    widgets::Label *about_date = nullptr;
    QTextEdit *about_thanks = nullptr;
    QFrame *about_logo_frame = nullptr;
    QLabel *about_logo = nullptr;
    TLinkLabel *about_www = nullptr;
    widgets::RainbowBar *about_strip_top = nullptr;
    widgets::RainbowBar *about_strip_left = nullptr;
    widgets::RainbowBar *about_strip_bottom = nullptr;
    widgets::RainbowBar *about_strip_right = nullptr;
};
