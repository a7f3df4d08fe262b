// The viewer of the preview and the note browser: shows a page built from
// an item, follows no link by itself (the owner decides, see
// ClassifyLinkClick), and loads only pictures, from files inside its base
// folder (PictureFile), never from the network.
#pragma once

#include <QHash>
#include <QImage>
#include <QTextBrowser>

class TPageViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TPageViewer(QWidget *parent = nullptr);

    // The folder picture sources are relative to; empty: no pictures.
    void SetBaseFolder(const QString &folder) { FBaseFolder = folder; }
    const QString &BaseFolder() const { return FBaseFolder; }
    // Shows the page; the viewer's previous page is replaced.
    void ShowPage(const QString &html);

    // A page's pictures are decoded once per file, however the page spells
    // its name ("a.jpg", "./a.jpg", "x/../a.jpg"), and together take at most
    // this many bytes decoded; pictures beyond it show as broken.
    static constexpr qint64 PictureBudget = 512LL * 1024 * 1024;

    QVariant loadResource(int type, const QUrl &name) override;

    // The href of a clicked link as the page wrote it: the viewer hands it
    // over as an address, braces and other characters percent-encoded.
    static QString HrefOf(const QUrl &link) { return QUrl::fromPercentEncoding(link.toEncoded()); }

protected:
    // Arrow keys scroll the page while the viewer has the focus, even where
    // the window binds them to Back and Next.
    bool event(QEvent *event) override;

private:
    QString FBaseFolder;
    // The page's pictures by the file they resolve to (with its size and
    // time), and the bytes they take decoded.
    QHash<QString, QImage> FPictures;
    qint64 FPictureBytes = 0;
};
