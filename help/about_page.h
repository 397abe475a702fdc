// The About page: the product's logo, version, release date and credits, the maker's logo and the link
// to the maker's web site.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTextEdit;
class TLinkLabel;
namespace platform {
class Label;
class RainbowBar;
class TPanel;
} // namespace platform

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

    platform::TPanel *Panel4 = nullptr;
    platform::Label *lbl_r = nullptr;
    platform::Label *lbl_g = nullptr;
    platform::Label *lbl_b = nullptr;
    platform::Label *lbl_pro = nullptr;
    platform::Label *lbl_co = nullptr;
    platform::Label *about_version = nullptr;
    platform::Label *about_date = nullptr;
    QTextEdit *about_thanks = nullptr;
    QFrame *about_logo_frame = nullptr;
    QLabel *about_logo = nullptr;
    TLinkLabel *about_www = nullptr;
    platform::RainbowBar *about_strip_top = nullptr;
    platform::RainbowBar *about_strip_left = nullptr;
    platform::RainbowBar *about_strip_bottom = nullptr;
    platform::RainbowBar *about_strip_right = nullptr;
};
