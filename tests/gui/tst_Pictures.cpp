// The program's pictures: SVG files built into the program and rendered by
// Qt SVG's icon engine. Every picture the windows and the tray show is
// there and drawn at 1x and 2x; every file is shown somewhere and renders
// from its vectors at any size; the commands show their pictures.
#include "common/uIcons.h"
#include "dialogs/uDLGSettings.h"
#include "dialogs/uDLGTagEdit.h"
#include "dialogs/uDLGTagManager.h"
#include "dialogs/uDLGTrash.h"
#include "items/uDLGNote.h"
#include "uGuiTestHelpers.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QToolBar>
#include <QWidgetAction>

namespace {

QByteArray ImageBytes(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char *>(argb.constBits()), argb.sizeInBytes());
}

QImage RenderFile(const QString &path, int size)
{
    QSvgRenderer renderer(path);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage IconImage(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size), 1.0).toImage();
}

// A picture as the program shows it: an icon, or one of the pixmaps that
// are made at a size and device pixel ratio.
enum class TKind { Icon, Flag, Warning, Information };

struct TShown
{
    QString Name;
    TKind Kind = TKind::Icon;
    QIcon Icon;
    int Flag = -1;

    QPixmap Draw(int size, qreal ratio) const
    {
        switch (Kind) {
        case TKind::Flag: return FlagPixmap(Flag, size, ratio);
        case TKind::Warning: return WarningPixmap(size, ratio);
        case TKind::Information: return InformationPixmap(size, ratio);
        case TKind::Icon: break;
        }
        return Icon.pixmap(QSize(size, size), ratio);
    }
};

// The windows that show command pictures: the editor (ribbon, menus,
// toolbar), the note editor's markup bar and the dialogs whose tool
// buttons have pictures of their own.
std::vector<std::unique_ptr<QWidget>> PictureWindows()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TfrmEditor>());
    windows.push_back(std::make_unique<TfrmDLGNote>());
    windows.push_back(std::make_unique<TfrmDLGTrash>());
    windows.push_back(std::make_unique<TfrmDLGSettings>());
    windows.push_back(std::make_unique<TfrmDLGTagManager>());
    windows.push_back(std::make_unique<TfrmDLGTagEdit>());
    return windows;
}

// Every command of those windows with the name CommandIcon knows it by:
// an action by its object name, a tool button by its form's and its own.
QList<std::pair<QString, QIcon>> Commands(const std::vector<std::unique_ptr<QWidget>> &windows)
{
    QList<std::pair<QString, QIcon>> commands;
    for (const auto &window : windows) {
        for (QAction *action : window->findChildren<QAction *>())
            if (!action->objectName().isEmpty())
                commands.append({action->objectName(), action->icon()});
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (!button->objectName().isEmpty())
                commands.append({window->objectName() + QLatin1Char('.') + button->objectName(), button->icon()});
    }
    return commands;
}

// Everything the windows and the tray show: the commands as their window
// holds them.
QList<TShown> ShownPictures()
{
    QList<TShown> shown;
    for (int n = -1; n <= 60; ++n)
        if (!PictureIcon(n).isNull())
            shown.append({QStringLiteral("picture %1").arg(n), TKind::Icon, PictureIcon(n), -1});
    for (int flag = 0; !FlagPixmap(flag).isNull(); ++flag)
        shown.append({QStringLiteral("flag %1").arg(flag), TKind::Flag, QIcon(), flag});
    shown.append({QStringLiteral("application"), TKind::Icon, ApplicationIcon(), -1});
    shown.append({QStringLiteral("warning"), TKind::Warning, QIcon(), -1});
    shown.append({QStringLiteral("information"), TKind::Information, QIcon(), -1});
    TGuiTestFolder folder;
    for (const auto &[name, icon] : Commands(PictureWindows()))
        if (!CommandIcon(name).isNull())
            shown.append({name, TKind::Icon, icon, -1});
    return shown;
}

QStringList PictureFiles()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

Q_DECLARE_METATYPE(TShown)

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    // At 2x a picture is drawn at twice the pixels and says so, so Qt
    // shows it at its size, sharp.
    void drawnAtBothScales_data()
    {
        QTest::addColumn<TShown>("picture");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("size");
        for (const TShown &picture : ShownPictures()) {
            const int size = picture.Kind == TKind::Warning || picture.Kind == TKind::Information ? 128 : 16;
            for (qreal ratio : {1.0, 2.0})
                QTest::addRow("%s @%gx", qPrintable(picture.Name), ratio) << picture << ratio << size;
        }
    }
    void drawnAtBothScales()
    {
        QFETCH(TShown, picture);
        QFETCH(qreal, ratio);
        QFETCH(int, size);
        const QPixmap pixmap = picture.Draw(size, ratio);
        QCOMPARE(pixmap.size(), QSize(size, size) * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        // Not a blank or a speck: the thinnest picture, the italic I,
        // covers a twentieth of its square.
        const double ink = OpaqueShare(pixmap.toImage());
        QVERIFY2(ink > 0.03, qPrintable(QString::number(ink)));
    }

    // Each file is what some window or the tray shows (none is left over),
    // and what shows it renders the file's vectors at the size asked, not
    // a small bitmap scaled up.
    void everyFileIsShownFromItsVectors()
    {
        QHash<QByteArray, QString> fileAt16;
        const QStringList files = PictureFiles();
        QVERIFY(files.contains(QStringLiteral(":/pictures/orlimo.svg")));
        for (const QString &file : files) {
            const QByteArray bytes = ImageBytes(RenderFile(file, 16));
            QVERIFY2(!fileAt16.contains(bytes), qPrintable(file + QStringLiteral(" draws as ") + fileAt16.value(bytes)));
            fileAt16.insert(bytes, file);
        }
        QSet<QString> unshown(files.begin(), files.end());
        for (const TShown &picture : ShownPictures()) {
            const QString file = fileAt16.value(ImageBytes(picture.Draw(16, 1.0).toImage()));
            QVERIFY2(!file.isEmpty(), qPrintable(picture.Name + QStringLiteral(" shows no picture file")));
            unshown.remove(file);
            QCOMPARE(picture.Draw(48, 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                     RenderFile(file, 48).convertToFormat(QImage::Format_ARGB32));
        }
        QVERIFY2(unshown.isEmpty(), qPrintable(QStringList(unshown.begin(), unshown.end()).join(QLatin1Char(' '))));
    }

    // A command that has a picture shows it, wherever it is offered.
    void commandsShowTheirPictures()
    {
        TGuiTestFolder folder;
        const auto windows = PictureWindows();
        int withPicture = 0;
        for (const auto &[name, icon] : Commands(windows)) {
            const QIcon own = CommandIcon(name);
            if (own.isNull())
                continue;
            ++withPicture;
            QVERIFY2(!icon.isNull(), qPrintable(name));
            QCOMPARE(ImageBytes(IconImage(icon, 32)), ImageBytes(IconImage(own, 32)));
        }
        QVERIFY(withPicture > 0);
        // A button shows a command by its picture: every command of a
        // toolbar or of the editor's ribbon has one.
        QList<QAction *> onButtons;
        for (const auto &window : windows) {
            for (QToolBar *bar : window->findChildren<QToolBar *>())
                for (QAction *action : bar->actions())
                    if (!action->isSeparator() && !qobject_cast<QWidgetAction *>(action))
                        onButtons << action;
            for (TRibbon *ribbon : window->findChildren<TRibbon *>())
                for (QToolButton *button : ribbon->findChildren<QToolButton *>())
                    if (button->defaultAction())
                        onButtons << button->defaultAction();
        }
        for (QAction *action : onButtons)
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName() + QLatin1Char(' ') + action->text()));
    }

    // The numbers and flags the documents store each have their own
    // picture; other numbers and unknown commands have none.
    void numbersAndFlagsAreDistinct()
    {
        QSet<QByteArray> seen;
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 50}) {
            const QIcon icon = PictureIcon(n);
            QVERIFY2(!icon.isNull(), qPrintable(QString::number(n)));
            const QByteArray bytes = ImageBytes(IconImage(icon, 16));
            QVERIFY2(!seen.contains(bytes), qPrintable(QString::number(n)));
            seen.insert(bytes);
        }
        for (int n : {-1, 17, 49, 51})
            QVERIFY2(PictureIcon(n).isNull(), qPrintable(QString::number(n)));
        seen.clear();
        for (int flag = 0; flag <= 21; ++flag) {
            const QPixmap pixmap = FlagPixmap(flag, 20);
            QCOMPARE(pixmap.size(), QSize(20, 20));
            QVERIFY2(!seen.contains(ImageBytes(pixmap.toImage())), qPrintable(QString::number(flag)));
            seen.insert(ImageBytes(pixmap.toImage()));
        }
        QVERIFY(FlagPixmap(22).isNull());
        QVERIFY(FlagPixmap(-1).isNull());
        QVERIFY(FlagPixmap(3, 0).isNull());
        for (const char *name : {"actNoSuchCommand", "", "../task", "task", "flag-3"})
            QVERIFY2(CommandIcon(QLatin1String(name)).isNull(), name);
    }
};

QTEST_MAIN(tst_Pictures)
#include "tst_Pictures.moc"
