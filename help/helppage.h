// The Help page: a fixed tree of topics and, beside it, the help sheet of the topic last clicked.
#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;
class TClickBar;

class THelpPage : public QWidget
{
    Q_OBJECT

public:
    explicit THelpPage(QWidget *parent = nullptr);
    ~THelpPage() override;

    // The window's creation steps for this page: the RGB sheet first, then the "RGB" node opened.
    void ShowFirstSheet();
    void ExpandFirstNode();

private:
    // Where the reader left a sheet's text box: its first line on screen, its cursor and selection.
    struct BoxState
    {
        int topLine = 0;
        int anchor = 0;
        int position = 0;
    };

    void buildTree();
    void buildSheets();
    void showSheetBox(int sheet);
    void buildSlidersPicture();
    void buildMailBars();
    void Help_TreeClick(QObject *Sender);
    void hlp_support_bugsClick(QObject *Sender);
    void hlp_support_commentsClick(QObject *Sender);

    QTreeWidget *Help_Tree = nullptr;
    QTabWidget *help_pagecontrol = nullptr;
    QWidget *hlp_RGB = nullptr;
    QWidget *hlp_HVT = nullptr;
    QWidget *hlp_randomize = nullptr;
    QWidget *hlp_options = nullptr;
    QWidget *hlp_browser = nullptr;
    QWidget *hlp_shapes = nullptr;
    QWidget *hlp_HTML = nullptr;
    QWidget *hlp_Body = nullptr;
    QWidget *hlp_font = nullptr;
    QWidget *hlp_CSS = nullptr;
    QWidget *hlp_sliders = nullptr;
    QWidget *hlp_support = nullptr;
    QWidget *hlp_license = nullptr;
    QLabel *hlp_sliders_picture = nullptr;
    TClickBar *hlp_support_bugs = nullptr;
    TClickBar *hlp_support_comments = nullptr;
    // The sheet each node opens, by the node's depth-first position.
    std::array<QWidget *, 15> m_sheetAt{};
    // Only the shown sheet has its text box; the others keep what the reader left in theirs.
    QPlainTextEdit *m_shownBox = nullptr;
    int m_shownBoxSheet = -1;
    std::array<BoxState, 13> m_boxStates{};
};
