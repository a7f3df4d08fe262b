#include "uPageViewer.h"

#include "uMarkup.h"

#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>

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
    setHtml(page);
}

QVariant TPageViewer::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return QVariant(); // no style sheets, pages or anything from outside
    // The source as written in the page: a relative path, decoded.
    const QString source = name.isRelative() && name.scheme().isEmpty() ? name.path() : name.toString();
    const QString file = PictureFile(FBaseFolder, source);
    if (file.isEmpty())
        return QVariant();
    QImage image;
    if (!image.load(file))
        return QVariant(); // a file that is no picture shows nothing
    return image;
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
