#include "export/uIcalExport.h"

#include "document/uValueText.h"

#include <QIODevice>

#include <libical/ical.h>

#include <functional>
#include <memory>

namespace {

// Starting from libical's null date marks the value as a date without a time, so it is written as
// a bare day.
icaltimetype IcalDate(const QDate &date)
{
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

// With utc the moment is converted and marked as UTC. Without it the clock time is written as it
// stands, with no zone, and a calendar shows the same hour everywhere.
icaltimetype IcalDateTime(const QDateTime &when, bool utc)
{
    // Converted before the fields are taken, since the day can change too: 00:30 on the 18th at
    // UTC+1 is 23:30 on the 17th.
    const QDateTime w = utc ? when.toUTC() : when;
    icaltimetype t = icaltime_null_time();
    t.year = w.date().year();
    t.month = w.date().month();
    t.day = w.date().day();
    t.hour = w.time().hour();
    t.minute = w.time().minute();
    t.second = w.time().second();
    if (utc)
        t.zone = icaltimezone_get_utc_timezone();
    return t;
}

// The string lives until the end of the calling statement, which is enough: libical copies the
// text it is given.
std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// A property belongs to the component once it is added, so freeing the component frees it too.
void AddCommon(icalcomponent *c, const TExportItem &item)
{
    const TListRow &r = item.Row;
    icalcomponent_add_property(c, icalproperty_new_uid(Utf8(r.ID()).c_str()));
    icalcomponent_add_property(c, icalproperty_new_summary(Utf8(r.Cells[rcTitle]).c_str()));
    if (!item.Body.trimmed().isEmpty())
        icalcomponent_add_property(c, icalproperty_new_description(Utf8(item.Body).c_str()));
    // Empty parts are dropped: "work,, home" gives "work,home".
    QStringList tags;
    for (const QString &tag : r.Cells[rcTags].split(QLatin1Char(',')))
        if (!tag.trimmed().isEmpty())
            tags << tag.trimmed();
    if (!tags.isEmpty())
        icalcomponent_add_property(c, icalproperty_new_categories(Utf8(tags.join(QLatin1Char(','))).c_str()));
    // The last change is preferred, then the creation. iCalendar requires this stamp, in UTC, so
    // the current time stands in when neither reads.
    QDateTime stamp;
    if (TextToDateTime(item.Modified, &stamp) || TextToDateTime(item.Created, &stamp))
        icalcomponent_add_property(c, icalproperty_new_dtstamp(IcalDateTime(stamp, true)));
    else
        icalcomponent_add_property(c, icalproperty_new_dtstamp(IcalDateTime(QDateTime::currentDateTime(), true)));
}

icalcomponent *Todo(const TExportItem &item)
{
    icalcomponent *todo = icalcomponent_new_vtodo();
    AddCommon(todo, item);
    QDate due;
    if (TextToDate(item.Due, &due))
        icalcomponent_add_property(todo, icalproperty_new_due(IcalDate(due)));
    // An empty or non-numeric text leaves ok false, and no percentage is written.
    bool ok = false;
    const int progress = item.Progress.toInt(&ok);
    if (ok && progress >= 0 && progress <= 100)
        icalcomponent_add_property(todo, icalproperty_new_percentcomplete(progress));
    const bool done = item.Row.Checked;
    // The check mark outweighs the progress: a checked item at 40 is completed, an unchecked one
    // at 40 in process, one at 0 or without a number needs action.
    icalcomponent_add_property(todo, icalproperty_new_status(done ? ICAL_STATUS_COMPLETED
                                                                  : (ok && progress > 0) ? ICAL_STATUS_INPROCESS
                                                                                         : ICAL_STATUS_NEEDSACTION));
    QDateTime completed;
    // A completion date left on an item that is not checked is ignored, so it cannot contradict
    // the status.
    if (done && TextToDateTime(item.CompleteDate, &completed))
        icalcomponent_add_property(todo, icalproperty_new_completed(IcalDateTime(completed, true)));
    if (const int priority = IcalPriority(item.Row.Cells[rcPriority]); priority > 0)
        icalcomponent_add_property(todo, icalproperty_new_priority(priority));
    return todo;
}

icalcomponent *Journal(const TExportItem &item)
{
    icalcomponent *journal = icalcomponent_new_vjournal();
    AddCommon(journal, item);
    QDate date;
    if (TextToDate(item.EntryDate, &date)) {
        QDateTime at;
        // The joined text must read and fall on the entry's own day; if not, only the date is
        // written. The time is kept as local clock time, not moved to UTC.
        if (!item.EntryTime.trimmed().isEmpty() && TextToDateTime(item.EntryDate + QLatin1Char(' ') + item.EntryTime, &at)
            && at.date() == date)
            icalcomponent_add_property(journal, icalproperty_new_dtstart(IcalDateTime(at, false)));
        else
            icalcomponent_add_property(journal, icalproperty_new_dtstart(IcalDate(date)));
    }
    return journal;
}

} // namespace

int IcalPriority(const QString &priority)
{
    static const std::pair<const char *, int> table[] = {{"Urgent", 1}, {"Very High", 2}, {"High", 3},
                                                         {"Medium", 5}, {"Low", 7},       {"Lowest", 9}};
    // The whole word is compared, in any case, so "very high" gives 2 and is not taken for High.
    for (const auto &[word, number] : table)
        if (priority.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return number;
    return 0;
}

namespace {

// The calendar written component by component: libical makes each one's
// text, and only one is held at a time.
bool EachCalendarPart(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
                      const std::function<bool(const QByteArray &)> &put, qsizetype *written = nullptr)
{
    qsizetype components = 0;
    // Written by hand, with the CRLF line ends iCalendar requires, because the calendar is never
    // built as one libical component.
    bool ok = put("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orlimo//Orlimo export//EN\r\n");
    ForEachExportItem(ini, loginName, filter, [&](const TExportItem &item) {
        const int picture = item.Row.ImageIndex;
        icalcomponent *component = picture == picTask || picture == picProject ? Todo(item)
                                   : picture == picJournal                  ? Journal(item)
                                                                            : nullptr;
        // Once a write has failed, later components are still made but only freed.
        if (!component || !ok) {
            if (component)
                icalcomponent_free(component);
            return;
        }
        // This variant hands over a buffer the caller must free. put gets a copy in a QByteArray,
        // so the buffer and the component can go right after.
        char *text = icalcomponent_as_ical_string_r(component);
        ok = put(QByteArray(text));
        ++components;
        icalmemory_free_buffer(text);
        icalcomponent_free(component);
    });
    if (written)
        *written = components;
    return ok && put("END:VCALENDAR\r\n");
}

} // namespace

QByteArray IcalCalendar(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter)
{
    QByteArray calendar;
    EachCalendarPart(ini, loginName, filter, [&](const QByteArray &part) {
        // Always true, as adding to memory has no short write; the result of EachCalendarPart is
        // therefore not looked at.
        calendar += part;
        return true;
    });
    return calendar;
}

bool WriteIcal(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
               qsizetype *written)
{
    return EachCalendarPart(
        ini, loginName, filter, [&](const QByteArray &part) { return out.write(part) == part.size(); }, written);
}
