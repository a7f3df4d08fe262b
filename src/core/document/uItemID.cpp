#include "document/uItemID.h"

#include <QUuid>

QString NewItemID()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}
