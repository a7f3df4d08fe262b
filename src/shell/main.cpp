#include "uEditor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *editor = new TfrmEditor;
    if (argc > 1)
        editor->LoadDocument(QString::fromLocal8Bit(argv[1]));
    editor->show();
    return app.exec();
}
