/*
 * Tracks an editor window's document path, file stamp and title, and finds the open editor windows
 * by the tag property that the constructor sets.
 */
#include "uEditor.h"

#include <QApplication>

TfrmEditor::TfrmEditor(QWidget *parent) : QMainWindow(parent)
{
    // Closing the window deletes it, so it must be created with new, and a pointer from
    // OpenEditors must not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("tag", EditorTag);
    setWindowTitle(tr("Orlimo :: Untitled"));
}

TfrmEditor::~TfrmEditor() = default;

QList<TfrmEditor *> TfrmEditor::OpenEditors()
{
    QList<TfrmEditor *> editors;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->property("tag").toInt() == EditorTag)
            if (auto *e = qobject_cast<TfrmEditor *>(w))
                editors.append(e);
    return editors;
}

QString TfrmEditor::FileName() const { return FFileName; }
TFileStamp TfrmEditor::FileStamp() const { return FFileStamp; }
void TfrmEditor::SetFileStamp(const TFileStamp &stamp) { FFileStamp = stamp; }

bool TfrmEditor::LoadDocument(const QString &path)
{
    FFileName = path;
    FFileStamp = ::FileStamp(path);
    setWindowTitle(tr("Orlimo :: ") + path);
    return true;
}

bool TfrmEditor::SaveDocument(const QString &path)
{
    FFileName = path;
    return true;
}

void TfrmEditor::actFileNewExecute()
{
    FFileName.clear();
    setWindowTitle(tr("Orlimo :: Untitled"));
}

void TfrmEditor::actFileEditorNewExecute()
{
    actFileNewExecute();
}
