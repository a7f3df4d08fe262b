#include "views/uScreenFit.h"

#include <algorithm>
#include <numeric>

namespace {

// How far apart two rectangles lie (0 when they touch or overlap), as the
// square of the straight distance between their nearest points.
qint64 DistanceSquared(const QRect &a, const QRect &b)
{
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

// Where a span of `length` starting at `start` goes to lie within
// [low, low + room): moved as little as it takes; a span longer than the
// room starts at low.
int ClampSpan(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

int ScreenForRect(const QRect &wanted, const QList<QRect> &screens, int fallback)
{
    if (screens.isEmpty() || wanted.isEmpty())
        return fallback;
    int best = -1;
    qint64 bestArea = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect common = screens[i].intersected(wanted);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = int(i);
        }
    }
    if (best >= 0)
        return best;
    qint64 nearest = -1;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const qint64 distance = DistanceSquared(screens[i], wanted);
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            best = int(i);
        }
    }
    return best;
}

QRect FitWindowRect(const QRect &wanted, const QRect &area, const QMargins &frame, const QSize &minimum)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize room(std::max(area.width() - frameWidth, 0), std::max(area.height() - frameHeight, 0));
    const QSize size = wanted.size().boundedTo(room).expandedTo(minimum.expandedTo(QSize(0, 0)));
    const int left = ClampSpan(wanted.x() - frame.left(), size.width() + frameWidth, area.x(), area.width());
    const int top = ClampSpan(wanted.y() - frame.top(), size.height() + frameHeight, area.y(), area.height());
    return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

QList<bool> CollapsedPanes(const QList<TRibbonPaneWidth> &panes, int fixed, int room)
{
    // From every pane that can collapse collapsed, panes open while the row
    // fits.
    QList<bool> collapsed(panes.size(), false);
    int needed = fixed;
    for (qsizetype i = 0; i < panes.size(); ++i) {
        collapsed[i] = panes[i].Collapsed < panes[i].Expanded;
        needed += collapsed[i] ? panes[i].Collapsed : panes[i].Expanded;
    }
    QList<qsizetype> order(panes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&panes](qsizetype a, qsizetype b) { return panes[a].Keep > panes[b].Keep; });
    for (qsizetype i : order) {
        const int opening = panes[i].Expanded - panes[i].Collapsed;
        if (collapsed[i] && needed + opening <= room) {
            collapsed[i] = false;
            needed += opening;
        }
    }
    return collapsed;
}
