#include "common/uIcons.h"

#include <QFileInfo>
#include <QHash>
#include <QToolButton>

#include <iterator>

// Every picture is an SVG file built into the program under ":/pictures/"
// (src/gui/pictures), drawn on a 16 by 16 grid. QIcon hands such a file to
// Qt SVG's icon engine, which renders it at the size and device pixel ratio
// asked for, so one file serves the lists (16 px), the ribbon (32 px),
// high-DPI screens and the tray, always sharp.

namespace {

// ":/pictures/NAME.svg", or a null icon when the program has no such picture.
QIcon Picture(const QString &name)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(name);
    if (it == cache.constEnd()) {
        const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
        it = cache.insert(name, QFileInfo::exists(path) ? QIcon(path) : QIcon());
    }
    return *it;
}

QPixmap PicturePixmap(const QString &name, int size, qreal devicePixelRatio)
{
    const QIcon icon = Picture(name);
    if (icon.isNull() || size <= 0)
        return QPixmap();
    return icon.pixmap(QSize(size, size), devicePixelRatio);
}

QString PictureName(int picture)
{
    // By picture number, 0 to 16; 50 is the document.
    static const char *const names[] = {"folder", "priority", "tag", "all", "note", "task", "list", "type", "subject",
                                        "author", "modified-by", "search-results", "project", "journal", "idea",
                                        "complete", "incomplete"};
    if (picture >= 0 && picture < int(std::size(names)))
        return QLatin1String(names[picture]);
    return picture == 50 ? QStringLiteral("document") : QString();
}

// Commands that show a picture of the lists, a flag or another command's
// picture; every other command shows commands/NAME.svg when there is one.
const QHash<QString, QString> &SharedPictures()
{
    static const QHash<QString, QString> shared = [] {
        QHash<QString, QString> h{
            {QStringLiteral("actContentAddNote"), QStringLiteral("note")},
            {QStringLiteral("actContentAddTask"), QStringLiteral("task")},
            {QStringLiteral("actContentAddList"), QStringLiteral("list")},
            {QStringLiteral("actContentAddProject"), QStringLiteral("project")},
            {QStringLiteral("actContentAddJournalEntry"), QStringLiteral("journal")},
            {QStringLiteral("actContentAddIdea"), QStringLiteral("idea")},
            {QStringLiteral("actSettingsViewContents"), QStringLiteral("all")},
            {QStringLiteral("actSettingsViewResults"), QStringLiteral("search-results")},
            {QStringLiteral("actToolsTimesheet"), QStringLiteral("priority")},
            {QStringLiteral("actEditPaste"), QStringLiteral("project")},
            {QStringLiteral("actHelpAbout"), QStringLiteral("information")},
            {QStringLiteral("actApplicationSettings"), QStringLiteral("flag-16")},
            {QStringLiteral("actFileEditorNew"), QStringLiteral("commands/actFileNew")},
            {QStringLiteral("TfrmDLGTrash.btnClose"), QStringLiteral("commands/actApplicationClose")},
        };
        // The flag commands show their flag: actFlag0 ... actFlag9, then
        // these for flags 10, 11, ... 21.
        static const char *const named[] = {
            "actFlagStarBlue", "actFlagCalloutBlue", "actFlagCallOutGreen", "actFlagCalloutOrange",
            "actFlagCallOutRed", "actFlagCalloutYellow", "actFlagCog", "actFlagStarGreen",
            "actFlagHeart", "actFlagStarOrange", "actFlagStarRed", "actFlagStarYellow",
        };
        for (int i = 0; i <= 9; ++i)
            h.insert(QStringLiteral("actFlag%1").arg(i), QStringLiteral("flag-%1").arg(i));
        for (int i = 0; i < int(std::size(named)); ++i)
            h.insert(QString::fromLatin1(named[i]), QStringLiteral("flag-%1").arg(10 + i));
        return h;
    }();
    return shared;
}

} // namespace

QIcon PictureIcon(int picture)
{
    const QString name = PictureName(picture);
    return name.isEmpty() ? QIcon() : Picture(name);
}

QPixmap FlagPixmap(int flag, int size, qreal devicePixelRatio)
{
    if (flag < 0)
        return QPixmap();
    return PicturePixmap(QStringLiteral("flag-%1").arg(flag), size, devicePixelRatio);
}

QIcon CommandIcon(const QString &actionName)
{
    if (const auto shared = SharedPictures().constFind(actionName); shared != SharedPictures().constEnd())
        return Picture(*shared);
    // A command's name is one word; nothing else may reach into the folder.
    if (actionName.isEmpty() || actionName.contains(QLatin1Char('/')))
        return QIcon();
    return Picture(QStringLiteral("commands/") + actionName);
}

QIcon ApplicationIcon()
{
    return Picture(QStringLiteral("orlimo"));
}

QPixmap WarningPixmap(int size, qreal devicePixelRatio)
{
    return PicturePixmap(QStringLiteral("warning"), size, devicePixelRatio);
}

QPixmap InformationPixmap(int size, qreal devicePixelRatio)
{
    return PicturePixmap(QStringLiteral("information"), size, devicePixelRatio);
}

QToolButton *ListToolButton(QWidget *parent, const QString &name, const QString &text, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}
