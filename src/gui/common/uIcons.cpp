#include "common/uIcons.h"

#include <QToolButton>

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>
#include <iterator>
#include <utility>

// Every picture is drawn on a 16 by 16 grid and scaled to the size asked
// for, so one drawing serves the lists (16 px), the ribbon (32 px), high-DPI
// screens and the tray. Outlines sit on half units to stay sharp at 16 px.

namespace {

using TDrawing = std::function<void(QPainter &)>;

QImage Render(const TDrawing &draw, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return image;
}

QIcon MakeIcon(const TDrawing &draw, std::initializer_list<int> sizes = {16, 32})
{
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(QPixmap::fromImage(Render(draw, size)));
    return icon;
}

QPen Line(const QColor &color, qreal width = 1.0)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Shape(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &outline, qreal width = 1.0)
{
    p.setPen(Line(outline, width));
    p.setBrush(fill);
    p.drawPath(path);
}

void Box(QPainter &p, const QRectF &r, qreal radius, const QColor &fill, const QColor &outline)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    Shape(p, path, fill, outline);
}

void Strokes(QPainter &p, const QColor &color, qreal width, std::initializer_list<QLineF> lines)
{
    p.setPen(Line(color, width));
    for (const QLineF &l : lines)
        p.drawLine(l);
}

// Lines of text on a page, the last one shorter.
void TextLines(QPainter &p, const QColor &color, qreal left, qreal right, std::initializer_list<qreal> ys)
{
    p.setPen(Line(color));
    for (auto y = ys.begin(); y != ys.end(); ++y)
        p.drawLine(QLineF(left, *y, y + 1 == ys.end() ? right - 2 : right, *y));
}

// A path through the points; Polygon closes it.
QPainterPath Polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path = Polyline(points);
    path.closeSubpath();
    return path;
}

// Draws another drawing shrunk into the lower right corner.
void Corner(QPainter &p, const TDrawing &draw, qreal scale = 0.6)
{
    p.save();
    p.translate(16.0 * (1.0 - scale), 16.0 * (1.0 - scale));
    p.scale(scale, scale);
    draw(p);
    p.restore();
}

// --- parts --------------------------------------------------------------

void Folder(QPainter &p)
{
    QPainterPath back = Polygon({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}});
    Shape(p, back, QColor(0xD9, 0xA4, 0x35), QColor(0x94, 0x66, 0x10));
    Box(p, QRectF(1.5, 6.5, 13, 7), 0.5, QColor(0xF6, 0xCB, 0x5C), QColor(0x94, 0x66, 0x10));
}

void OpenFolder(QPainter &p)
{
    QPainterPath back = Polyline({{1.5, 13.5}, {1.5, 2.5}, {5.5, 2.5}, {7, 4}, {12.5, 4}, {12.5, 7}});
    Shape(p, back, QColor(0xD9, 0xA4, 0x35), QColor(0x94, 0x66, 0x10));
    QPainterPath front = Polygon({{1.5, 13.5}, {4, 7}, {15, 7}, {12.5, 13.5}});
    Shape(p, front, QColor(0xF6, 0xCB, 0x5C), QColor(0x94, 0x66, 0x10));
}

void Bars(QPainter &p)
{
    const QColor fills[] = {QColor(0x4C, 0xAF, 0x50), QColor(0xF0, 0xA0, 0x20), QColor(0xD8, 0x30, 0x30)};
    for (int i = 0; i < 3; ++i) {
        const qreal h = 4.0 + 4.5 * i;
        Box(p, QRectF(1.5 + 4.5 * i, 14.5 - h, 3.5, h), 0.6, fills[i], fills[i].darker(150));
    }
}

QPainterPath TagPath()
{
    QPainterPath tag = Polygon({{1.5, 8}, {6, 3.5}, {14.5, 3.5}, {14.5, 12.5}, {6, 12.5}});
    tag.addEllipse(QPointF(6, 8), 1.3, 1.3);
    return tag;
}

void Tag(QPainter &p)
{
    Shape(p, TagPath(), QColor(0xF2, 0xA3, 0x3A), QColor(0xA8, 0x65, 0x1A));
}

void TwoTags(QPainter &p)
{
    p.save();
    p.translate(1.5, -2);
    p.scale(0.85, 0.85);
    Shape(p, TagPath(), QColor(0x8F, 0xB8, 0xE6), QColor(0x3D, 0x6A, 0x9E));
    p.restore();
    p.save();
    p.translate(0, 3.5);
    p.scale(0.85, 0.85);
    Tag(p);
    p.restore();
}

void Stack(QPainter &p)
{
    const QColor fills[] = {QColor(0x9F, 0xB8, 0xD8), QColor(0xBF, 0xD2, 0xEA), QColor(0xE4, 0xEE, 0xFA)};
    for (int i = 0; i < 3; ++i)
        Box(p, QRectF(5.5 - 2 * i, 1.5 + 3 * i, 9, 7), 1, fills[i], QColor(0x3D, 0x5F, 0x8C));
}

void NotePage(QPainter &p)
{
    Box(p, QRectF(2.5, 1.5, 11, 13), 0.8, QColor(0xFF, 0xE9, 0x7A), QColor(0xB8, 0x9B, 0x2A));
    TextLines(p, QColor(0xB8, 0x9B, 0x2A), 4.5, 11.5, {5, 8, 11});
}

void Tick(QPainter &p, qreal width = 2.2)
{
    QPainterPath tick = Polyline({{3, 8.5}, {6.5, 12}, {13.5, 3.5}});
    p.setPen(Line(QColor(0x2E, 0x9E, 0x3E), width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void CheckBox(QPainter &p)
{
    Box(p, QRectF(2.5, 3.5, 10, 10), 1.5, Qt::white, QColor(0x55, 0x55, 0x55));
}

void Cross(QPainter &p, const QRectF &r, const QColor &color, qreal width)
{
    Strokes(p, color, width, {QLineF(r.topLeft(), r.bottomRight()), QLineF(r.topRight(), r.bottomLeft())});
}

void Bullets(QPainter &p)
{
    for (qreal y : {3.5, 8.0, 12.5}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3A, 0x6E, 0xA5));
        p.drawEllipse(QPointF(3, y), 1.6, 1.6);
        Strokes(p, QColor(0x55, 0x55, 0x55), 1.6, {QLineF(6.5, y, 14.5, y)});
    }
}

void Shapes(QPainter &p)
{
    Box(p, QRectF(8.5, 7.5, 6, 6), 0.5, QColor(0x4F, 0x8F, 0xD0), QColor(0x24, 0x50, 0x8A));
    QPainterPath circle;
    circle.addEllipse(QPointF(5.5, 5.5), 4, 4);
    Shape(p, circle, QColor(0xE0, 0x4A, 0x3A), QColor(0x8A, 0x22, 0x18));
    QPainterPath triangle = Polygon({{1.5, 14.5}, {5, 8.5}, {8.5, 14.5}});
    Shape(p, triangle, QColor(0x5C, 0xB8, 0x5C), QColor(0x2A, 0x6E, 0x2A));
}

QPainterPath BubblePath()
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 2.5, 13, 9), 3, 3);
    QPainterPath tail = Polygon({{4, 10}, {3.5, 14.5}, {8.5, 10}});
    return bubble.united(tail);
}

void Bubble(QPainter &p, const QColor &fill)
{
    Shape(p, BubblePath(), fill, fill.darker(170));
}

void Speech(QPainter &p)
{
    Shape(p, BubblePath(), Qt::white, QColor(0x4A, 0x6A, 0x8A));
    Strokes(p, QColor(0x4F, 0x8F, 0xD0), 1.2, {QLineF(4.5, 5.5, 11.5, 5.5), QLineF(4.5, 8.5, 9.5, 8.5)});
}

void Person(QPainter &p)
{
    QPainterPath body;
    body.moveTo(2.5, 15);
    body.cubicTo(2.5, 9, 13.5, 9, 13.5, 15);
    body.closeSubpath();
    Shape(p, body, QColor(0x3F, 0x7C, 0xC4), QColor(0x24, 0x50, 0x8A));
    QPainterPath head;
    head.addEllipse(QPointF(8, 5), 3.2, 3.2);
    Shape(p, head, QColor(0xF2, 0xC8, 0x9A), QColor(0x9A, 0x6A, 0x3A));
}

// A pencil lying from the lower left to the upper right, tip at the lower left.
void Pencil(QPainter &p, const QPointF &tip, qreal length)
{
    p.save();
    p.translate(tip);
    p.rotate(-45);
    QPainterPath point = Polygon({{0, 0}, {3, -1.5}, {3, 1.5}});
    Shape(p, point, QColor(0xF2, 0xD4, 0xA8), QColor(0x5A, 0x40, 0x20), 0.8);
    Box(p, QRectF(3, -1.5, length - 5, 3), 0, QColor(0xF4, 0xB8, 0x2A), QColor(0x5A, 0x40, 0x20));
    Box(p, QRectF(length - 2, -1.5, 2, 3), 0.6, QColor(0xE8, 0x80, 0x90), QColor(0x5A, 0x40, 0x20));
    p.restore();
}

void PersonEditing(QPainter &p)
{
    p.save();
    p.translate(-1.5, 0);
    p.scale(0.9, 0.9);
    Person(p);
    p.restore();
    Pencil(p, QPointF(8.5, 15.5), 10);
}

void Magnifier(QPainter &p)
{
    Strokes(p, QColor(0x6B, 0x4A, 0x2A), 2.8, {QLineF(10.2, 10.2, 14.3, 14.3)});
    QPainterPath lens;
    lens.addEllipse(QPointF(6.5, 6.5), 4.8, 4.8);
    Shape(p, lens, QColor(0xD8, 0xEC, 0xFA), QColor(0x3A, 0x3A, 0x3A), 1.6);
}

void Clipboard(QPainter &p)
{
    Box(p, QRectF(2.5, 2, 11, 13.5), 1, QColor(0xB0, 0x7A, 0x3E), QColor(0x6E, 0x4A, 0x20));
    Box(p, QRectF(4, 4, 8, 10), 0, Qt::white, QColor(0x8A, 0x6A, 0x40));
    Box(p, QRectF(5.5, 1, 5, 2.5), 0.8, QColor(0xA8, 0xA8, 0xA8), QColor(0x55, 0x55, 0x55));
    TextLines(p, QColor(0x3F, 0x7C, 0xC4), 5.5, 10.5, {7, 9.5, 12});
}

void Book(QPainter &p)
{
    Box(p, QRectF(3.5, 1.5, 10, 13), 0.8, QColor(0x9B, 0x2D, 0x30), QColor(0x5E, 0x15, 0x18));
    Box(p, QRectF(2.5, 1.5, 2.5, 13), 0.8, QColor(0x6E, 0x1C, 0x1F), QColor(0x5E, 0x15, 0x18));
    Box(p, QRectF(7, 4, 4.5, 2.5), 0.3, QColor(0xF2, 0xE6, 0xC8), QColor(0xF2, 0xE6, 0xC8));
    Strokes(p, QColor(0xE8, 0xC0, 0x40), 1.2, {QLineF(11, 14.5, 11, 16)});
}

void Bulb(QPainter &p)
{
    QRadialGradient glow(QPointF(6.8, 5), 5.5);
    glow.setColorAt(0, QColor(0xFF, 0xFB, 0xC8));
    glow.setColorAt(1, QColor(0xF4, 0xC2, 0x0D));
    QPainterPath glass;
    glass.addEllipse(QPointF(8, 6.3), 4.8, 4.8);
    p.setPen(Line(QColor(0xA8, 0x84, 0x00)));
    p.setBrush(glow);
    p.drawPath(glass);
    Box(p, QRectF(5.8, 10.5, 4.4, 4), 0.8, QColor(0x9A, 0x9A, 0x9A), QColor(0x55, 0x55, 0x55));
    Strokes(p, QColor(0x55, 0x55, 0x55), 0.8, {QLineF(6, 12.5, 10, 12.5)});
}

void Page(QPainter &p, bool lines = true)
{
    QPainterPath page = Polygon({{2.5, 1.5}, {9.5, 1.5}, {13.5, 5.5}, {13.5, 14.5}, {2.5, 14.5}});
    Shape(p, page, Qt::white, QColor(0x66, 0x66, 0x66));
    QPainterPath fold = Polygon({{9.5, 1.5}, {9.5, 5.5}, {13.5, 5.5}});
    Shape(p, fold, QColor(0xD8, 0xD8, 0xD8), QColor(0x66, 0x66, 0x66));
    if (lines)
        TextLines(p, QColor(0x9A, 0x9A, 0x9A), 4.5, 11.5, {8, 10.5, 13});
}

QPainterPath StarPath()
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? 7.3 : 3.1;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        points << QPointF(8 + r * qCos(a), 8.6 + r * qSin(a));
    }
    QPainterPath star;
    star.addPolygon(points);
    star.closeSubpath();
    return star;
}

void Star(QPainter &p, const QColor &fill)
{
    Shape(p, StarPath(), fill, fill.darker(160), 0.9);
}

void Cog(QPainter &p, const QColor &fill)
{
    // Eight trapezoid teeth around a ring with a hole.
    QPolygonF outline;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const qreal centre = 45.0 * tooth;
        for (auto [offset, radius] : {std::pair{-15.0, 5.0}, {-8.0, 7.3}, {8.0, 7.3}, {15.0, 5.0}}) {
            const qreal a = qDegreesToRadians(centre + offset);
            outline << QPointF(8 + radius * qCos(a), 8 + radius * qSin(a));
        }
    }
    QPainterPath gear;
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(QPointF(8, 8), 2.3, 2.3);
    Shape(p, gear, fill, fill.darker(180), 0.9);
}

void Heart(QPainter &p)
{
    QPainterPath heart;
    heart.moveTo(8, 14.5);
    heart.cubicTo(-1.5, 8, 3, -0.5, 8, 4.3);
    heart.cubicTo(13, -0.5, 17.5, 8, 8, 14.5);
    heart.closeSubpath();
    Shape(p, heart, QColor(0xE0, 0x30, 0x4A), QColor(0x8A, 0x10, 0x22), 0.9);
}

void Badge(QPainter &p, const QColor &fill)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(11.5, 11.5), 4, 4);
    Shape(p, disc, fill, Qt::white, 1);
}

void PlusBadge(QPainter &p)
{
    Badge(p, QColor(0x2E, 0x9E, 0x3E));
    Strokes(p, Qt::white, 1.6, {QLineF(9.3, 11.5, 13.7, 11.5), QLineF(11.5, 9.3, 11.5, 13.7)});
}

void MinusBadge(QPainter &p)
{
    Badge(p, QColor(0xD0, 0x30, 0x30));
    Strokes(p, Qt::white, 1.6, {QLineF(9.3, 11.5, 13.7, 11.5)});
}

void CrossBadge(QPainter &p)
{
    Badge(p, QColor(0xD0, 0x30, 0x30));
    Cross(p, QRectF(9.9, 9.9, 3.2, 3.2), Qt::white, 1.4);
}

void Floppy(QPainter &p)
{
    Box(p, QRectF(1.5, 1.5, 13, 13), 1.2, QColor(0x3B, 0x6D, 0xB3), QColor(0x21, 0x3F, 0x6E));
    Box(p, QRectF(4.5, 1.5, 7, 4.5), 0.3, QColor(0xDD, 0xE4, 0xEE), QColor(0x21, 0x3F, 0x6E));
    Box(p, QRectF(9, 2.5, 1.5, 2.5), 0, QColor(0x21, 0x3F, 0x6E), QColor(0x21, 0x3F, 0x6E));
    Box(p, QRectF(3.5, 8.5, 9, 6), 0.3, Qt::white, QColor(0x21, 0x3F, 0x6E));
}

void Arrow(QPainter &p, const QColor &color)
{
    QPainterPath arrow = Polygon({{6, 9.5}, {10, 9.5}, {10, 7}, {15, 11.5}, {10, 16}, {10, 13.5}, {6, 13.5}});
    Shape(p, arrow, color, color.darker(170), 0.9);
}

void Window(QPainter &p)
{
    Box(p, QRectF(1.5, 2.5, 13, 11), 1, Qt::white, QColor(0x55, 0x55, 0x55));
    Box(p, QRectF(1.5, 2.5, 13, 3), 1, QColor(0x3B, 0x6D, 0xB3), QColor(0x55, 0x55, 0x55));
}

void Rows(QPainter &p, std::initializer_list<bool> filled)
{
    QPen dashed(QColor(0x55, 0x55, 0x55), 0.8, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    qreal y = 3;
    for (bool on : filled) {
        Box(p, QRectF(3, y, 10, 2.6), 0.4, on ? QColor(0x3F, 0x7C, 0xC4) : Qt::white, QColor(0x3F, 0x7C, 0xC4));
        y += 3.8;
    }
}

void Swatches(QPainter &p, std::initializer_list<QColor> colors)
{
    int i = 0;
    for (const QColor &c : colors) {
        Box(p, QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6), 0.8, c, c.darker(170));
        ++i;
    }
}

void Bin(QPainter &p)
{
    // Saturated, so that an enabled bin never reads as a greyed-out one.
    const QColor outline(0x23, 0x45, 0x6B);
    QPainterPath body = Polygon({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}});
    Shape(p, body, QColor(0x6F, 0xA3, 0xDB), outline);
    Strokes(p, outline, 0.9, {QLineF(6.5, 6.5, 6.8, 12.5), QLineF(9.5, 6.5, 9.2, 12.5)});
    Box(p, QRectF(2, 2.5, 12, 2), 0.6, QColor(0x3F, 0x78, 0xB8), outline);
    Box(p, QRectF(6, 1, 4, 1.5), 0.5, QColor(0x3F, 0x78, 0xB8), outline);
}

// A curved arrow turning back to the left: undo, restore.
void UndoArrow(QPainter &p)
{
    const QColor blue(0x2F, 0x6F, 0xC0);
    QPainterPath bend;
    bend.moveTo(12.5, 14);
    bend.cubicTo(16, 8.5, 12, 5.5, 6, 5.5);
    p.setPen(Line(blue, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    Shape(p, Polygon({{1.5, 5.5}, {6.5, 1.5}, {6.5, 9.5}}), blue, blue.darker(150), 0.8);
}

void Eye(QPainter &p)
{
    QPainterPath lid;
    lid.moveTo(1, 8);
    lid.quadTo(8, 0.5, 15, 8);
    lid.quadTo(8, 15.5, 1, 8);
    Shape(p, lid, Qt::white, QColor(0x33, 0x33, 0x33));
    QPainterPath iris;
    iris.addEllipse(QPointF(8, 8), 3, 3);
    Shape(p, iris, QColor(0x3F, 0x7C, 0xC4), QColor(0x24, 0x50, 0x8A));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawEllipse(QPointF(8, 8), 1.3, 1.3);
}

void Funnel(QPainter &p)
{
    QPainterPath funnel = Polygon({{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 14}, {6.5, 12.5}, {6.5, 8.5}});
    Shape(p, funnel, QColor(0x4F, 0x8F, 0xD0), QColor(0x24, 0x50, 0x8A));
}

void SearchBox(QPainter &p)
{
    Box(p, QRectF(0.5, 3.5, 14, 6), 1, Qt::white, QColor(0x55, 0x55, 0x55));
    Strokes(p, QColor(0x33, 0x33, 0x33), 1, {QLineF(3, 5, 3, 8)});
    Corner(p, Magnifier, 0.55);
}

void Info(QPainter &p)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(8, 8), 6.8, 6.8);
    Shape(p, disc, QColor(0x2F, 0x6F, 0xD0), QColor(0x1D, 0x4E, 0x9A));
    Strokes(p, Qt::white, 2, {QLineF(8, 7.3, 8, 11.8)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.2, 1.2);
}

void Refresh(QPainter &p)
{
    const QColor green(0x2E, 0x9E, 0x3E);
    p.setPen(Line(green, 2));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(2.5, 2.5, 11, 11);
    p.drawArc(ring, 100 * 16, 150 * 16);
    p.drawArc(ring, 280 * 16, 150 * 16);
    // Arrow heads at the end of each arc.
    for (int turn : {0, 180}) {
        p.save();
        p.translate(8, 8);
        p.rotate(turn);
        QPainterPath head = Polygon({{-3.2, -7.2}, {0.5, -5.5}, {-3.2, -2.8}});
        p.setPen(Line(green, 0.6));
        p.setBrush(green);
        p.drawPath(head);
        p.restore();
    }
}

void Sparkle(QPainter &p)
{
    QPainterPath s = Polygon(
        {{12.5, 0.5}, {13.5, 2.5}, {15.5, 3.5}, {13.5, 4.5}, {12.5, 6.5}, {11.5, 4.5}, {9.5, 3.5}, {11.5, 2.5}});
    Shape(p, s, QColor(0xFF, 0xD2, 0x3A), QColor(0xB0, 0x80, 0x00), 0.7);
}

void Warning(QPainter &p)
{
    QPainterPath sign = Polygon({{8, 1.2}, {15.2, 14.3}, {0.8, 14.3}});
    QLinearGradient fill(0, 1, 0, 15);
    fill.setColorAt(0, QColor(0xFF, 0xE0, 0x60));
    fill.setColorAt(1, QColor(0xF2, 0xB7, 0x05));
    p.setPen(Line(QColor(0x8A, 0x65, 0x00), 0.8));
    p.setBrush(fill);
    p.drawPath(sign);
    QPainterPath mark;
    mark.addRoundedRect(QRectF(7.25, 5, 1.5, 5.6), 0.7, 0.7);
    mark.addEllipse(QPointF(8, 12.3), 0.95, 0.95);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawPath(mark);
}

void Notebook(QPainter &p)
{
    QLinearGradient cover(0, 0, 16, 16);
    cover.setColorAt(0, QColor(0x3A, 0x7B, 0xDB));
    cover.setColorAt(1, QColor(0x1D, 0x4E, 0x9A));
    QPainterPath book;
    book.addRoundedRect(QRectF(3, 0.8, 12, 14.4), 1.6, 1.6);
    p.setPen(Line(QColor(0x12, 0x33, 0x66), 0.8));
    p.setBrush(cover);
    p.drawPath(book);
    p.setPen(Line(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9.3, 8), 3.3, 3.6);
    for (qreal y : {3.0, 6.0, 10.0, 13.0})
        Box(p, QRectF(1.2, y - 0.7, 3.6, 1.4), 0.7, QColor(0xE0, 0xE0, 0xE0), QColor(0x60, 0x60, 0x60));
}

// --- tables -------------------------------------------------------------

TDrawing PictureDrawing(int picture)
{
    switch (picture) {
    case 0: return Folder;
    case 1: return Bars;
    case 2: return Tag;
    case 3: return Stack;
    case 4: return NotePage;
    case 5: return [](QPainter &p) { CheckBox(p); Tick(p); };
    case 6: return Bullets;
    case 7: return Shapes;
    case 8: return Speech;
    case 9: return Person;
    case 10: return PersonEditing;
    case 11: return Magnifier;
    case 12: return Clipboard;
    case 13: return Book;
    case 14: return Bulb;
    case 15: return [](QPainter &p) { Tick(p, 3); };
    case 16:
        return [](QPainter &p) {
            CheckBox(p);
            Cross(p, QRectF(5, 6, 5, 5), QColor(0xD0, 0x30, 0x30), 1.8);
        };
    case 50: return [](QPainter &p) { Page(p); };
    default: return {};
    }
}

QColor FlagColor(int index)
{
    // Blue, green, orange, red, yellow: the order of the callouts.
    static const QColor colors[] = {QColor(0x3D, 0x7F, 0xE0), QColor(0x3D, 0xAA, 0x4A), QColor(0xF0, 0x8A, 0x24),
                                    QColor(0xD8, 0x30, 0x30), QColor(0xF4, 0xCF, 0x1C)};
    return colors[index];
}

TDrawing NumberDrawing(int digit)
{
    static const QColor fills[10] = {QColor(0x70, 0x70, 0x70), QColor(0xD8, 0x30, 0x30), QColor(0xF0, 0x8A, 0x24),
                                     QColor(0xF4, 0xCF, 0x1C), QColor(0x3D, 0xAA, 0x4A), QColor(0x1F, 0x9E, 0x9A),
                                     QColor(0x3D, 0x7F, 0xE0), QColor(0x6A, 0x4F, 0xC8), QColor(0xC0, 0x4F, 0xA8),
                                     QColor(0x8A, 0x5A, 0x3A)};
    return [digit](QPainter &p) {
        const QColor fill = fills[digit];
        Box(p, QRectF(1, 1, 14, 14), 3, fill, fill.darker(150));
        QFont font;
        font.setBold(true);
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(fill.lightness() > 150 ? Qt::black : Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QString::number(digit));
    };
}

TDrawing FlagDrawing(int flag)
{
    if (flag >= 0 && flag <= 9)
        return NumberDrawing(flag);
    if (flag >= 11 && flag <= 15)
        return [flag](QPainter &p) { Bubble(p, FlagColor(flag - 11)); };
    switch (flag) {
    case 10: return [](QPainter &p) { Star(p, FlagColor(0)); };
    case 16: return [](QPainter &p) { Cog(p, QColor(0x8A, 0x8F, 0x98)); };
    case 17: return [](QPainter &p) { Star(p, FlagColor(1)); };
    case 18: return Heart;
    case 19: return [](QPainter &p) { Star(p, FlagColor(2)); };
    case 20: return [](QPainter &p) { Star(p, FlagColor(3)); };
    case 21: return [](QPainter &p) { Star(p, FlagColor(4)); };
    default: return {};
    }
}

// The flag commands show their flag: actFlag0 ... actFlag9, then these for
// flags 10, 11, ... 21.
const QHash<QString, int> &FlagCommands()
{
    static const QHash<QString, int> flags = [] {
        static const char *const named[] = {
            "actFlagStarBlue", "actFlagCalloutBlue", "actFlagCallOutGreen", "actFlagCalloutOrange",
            "actFlagCallOutRed", "actFlagCalloutYellow", "actFlagCog", "actFlagStarGreen",
            "actFlagHeart", "actFlagStarOrange", "actFlagStarRed", "actFlagStarYellow",
        };
        QHash<QString, int> h;
        for (int i = 0; i <= 9; ++i)
            h.insert(QStringLiteral("actFlag%1").arg(i), i);
        for (int i = 0; i < int(std::size(named)); ++i)
            h.insert(QString::fromLatin1(named[i]), 10 + i);
        return h;
    }();
    return flags;
}

TDrawing With(const TDrawing &base, const TDrawing &overlay)
{
    return [base, overlay](QPainter &p) {
        base(p);
        overlay(p);
    };
}

// --- the markup commands of the note and idea editors ---------------------

const QColor Ink(0x22, 0x33, 0x55);

// Letters centred on the picture, as a formatting command shows its effect.
TDrawing Letters(const QString &text, qreal pixels, bool bold, bool italic = false, bool underline = false,
                 const QString &family = QStringLiteral("Sans Serif"))
{
    return [=](QPainter &p) {
        QFont font(family);
        font.setPixelSize(int(pixels));
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        font.setStyleHint(family.contains(QLatin1String("Mono")) ? QFont::Monospace : QFont::SansSerif);
        p.setFont(font);
        p.setPen(Ink);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
    };
}

// Four lines of text set left, centred or right.
TDrawing Aligned(Qt::Alignment align)
{
    return [align](QPainter &p) {
        p.setPen(Line(Ink, 1.5));
        const qreal widths[] = {12, 8, 12, 6};
        for (int i = 0; i < 4; ++i) {
            const qreal w = widths[i];
            const qreal left = align == Qt::AlignLeft ? 2 : align == Qt::AlignRight ? 14 - w : 8 - w / 2;
            const qreal y = 3.5 + i * 3;
            p.drawLine(QLineF(left, y, left + w, y));
        }
    };
}

void Scissors(QPainter &p)
{
    Strokes(p, QColor(0x70, 0x70, 0x78), 1.4, {QLineF(4, 1.5, 10.5, 10), QLineF(12, 1.5, 5.5, 10)});
    QPainterPath rings;
    rings.addEllipse(QPointF(4.5, 12.2), 2.4, 2.4);
    rings.addEllipse(QPointF(11.5, 12.2), 2.4, 2.4);
    p.setPen(Line(QColor(0xC0, 0x30, 0x30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rings);
}

void TwoPages(QPainter &p)
{
    Box(p, QRectF(1.5, 1.5, 8.5, 10), 0.5, Qt::white, QColor(0x66, 0x66, 0x66));
    TextLines(p, QColor(0x9A, 0x9A, 0x9A), 3, 8.5, {4.5, 7});
    Box(p, QRectF(6, 5, 8.5, 10), 0.5, Qt::white, QColor(0x66, 0x66, 0x66));
    TextLines(p, QColor(0x3F, 0x7C, 0xC4), 7.5, 13, {8, 10.5, 13});
}

void Rule(QPainter &p)
{
    TextLines(p, QColor(0x9A, 0x9A, 0x9A), 2, 14, {3, 5.5});
    Strokes(p, Ink, 2, {QLineF(1.5, 8.5, 14.5, 8.5)});
    TextLines(p, QColor(0x9A, 0x9A, 0x9A), 2, 14, {11.5, 14});
}

void Chain(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(Line(QColor(0x3D, 0x7F, 0xE0), 1.7));
    p.drawRoundedRect(QRectF(-7.5, -2.6, 8.5, 5.2), 2.6, 2.6);
    p.setPen(Line(QColor(0x2E, 0x9E, 0x3E), 1.7));
    p.drawRoundedRect(QRectF(-1, -2.6, 8.5, 5.2), 2.6, 2.6);
    p.restore();
}

const QHash<QString, TDrawing> &CommandDrawings()
{
    static const QHash<QString, TDrawing> table = [] {
        const auto picture = PictureDrawing;
        const TDrawing blank = [](QPainter &p) { Page(p, false); };
        const TDrawing newPage = With(blank, Sparkle);
        const TDrawing cog = [](QPainter &p) { Cog(p, QColor(0x8A, 0x8F, 0x98)); };
        const TDrawing star = [](QPainter &p) { Star(p, FlagColor(4)); };
        const TDrawing pencil = [](QPainter &p) { Pencil(p, QPointF(1.5, 14.5), 18); };
        return QHash<QString, TDrawing>{
            {QStringLiteral("actFileNew"), newPage},
            {QStringLiteral("actFileEditorNew"), newPage},
            {QStringLiteral("actFileOpen"), OpenFolder},
            {QStringLiteral("actFileSave"), Floppy},
            {QStringLiteral("actFileSaveAs"), With(Floppy, [](QPainter &p) { Pencil(p, QPointF(7, 15), 11); })},
            {QStringLiteral("actFileExport"), With(blank, [](QPainter &p) { Arrow(p, QColor(0x2E, 0x9E, 0x3E)); })},
            {QStringLiteral("actFileProperties"), With(blank, [cog](QPainter &p) { Corner(p, cog); })},
            {QStringLiteral("actFileRestoreBackup"), With(Floppy, [](QPainter &p) { Corner(p, UndoArrow); })},
            {QStringLiteral("actFileMergeCopy"),
             With(TwoPages, [](QPainter &p) { Corner(p, [](QPainter &q) { Arrow(q, QColor(0x2E, 0x9E, 0x3E)); }); })},
            {QStringLiteral("actApplicationClose"), With(Window, CrossBadge)},
            {QStringLiteral("actApplicationSettings"), cog},
            {QStringLiteral("actContentAddNote"), picture(4)},
            {QStringLiteral("actContentAddTask"), picture(5)},
            {QStringLiteral("actContentAddList"), picture(6)},
            {QStringLiteral("actContentAddProject"), picture(12)},
            {QStringLiteral("actContentAddJournalEntry"), picture(13)},
            {QStringLiteral("actContentAddIdea"), picture(14)},
            {QStringLiteral("actContentEdit"), pencil},
            {QStringLiteral("actContentDelete"),
             [](QPainter &p) { Cross(p, QRectF(3, 3, 10, 10), QColor(0xD0, 0x30, 0x30), 3); }},
            {QStringLiteral("actContentDeleteChecked"), With(picture(5), CrossBadge)},
            {QStringLiteral("actContentCompleteSelected"),
             With(Bullets, [](QPainter &p) { Corner(p, PictureDrawing(15), 0.7); })},
            {QStringLiteral("actContentSelectAll"), [](QPainter &p) { Rows(p, {true, true, true}); }},
            {QStringLiteral("actContentSelectNone"), [](QPainter &p) { Rows(p, {false, false, false}); }},
            {QStringLiteral("actContentSelectInvert"), [](QPainter &p) { Rows(p, {true, false, true}); }},
            {QStringLiteral("actContentSetStyle"),
             [](QPainter &p) {
                 Swatches(p, {QColor(0xD8, 0x30, 0x30), QColor(0x3D, 0xAA, 0x4A), QColor(0x3D, 0x7F, 0xE0),
                              QColor(0xF4, 0xCF, 0x1C)});
             }},
            {QStringLiteral("actContentClearStyle"),
             With([](QPainter &p) { Swatches(p, {Qt::white, Qt::lightGray, Qt::lightGray, Qt::white}); }, CrossBadge)},
            {QStringLiteral("actContentViewTrash"), Bin},
            {QStringLiteral("actContentViewNote"), Eye},
            {QStringLiteral("actTagsManager"), TwoTags},
            {QStringLiteral("actTagsAddTo"), With(Tag, PlusBadge)},
            {QStringLiteral("actFavAdd"), With(star, PlusBadge)},
            {QStringLiteral("actFavDelete"), With(star, MinusBadge)},
            {QStringLiteral("actSettingsViewFilter"), Funnel},
            {QStringLiteral("actSettingsViewQuick"), SearchBox},
            {QStringLiteral("actSettingsViewContents"), picture(3)},
            {QStringLiteral("actSettingsViewResults"), picture(11)},
            {QStringLiteral("actHelpAbout"), Info},
            {QStringLiteral("actAppCheckForUpdates"), Refresh},
            {QStringLiteral("actToolsTimesheet"), Bars},
            {QStringLiteral("TfrmDLGTrash.btnUndo"), UndoArrow},
            {QStringLiteral("TfrmDLGTrash.btnDelete"), With(Bin, CrossBadge)},
            {QStringLiteral("TfrmDLGTrash.btnEmpty"), With(Bin, Sparkle)},
            {QStringLiteral("TfrmDLGTrash.btnClose"), With(Window, CrossBadge)},
            {QStringLiteral("actEditCut"), Scissors},
            {QStringLiteral("actEditCopy"), TwoPages},
            {QStringLiteral("actEditPaste"), Clipboard},
            {QStringLiteral("actFormatBold"), Letters(QStringLiteral("B"), 13, true)},
            {QStringLiteral("actFormatItalic"), Letters(QStringLiteral("I"), 13, false, true, false, QStringLiteral("Serif"))},
            {QStringLiteral("actFormatUnderline"), Letters(QStringLiteral("U"), 12, false, false, true)},
            {QStringLiteral("actAlignLeft"), Aligned(Qt::AlignLeft)},
            {QStringLiteral("actAlignCenter"), Aligned(Qt::AlignHCenter)},
            {QStringLiteral("actAlignRight"), Aligned(Qt::AlignRight)},
            {QStringLiteral("actHeading01"), Letters(QStringLiteral("H1"), 9.5, true)},
            {QStringLiteral("actHeading02"), Letters(QStringLiteral("H2"), 9.5, true)},
            {QStringLiteral("actHeading03"), Letters(QStringLiteral("H3"), 9.5, true)},
            {QStringLiteral("actHeading04"), Letters(QStringLiteral("H4"), 9.5, true)},
            {QStringLiteral("actHeadingTitle"), Letters(QStringLiteral("T"), 15, true, false, false, QStringLiteral("Serif"))},
            {QStringLiteral("actFormatMonospace"), Letters(QStringLiteral("{}"), 12, true, false, false, QStringLiteral("Monospace"))},
            {QStringLiteral("actOtherBreak"), Rule},
            {QStringLiteral("actOtherLink"), Chain},
        };
    }();
    return table;
}

} // namespace

QIcon PictureIcon(int picture)
{
    static QHash<int, QIcon> cache;
    auto it = cache.constFind(picture);
    if (it == cache.constEnd()) {
        const TDrawing draw = PictureDrawing(picture);
        it = cache.insert(picture, draw ? MakeIcon(draw) : QIcon());
    }
    return *it;
}

QPixmap FlagPixmap(int flag, int size)
{
    if (size <= 0)
        return QPixmap();
    static QHash<quint64, QPixmap> cache;
    const quint64 key = (quint64(quint32(flag)) << 32) | quint32(size);
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        const TDrawing draw = FlagDrawing(flag);
        it = cache.insert(key, draw ? QPixmap::fromImage(Render(draw, size)) : QPixmap());
    }
    return *it;
}

QIcon CommandIcon(const QString &actionName)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(actionName);
    if (it == cache.constEnd()) {
        QIcon icon;
        if (const auto flag = FlagCommands().constFind(actionName); flag != FlagCommands().constEnd())
            icon = MakeIcon(FlagDrawing(*flag));
        else if (const auto draw = CommandDrawings().constFind(actionName); draw != CommandDrawings().constEnd())
            icon = MakeIcon(*draw);
        it = cache.insert(actionName, icon);
    }
    return *it;
}

QIcon ApplicationIcon()
{
    static const QIcon icon = MakeIcon(Notebook, {16, 22, 32, 48, 64});
    return icon;
}

QPixmap WarningPixmap(int size)
{
    return QPixmap::fromImage(Render(Warning, size));
}

QPixmap InformationPixmap(int size)
{
    return QPixmap::fromImage(Render(Info, size));
}

QToolButton *ListToolButton(QWidget *parent, const QString &name, const QString &text, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}
