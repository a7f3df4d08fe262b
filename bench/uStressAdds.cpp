/*
 * Adds many small notes to one document through the document's lock and the INI engine, then
 * checks that none was lost or doubled. RunStressWorker is one worker's loop: it calls AddNote
 * once per item, and each add takes the lock anew, so other workers can get in between adds.
 * CheckStressResult is for use once the workers have ended. It reads the document afresh and knows
 * their items by the titles that StressItemTitle makes.
 */
#include "uStressAdds.h"

#include "storage/uBigIni.h"
#include "storage/uFileLock.h"
#include "document/uItemID.h"
#include "document/uSystemInfo.h"

#include <QDateTime>
#include <QHash>

#include <chrono>
#include <cstdio>
#include <exception>

// Writer and checker both build titles here, and the checker picks out the workers' sections by
// the leading "worker ", so that prefix must stay. Worker 2 with item 7 gives "worker 2 item 7".
QString StressItemTitle(int worker, int item)
{
    return QString("worker %1 item %2").arg(worker).arg(item);
}

namespace {

// One quick-add of a note: the item's section, then its id at the end of
// "Content", each followed by a write of the file, all under the lock.
void AddNote(const QString &doc, const QString &id, const QString &title, const QString &login)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString nowText = now.toString("dd/MM/yyyy hh:mm:ss");

    // Declared outside the retry, so the lock is held across repeated tries until the function
    // ends.
    TFileLock lock(doc);
    // A file found changed under the lock is read and the add applied again.
    RetryOnChangedFile([&] {
        // Each try builds its own engine, so a repeated add does not carry over the edits of the
        // try before. The id stays the same, as the caller made it.
        TBigIniFile ini(doc);
        ini.WriteString("Properties", "ModifiedDate", nowText);
        ini.WriteString("Properties", "ModifiedBy", login);

        ini.WriteString(id, "Type", "Note");
        ini.WriteString(id, "Title", title);
        ini.WriteString(id, "Subject", "");
        ini.WriteString(id, "Author", login);
        ini.WriteString(id, "Summary", "");
        ini.WriteString(id, "Tags", "");
        ini.WriteString(id, "Folder", "Default");
        ini.WriteString(id, "AssociatedURL", "");
        ini.WriteString(id, "AssociatedEMAIL", "");
        const QStringList body{QString("Added by %1 at %2").arg(title, nowText)};
        WriteLineList(&ini, id, "Content", &body);
        ini.WriteString(id, "ForeColor", "clWindowText");
        ini.WriteString(id, "BackColor", "clWindow");
        ini.WriteString(id, "Complete", "0");
        ini.WriteInteger(id, "StateIndex", -1);
        ini.WriteString(id, "CreatedBy", login);
        ini.WriteString(id, "CreatedDate", now.toString("dd/MM/yyyy"));
        ini.WriteString(id, "ModifiedBy", login);
        ini.WriteString(id, "ModifiedDate", nowText);
        // The section is written before its id is listed: a run stopped between the two writes
        // leaves an unlisted section, not an entry in "Content" that points to nothing.
        ini.UpdateFile();

        QStringList content;
        ReadNumberedList(ini, "Content", content);
        content << id;
        WriteNumberedList(ini, "Content", content);
        ini.UpdateFile();
    });
}

} // namespace

int RunStressWorker(const QString &doc, int worker, int items, std::vector<double> *addMs)
{
    const QString login = LoginName();
    int failed = 0;
    for (int i = 0; i < items; ++i) {
        const QString title = StressItemTitle(worker, i);
        try {
            const auto t0 = std::chrono::steady_clock::now();
            AddNote(doc, NewItemID(), title, login);
            // Reached only when the add succeeded, so addMs can end up with fewer times than
            // items.
            if (addMs)
                addMs->push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        } catch (const EInOutError &e) {
            ++failed;
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), e.what());
        } catch (const std::exception &e) {
            ++failed;
            std::fprintf(stderr, "%s: unexpected error: %s\n", qPrintable(title), e.what());
        }
    }
    return failed;
}

QString CheckStressResult(const QString &doc, int workers, int items, const QStringList &keptIDs)
{
    QStringList faults;
    try {
        const TBigIniFile ini(doc);
        QStringList content;
        ReadNumberedList(ini, "Content", content);

        QHash<QString, int> listed;
        for (int i = 0; i < content.size(); ++i) {
            const QString &id = content[i];
            if (id.isEmpty()) {
                faults << QString("\"Content\" entry %1 is missing").arg(i + 1);
                continue;
            }
            // The count before this entry is 1 only at the second sighting, so an id listed three
            // times still gives one fault.
            if (listed[id]++ == 1)
                faults << QString("%1 is listed more than once in \"Content\"").arg(id);
            if (listed[id] == 1 && !ini.SectionExists(id))
                faults << QString("%1 is listed in \"Content\" but has no section").arg(id);
        }

        // Sections by title, for the workers' items.
        QHash<QString, QStringList> byTitle;
        QStringList sections;
        ini.ReadSections(sections);
        for (const QString &s : sections) {
            const QString title = ini.ReadString(s, "Title", QString());
            if (title.startsWith("worker "))
                byTitle[title] << s;
        }
        for (int w = 0; w < workers; ++w)
            for (int i = 0; i < items; ++i) {
                const QString title = StressItemTitle(w, i);
                const QStringList ids = byTitle.value(title);
                if (ids.isEmpty())
                    faults << QString("\"%1\" has no section").arg(title);
                else if (ids.size() > 1)
                    faults << QString("\"%1\" has %2 sections").arg(title).arg(ids.size());
                else if (!listed.contains(ids.front()))
                    faults << QString("\"%1\" (%2) is missing from \"Content\"").arg(title, ids.front());
                // Expected titles are taken out, so what remains is unexpected, such as "worker 5
                // item 0" after a run of 3 workers.
                byTitle.remove(title);
            }
        for (auto it = byTitle.cbegin(); it != byTitle.cend(); ++it)
            faults << QString("unexpected item \"%1\"").arg(it.key());
        for (const QString &id : keptIDs)
            if (!listed.contains(id))
                faults << QString("%1, listed before the run, is missing from \"Content\"").arg(id);
    } catch (const EInOutError &e) {
        // Joins the faults found so far, so a document that cannot be read does not give the empty
        // string that means success.
        faults << QString::fromUtf8(e.what());
    }
    return faults.join('\n');
}
