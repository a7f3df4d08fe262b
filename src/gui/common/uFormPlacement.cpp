#include "common/uFormPlacement.h"
#include "views/uScreenFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QSplitter>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The screen a form opens on: its parent's, else its own, else the primary.
QScreen *ScreenOf(const QWidget *form)
{
    QScreen *screen = form->parentWidget() ? form->parentWidget()->screen() : form->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

void CentreOnScreen(QWidget *form)
{
    QScreen *screen = ScreenOf(form);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    form->move(area.x() + (area.width() - form->width()) / 2, area.y() + (area.height() - form->height()) / 2);
}

namespace {

class TFirstPane : public QObject
{
public:
    TFirstPane(QSplitter *splitter, int height) : QObject(splitter), FHeight(height) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *splitter = static_cast<QSplitter *>(watched);
            const int total = splitter->orientation() == Qt::Vertical ? splitter->height() : splitter->width();
            const int rest = total - FHeight - splitter->handleWidth();
            if (rest > 0)
                splitter->setSizes({FHeight, rest});
            splitter->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    int FHeight;
};

} // namespace

void PlaceFirstPane(QSplitter *splitter, int height)
{
    splitter->setSizes({height, 200});
    splitter->installEventFilter(new TFirstPane(splitter, height));
}

namespace {

// How far a window's frame reaches beyond its client area. Known once the
// window system has framed the shown window; until then (and where there is
// no frame at all) room for a usual frame and title bar.
QMargins FrameMargins(const QWidget *form)
{
    if (form->isVisible()) {
        const QRect frame = form->frameGeometry();
        const QRect client = form->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        if (!margins.isNull())
            return margins;
    }
    return QMargins(8, 32, 8, 8);
}

// Fits `wanted` (frame position, client size) into the screen's available
// area and moves the form there.
void FitInto(QWidget *form, const QRect &wanted, const QScreen *screen)
{
    const QMargins frame = FrameMargins(form);
    const QPoint inside(frame.left(), frame.top());
    const QRect fitted = FitWindowRect(QRect(wanted.topLeft() + inside, wanted.size()), screen->availableGeometry(),
                                       frame, form->minimumSizeHint().expandedTo(form->minimumSize()));
    if (fitted.size() != form->size())
        form->resize(fitted.size());
    if (fitted.topLeft() - inside != form->pos())
        form->move(fitted.topLeft() - inside);
}

} // namespace

void FitOnScreen(QWidget *form)
{
    if (QScreen *screen = ScreenOf(form))
        FitInto(form, QRect(form->pos(), form->size()), screen);
}

namespace {

class TKeepOnScreen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not when the window system shows it again (restored from an icon):
        // the user put it where it is.
        if (event->type() == QEvent::Show && !event->spontaneous())
            FitOnScreen(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void KeepOnScreen(QWidget *form)
{
    form->installEventFilter(new TKeepOnScreen(form));
}

void PlaceOnScreen(QWidget *form, const QRect &wanted)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    QList<QRect> areas;
    for (const QScreen *screen : screens)
        areas.append(screen->geometry());
    const int primary = std::max(int(screens.indexOf(QGuiApplication::primaryScreen())), 0);
    FitInto(form, wanted, screens[ScreenForRect(wanted, areas, primary)]);
}

void WidenToCaptions(QHeaderView *header)
{
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i) && header->sectionSize(i) < header->sectionSizeHint(i))
            header->resizeSection(i, header->sectionSizeHint(i));
}
