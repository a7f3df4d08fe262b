/*
 * Makes random item ids and checks the form of stored ones character by character, without looking
 * up whether such an item exists.
 */
#include "document/uItemID.h"

#include <QUuid>

QString NewItemID()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

bool IsItemIDForm(QStringView text)
{
    if (text.size() != 38 || text.front() != QLatin1Char('{') || text.back() != QLatin1Char('}'))
        return false;
    for (qsizetype i = 1; i < 37; ++i) {
        const char16_t c = text[i].unicode();
        // With the opening brace at index 0, the dashes of 8-4-4-4-12 fall at 9, 14, 19 and 24.
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (c != u'-')
                return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) {
            return false;
        }
    }
    return true;
}
