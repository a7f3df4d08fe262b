#include "common/uTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString InstallTranslations(const QLocale &locale)
{
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(locale, QStringLiteral("orlimo"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    // Qt's texts follow the program's language, so a dialog never mixes two:
    // a user who reads French first and German second sees German buttons
    // beside German captions while the program has no French.
    const QLocale chosen(own->language());
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return chosen.name().section(QLatin1Char('_'), 0, 0);
}
