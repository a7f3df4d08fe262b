#include "common/uPageViewer.h"

#include "markup/uMarkup.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

QImage BrokenPicture()
{
    static const QImage picture = [] {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(QColor(0x99, 0x99, 0x99));
        p.setBrush(QColor(0xF4, 0xF4, 0xF4));
        p.drawRect(1, 1, 13, 13);
        p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 2));
        p.drawLine(5, 5, 11, 11);
        p.drawLine(11, 5, 5, 11);
        return image;
    }();
    return picture;
}

} // namespace

TPageViewer::TPageViewer(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    QFont font = this->font();
    font.setPointSize(12);
    document()->setDefaultFont(font);
}

void TPageViewer::ShowPage(const QString &html)
{
    // Qt's reader puts text that follows a closing heading or paragraph
    // after a line break into that heading's line ("<H1>T</h1>\r\ntext"
    // shows "T text" as one heading); a browser starts a new line. The
    // blanks there mean nothing in a page, so they go.
    static const QRegularExpression afterBlock(
        QStringLiteral("(</(?:h[1-6]|p|center|div|pre|ul|ol|table|blockquote)>)\\s+"),
        QRegularExpression::CaseInsensitiveOption);
    QString page = html;
    page.replace(afterBlock, QStringLiteral("\\1"));
    FPictures.clear();
    FPictureBytes = 0;
    setHtml(page);
}

QVariant TPageViewer::loadResource(int type, const QUrl &name)
{
    // Every resource is answered here, refused ones with an empty value:
    // a null answer would let the document open the name itself, relative
    // to the process's folder, outside paths, devices and pipes included.
    if (type != QTextDocument::ImageResource)
        return QByteArray(); // no style sheets, pages or anything from outside
    // The source as written in the page: a relative path, decoded.
    const QString source = name.isRelative() && name.scheme().isEmpty() ? name.path() : name.toString();
    const QString file = PictureFile(FBaseFolder, source);
    if (file.isEmpty())
        return BrokenPicture();
    const QFileInfo info(file);
    const QString key = file + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
                        + QString::number(info.lastModified().toMSecsSinceEpoch());
    if (const auto it = FPictures.constFind(key); it != FPictures.constEnd())
        return it->isNull() ? BrokenPicture() : *it;
    const QByteArray bytes = ReadPictureFile(FBaseFolder, source);
    QImage image;
    if (!bytes.isEmpty())
        image.loadFromData(bytes);
    if (!image.isNull() && FPictureBytes + image.sizeInBytes() > PictureBudget)
        image = QImage(); // the page's pictures already take what a page may
    FPictureBytes += image.isNull() ? 0 : image.sizeInBytes();
    FPictures.insert(key, image);
    // Never an empty picture: the page's image handler would then load the
    // name itself. A refused source, or a file that is no picture, shows
    // as a broken one.
    return image.isNull() ? BrokenPicture() : image;
}

bool TPageViewer::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
                || key->key() == Qt::Key_Down)) {
            event->accept();
            return true;
        }
    }
    return QTextBrowser::event(event);
}
