// What the program says about itself in the About dialog: its details
// (version, description, the user and the machine) and the libraries it is
// built on with their licences.
#pragma once

#include <QList>
#include <QString>

struct TDetailRow
{
    QString Name;
    QString Value;
};

// "Version", "Product Version", "Description", "Comments", "Copyright",
// "Current Username", "Computer Name", in this order.
QList<TDetailRow> ApplicationDetails();

struct TAcknowledgement
{
    QString Name;    // with the version linked in
    QString Licence;
    QString Address; // https
};
// The libraries linked into the program.
QList<TAcknowledgement> Acknowledgements();
