#include "uBackupQueue.h"
#include "uEditor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The last save's backup is written before the program goes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { ShutdownBackups(); });
    auto *editor = new TfrmEditor;
    if (argc > 1)
        editor->LoadDocument(QString::fromLocal8Bit(argv[1]));
    editor->show();
    return app.exec();
}
