// The editor window: one document as a category tree, the contents and
// results lists, and the commands on them.
#pragma once

#include "uFileStamp.h"

#include <QMainWindow>

#include <memory>

class TfrmEditor : public QMainWindow
{
    Q_OBJECT
public:
    // Every editor window carries this tag; the tray form finds editor
    // windows among all windows by it.
    static constexpr int EditorTag = 1901;

    explicit TfrmEditor(QWidget *parent = nullptr);
    ~TfrmEditor() override;

    // The editor windows open now, in creation order.
    static QList<TfrmEditor *> OpenEditors();

    // Full path of the open document; empty while untitled.
    QString FileName() const;
    TFileStamp FileStamp() const;
    void SetFileStamp(const TFileStamp &stamp);

    // Replaces the window's document by the file at path. False when the
    // file could not be read (the user was told why).
    bool LoadDocument(const QString &path);
    // Writes the rows and view state into the file at path. False when it
    // could not be written (the user was told why).
    bool SaveDocument(const QString &path);

public slots:
    void actFileNewExecute();
    void actFileEditorNewExecute();

private:
    QString FFileName;
    TFileStamp FFileStamp;
};
