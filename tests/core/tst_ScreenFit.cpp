// A window's place on a screen and the panes a ribbon row keeps open,
// without a window.
#include "views/uScreenFit.h"

#include <QtTest>

// QFETCH and addColumn pass their values through QMetaType, which has to know the type before a
// column can hold it.
Q_DECLARE_METATYPE(QMargins)

class tst_ScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void fitWindowRect_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("fitted");

        // The rectangles are written as x, y, width and height, not as two corners.
        const QRect small(0, 0, 1024, 768);
        const QMargins none;
        // Left, top, right and bottom: the 30 stands for the taller upper edge of a window frame.
        const QMargins framed(4, 30, 4, 4);
        QTest::newRow("inside stays as it is")
            << QRect(100, 50, 800, 600) << small << none << QSize() << QRect(100, 50, 800, 600);
        // The size is kept and only the position changes: 1024 - 800 = 224 and 768 - 600 = 168.
        QTest::newRow("past the right and bottom edges moves back in")
            << QRect(900, 600, 800, 600) << small << none << QSize() << QRect(224, 168, 800, 600);
        QTest::newRow("above and left of the screen moves in")
            << QRect(-300, -40, 800, 600) << small << none << QSize() << QRect(0, 0, 800, 600);
        QTest::newRow("too large shrinks to the screen")
            << QRect(0, 0, 1341, 900) << small << none << QSize() << QRect(0, 0, 1024, 768);
        // The rectangle excludes the frame, so the frame's share comes off the screen: 1024 - 4 -
        // 4 = 1016 wide and 768 - 30 - 4 = 734 high, starting at 4, 30.
        QTest::newRow("the frame counts")
            << QRect(0, 0, 1341, 900) << small << framed << QSize() << QRect(4, 30, 1016, 734);
        QTest::newRow("a frame at the edge moves the window by its width")
            << QRect(0, 0, 800, 600) << small << framed << QSize() << QRect(4, 30, 800, 600);
        // The limits come from the area's own left and top edge, so the window moves to 1024, 24
        // and not to 0, 0.
        QTest::newRow("a screen that does not start at zero")
            << QRect(0, 0, 800, 600) << QRect(1024, 24, 1280, 776) << none << QSize() << QRect(1024, 24, 800, 600);
        // The minimum width of 1100 exceeds the 1024 available, so the window starts at 0 and runs
        // over on the right. Its height of 600 is above the minimum and fits, which puts the top
        // at 768 - 600 = 168.
        QTest::newRow("the minimum wins, the top left stays on the screen")
            << QRect(500, 500, 800, 600) << small << none << QSize(1100, 500) << QRect(0, 168, 1100, 600);
    }
    void fitWindowRect()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QFETCH(QSize, minimum);
        QFETCH(QRect, fitted);
        const QRect got = FitWindowRect(wanted, area, frame, minimum);
        QCOMPARE(got, fitted);
        // A minimum larger than the area makes it impossible to stay inside, so such rows skip
        // this check. An unset QSize() is -1 by -1 and passes the condition.
        if (minimum.width() <= area.width() && minimum.height() <= area.height())
            QVERIFY(area.contains(got.marginsAdded(frame)));
    }

    void screenForRect_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<int>("screen");
        // Two screens side by side, the second taller.
        QTest::newRow("on the first") << QRect(10, 10, 800, 600) << 0;
        // From 900 to 1024 only 124 of the 800 columns lie on the first screen; the other 676 lie
        // on the second.
        QTest::newRow("mostly on the second") << QRect(900, 10, 800, 600) << 1;
        QTest::newRow("mostly on the first") << QRect(500, 10, 800, 600) << 0;
        // It touches neither screen, so the distance decides: the second one ends at 2304, the
        // first already at 1024.
        QTest::newRow("beyond the right edge: the nearest") << QRect(4000, 100, 800, 600) << 1;
        QTest::newRow("below the first only: the first") << QRect(100, 900, 400, 300) << 0;
        QTest::newRow("left of everything: the first") << QRect(-3000, 0, 800, 600) << 0;
        // The point lies on the second screen, but a rectangle without an area overlaps nothing.
        // The 7 is no valid index here, so it cannot be mistaken for a screen that was found.
        QTest::newRow("no size: the fallback") << QRect(1500, 10, 0, 0) << 7;
    }
    void screenForRect()
    {
        QFETCH(QRect, wanted);
        QFETCH(int, screen);
        const QList<QRect> screens{QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
        QCOMPARE(ScreenForRect(wanted, screens, 7), screen);
        // Without screens there is nothing to choose from, and the fallback comes back whatever
        // the rectangle.
        QCOMPARE(ScreenForRect(wanted, {}, 7), 7);
    }

    void collapsedPanes_data()
    {
        QTest::addColumn<QList<int>>("expanded");
        QTest::addColumn<QList<int>>("keep");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<bool>>("collapsed");
        // Each pane is 50 wide as one button; the row's margins take 10.
        const QList<int> widths{100, 300, 400, 120, 150, 60};
        // With equal values here, the position in the row alone decides which panes close.
        const QList<int> same(6, 0);
        // The six widths add up to 1130 and the margins take 10, so 1140 is an exact fit and must
        // still count as enough.
        QTest::newRow("room for all") << widths << same << 1140 << QList<bool>(6, false);
        // 40 too many: closing the last pane frees only 60 - 50 = 10, closing the one before it
        // frees 150 - 50 = 100.
        QTest::newRow("the rightmost that frees enough first")
            << widths << same << 1100 << QList<bool>{false, false, false, false, true, false};
        // 170 too many: the fifth pane frees 100 and the fourth the remaining 70. The last one can
        // stay open.
        QTest::newRow("further left as the room shrinks")
            << widths << same << 970 << QList<bool>{false, false, false, true, true, false};
        // With every pane closed the row takes 6 x 50 + 10 = 310, which leaves 490. Opening the
        // first two uses 300; the third needs 350 more and stays closed, while the last three need
        // 180 and fit.
        QTest::newRow("a wide pane that does not fit leaves the room to those after it")
            << widths << same << 800 << QList<bool>{false, false, true, false, false, false};
        // 920 - 310 leaves 610, shared out from the highest keep value down: 350 for the third
        // pane, 250 for the second and 10 for the last. Nothing is left for the panes with 1 or 0.
        QTest::newRow("the least kept before those further right")
            << widths << QList<int>{0, 2, 3, 1, 1, 2} << 920
            << QList<bool>{true, false, false, true, true, false};
        QTest::newRow("no room: all that can")
            << widths << same << 100 << QList<bool>(6, true);
        // The last pane is 50 wide open or closed, so closing it would gain nothing even though
        // the row is still too wide.
        QTest::newRow("a pane no wider open than closed stays open")
            << QList<int>{100, 300, 400, 120, 150, 50} << same << 100
            << QList<bool>{true, true, true, true, true, false};
    }
    void collapsedPanes()
    {
        QFETCH(QList<int>, expanded);
        QFETCH(QList<int>, keep);
        QFETCH(int, room);
        QFETCH(QList<bool>, collapsed);
        QList<TRibbonPaneWidth> panes;
        for (qsizetype i = 0; i < expanded.size(); ++i)
            panes.append({expanded[i], 50, keep[i]});
        // The 10 is the width of the row's margins; the 50 given to each pane above is its width
        // when closed.
        QCOMPARE(CollapsedPanes(panes, 10, room), collapsed);
    }
};

QTEST_GUILESS_MAIN(tst_ScreenFit)
#include "tst_ScreenFit.moc"
