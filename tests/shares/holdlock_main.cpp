// orlimo-holdlock DOC: takes the document's lock as a writer does, prints
// "held" and keeps it until it is killed. The network-share test runs it
// as "another machine" and kills it, to see that the writers left behind
// get the document back.
#include "storage/uFileLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orlimo-holdlock DOC\n");
        return 2;
    }
    try {
        const TFileLock lock(QFile::decodeName(argv[1]), 60000);
        std::printf("held\n");
        std::fflush(stdout);
        // Held until killed: the test wants a holder that never lets go.
        for (;;)
            QThread::sleep(3600);
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 4;
    }
}
