/*
 * Turns a stored English word into its translation by an exact, case-sensitive search through a
 * fixed table.
 */
#include "document/uStoredWords.h"

#include <QCoreApplication>

QString ShownWord(const QString &stored)
{
    // The macro only marks the words for the translation tools; the table holds plain English, and
    // the translation is looked up at each call.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("Document", "Note"),      QT_TRANSLATE_NOOP("Document", "Task"),
        QT_TRANSLATE_NOOP("Document", "List"),      QT_TRANSLATE_NOOP("Document", "Project"),
        QT_TRANSLATE_NOOP("Document", "Journal"),   QT_TRANSLATE_NOOP("Document", "Idea"),
        QT_TRANSLATE_NOOP("Document", "Lowest"),    QT_TRANSLATE_NOOP("Document", "Low"),
        QT_TRANSLATE_NOOP("Document", "Medium"),    QT_TRANSLATE_NOOP("Document", "High"),
        QT_TRANSLATE_NOOP("Document", "Very High"), QT_TRANSLATE_NOOP("Document", "Urgent"),
        QT_TRANSLATE_NOOP("Document", "N/A")};
    for (const char *word : words)
        if (stored == QLatin1String(word))
            return QCoreApplication::translate("Document", word);
    return stored;
}
