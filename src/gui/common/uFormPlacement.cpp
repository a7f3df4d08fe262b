#include "common/uFormPlacement.h"

#include <QEvent>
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

void FitOnScreen(QWidget *form)
{
    QScreen *screen = ScreenOf(form);
    if (!screen)
        return;
    // Room for a window frame and title bar the form does not know yet.
    constexpr int Frame = 8, TitleBar = 32;
    const QRect area = screen->availableGeometry();
    const QSize room = area.size() - QSize(2 * Frame, TitleBar + Frame);
    const QSize fitted = form->size().boundedTo(room).expandedTo(form->minimumSizeHint());
    if (fitted != form->size())
        form->resize(fitted);
    // Moved only as far as it takes to bring the frame inside the screen.
    const QSize framed = fitted + QSize(2 * Frame, TitleBar + Frame);
    QPoint at = form->pos();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.left() + area.width() - framed.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.top() + area.height() - framed.height())));
    if (at != form->pos())
        form->move(at);
}
