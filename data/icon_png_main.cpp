// orlimo-icon-png PICTURE.svg SIZE OUT.png: the program's picture as a
// square PNG of SIZE pixels, for the desktop's icon theme folders. Run by
// the build; the SVG itself is installed beside the PNGs.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orlimo-icon-png PICTURE.svg SIZE OUT.png\n");
        return 2;
    }
    bool number = false;
    const int size = QByteArray(argv[2]).toInt(&number);
    if (!number || size < 1 || size > 4096) {
        std::fprintf(stderr, "orlimo-icon-png: %s is not a size from 1 to 4096\n", argv[2]);
        return 2;
    }
    QSvgRenderer renderer(QFile::decodeName(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "orlimo-icon-png: %s cannot be read as an SVG picture\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    if (!image.save(QFile::decodeName(argv[3]), "PNG")) {
        std::fprintf(stderr, "orlimo-icon-png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
