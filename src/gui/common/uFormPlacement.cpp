#include "common/uFormPlacement.h"

#include <QEvent>
#include <QSplitter>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget *form)
{
    QScreen *screen = form->parentWidget() ? form->parentWidget()->screen() : form->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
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
