// The markup block of the note and idea editors: the toolbar `tbNotes`, the
// memo `memContent`, and the page control `pcEditor` whose second page is
// the preview `htmPreview`.
#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class TPageViewer;

class TMarkupEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TMarkupEditor(QWidget *parent = nullptr);

    // The document Create Link reads and the preview's pictures come from;
    // without one Create Link does nothing.
    void SetDocumentPath(const QString &path) { FDocumentPath = path; }
    // The title the preview shows (the owner's title field).
    void SetTitleSource(std::function<QString()> title) { FTitle = std::move(title); }

    void SetLines(const QStringList &lines);
    // The memo's logical lines (what soft wrapping shows is not split).
    QStringList Lines() const;

    QPlainTextEdit *Memo() const { return memContent; }
    QAction *Command(const QString &name) const;
    // The memo's context menu (`popEdit`).
    QMenu *ContextMenu() const { return popEdit; }

    // Wraps the selection in before/after (Break: replaces it with before).
    void WrapSelection(const QString &before, const QString &after, bool replace = false);
    void actOtherLinkExecute();
    void ShowPreview();

private:
    void htmPreviewHotClick(const QUrl &link);
    // The title of the item a link names, null when the document lists none.
    QString TargetTitle(const QString &target) const;

    QToolBar *tbNotes;
    QTabWidget *pcEditor;
    QPlainTextEdit *memContent;
    TPageViewer *htmPreview;
    QMenu *popEdit;
    QString FDocumentPath;
    std::function<QString()> FTitle;
};
