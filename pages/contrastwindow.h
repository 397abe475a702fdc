// A page's Contrast window: how readable each of the page's colour pairs is, by WCAG 2's ratio and APCA's
// lightness contrast, following the page's colours as they change, with a fix for each text pair.
#pragma once

#include "color/contrast.h"
#include "color/tcolor.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QPushButton;

namespace pages {

// One pair the window judges. The colours are plain: the page resolves a system colour before.
struct ContrastPair
{
    QString name; // "Upper line on Rectangle"
    TColor text;
    TColor background;
    // The line's size and weight; none for a pair that is no text, judged at 3:1 and with no fix.
    std::optional<color::TextSize> size;
    // Said beside the name: where a colour comes from when it is not the page's own ("window text colour").
    QString note;

    friend bool operator==(const ContrastPair &a, const ContrastPair &b)
    {
        const auto sameSize = [](const std::optional<color::TextSize> &x,
                                 const std::optional<color::TextSize> &y) {
            return x.has_value() == y.has_value() && (!x || (x->points == y->points && x->bold == y->bold));
        };
        return a.name == b.name && a.note == b.note && a.text == b.text && a.background == b.background &&
               sameSize(a.size, b.size);
    }
};

// What one row shows, worked out from its pair alone.
struct ContrastReading
{
    QString ratio; // "4.49:1"
    QString wcag;  // "passes AA", "fails 3:1"
    bool passesWcag = false;
    bool passesAaa = false;
    QString lc;   // "Lc 58", "Lc -71"
    QString apca; // "fails body text"
    bool passesApca = false;
    QString size; // "20 pt", "10 pt bold, large", "no text", with the pair's note
    // The row as a screen reader speaks it: "Upper line on Rectangle: 4.49 to 1, fails AA; APCA 58, fails
    // body text".
    QString spoken;
};
ContrastReading ReadContrast(const ContrastPair &pair);

// The key that opens a page's Contrast window, and goes back from it to the main window.
QKeySequence ContrastKey();

// Where a window of that size goes beside the main window's frame within the screen's room: right of it where
// there is room, else left of it, else against the screen's edge on the wider side; level with its top where
// it fits.
QPoint PlaceBeside(const QRect &mainFrame, const QSize &size, const QRect &room);

class TContrastRow;

class TContrastWindow : public QWidget
{
    Q_OBJECT

public:
    // The page's pairs now, in the rows' order; a pair's count never changes.
    using Pairs = std::function<std::vector<ContrastPair>()>;
    // Sets a pair's text or background to colour as one step of the page's undo, named by action.
    using Fix = std::function<void(int pair, color::FixMove move, TColor color, const QString &action)>;

    // A tool window of mainWindow's, so it stays with it and takes input while that one is modal.
    TContrastWindow(const QString &pageName, Pairs pairs, Fix fix, QWidget *mainWindow);
    ~TContrastWindow() override;

    // The page's colours changed: the rows follow once the event that changed them has returned, at most once
    // a frame of the screen's, and only while the window is shown.
    void pairsChanged();
    // Shows the window, beside the main window the first time, and brings it to the front; while it is the
    // active window, goes back to the main window instead.
    void open();

    // The target a fix reaches; one for the whole program, kept while it runs.
    color::ContrastTarget target() const;
    int rowCount() const { return int(m_rows.size()); }

Q_SIGNALS:
    // The rows have taken the page's colours.
    void rowsUpdated();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void refresh();
    void placeBesideMainWindow();
    void fixClicked(int row, color::FixMove move);
    void targetChosen(int index);

    Pairs m_pairs;
    Fix m_fix;
    QComboBox *m_target = nullptr;
    std::vector<TContrastRow *> m_rows;
    QTimer m_frameTimer;
    QElapsedTimer m_lastRefresh;
    bool m_pending = false;
    bool m_stale = true;
    bool m_placed = false;
};

} // namespace pages
