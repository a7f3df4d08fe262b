// orlimo-bench-editor: the editor window on a large document, offscreen:
// opening it until the contents page is painted, the quick search, the tree
// filter, sorting by a column, rebuilding the tree, saving, and the memory
// the open window holds, each against its goal; then the tag merge, the
// document properties and the trash on the same document.
#include "uBenchArgs.h"
#include "uBenchUtil.h"
#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "editor/uContentsModel.h"
#include "browser/uDLGDisplayNote.h"
#include "items/uDLGIdea.h"
#include "items/uDLGNote.h"
#include "items/uIdeaFlow.h"
#include "items/uDLGList.h"
#include "items/uListFlow.h"
#include "items/uListRecord.h"
#include "items/uDLGToDo.h"
#include "items/uProjectFlow.h"
#include "items/uProjectRecord.h"
#include "items/uTaskFlow.h"
#include "items/uTaskRecord.h"
#include "items/uNoteFlow.h"
#include "dialogs/uDLGTrash.h"
#include "document/uDocumentLayout.h"
#include "markup/uMarkup.h"
#include "uDocGen.h"
#include "views/uDocumentProperties.h"
#include "document/uDocumentRows.h"
#include "editor/uEditor.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"
#include "views/uTrash.h"
#include "document/uValueText.h"

#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <memory>
#include <optional>

using namespace OrlimoBench;

namespace {

// Times the editor's commands in one process and prints the medians, many beside a goal. main
// copies the given or generated document into a temporary folder, and the window, dialog and
// storage steps then work on that copy in turn, so order matters: later steps read what earlier
// ones wrote. Item dialogs are answered by DialogHook callbacks that run while the dialog is up,
// and other modal dialogs by a polling timer. Backups are waited for between steps so that their
// work stays out of the next figure. A missed goal changes only a printed word, not the exit code.
void Settle()
{
    // Handling one event can post others, as a layout request that leads to a paint, so one round
    // may leave the window half drawn. The count is fixed, and nothing here waits for a timer that
    // is due later.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The limit itself passes, and the comparison uses the value before rounding: 100.0 against 100 is
// a PASS, while 100.04 prints as 100.0 and is a MISS.
void Goal(const char *what, double value, double limit, const char *unit)
{
    std::printf("  %-44s %10.1f %-3s goal <= %-8.1f %s\n", what, value, unit, limit, value <= limit ? "PASS" : "MISS");
}

// Closes the next modal dialog as soon as it is up (as Cancel does).
void CloseNextModal()
{
    // On the heap because this function returns before the dialog exists. The timer must outlive
    // the call and removes itself once it has done its work.
    auto *timer = new QTimer;
    timer->setInterval(1);
    // The caller opens a modal dialog that blocks it, and the dialog's nested event loop is what
    // runs this handler. Until a dialog is up the handler does nothing and is called again a
    // millisecond later, so an armed timer waits for whichever modal dialog comes next.
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // Stopped before reject() so that it cannot fire again for another dialog.
            // deleteLater() is used because the timer is still emitting its own signal here.
            timer->stop();
            timer->deleteLater();
            dialog->reject();
        }
    });
    timer->start();
}

// Finds the group by the text of its first column and returns the first entry below it. A group
// with no entries is passed over like a missing one, and both end in nullptr, which the caller has
// to check.
QTreeWidgetItem *FirstChild(QTreeWidget *tree, const QString &root)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == root && tree->topLevelItem(i)->childCount() > 0)
            return tree->topLevelItem(i)->child(0);
    return nullptr;
}

// An item editor on the open window: opened on an item of the kind (the
// file read, the dialog filled, then cancelled), and an add (the dialog
// answered, the item written in one transaction, its row placed, the tree
// and tags refreshed), the add's two halves apart.
struct TEditorTimes
{
    // Medians in milliseconds. Open stays 0 when the document has no item of the kind. AddFromOK
    // is the median of each run's write plus placing, which is not the same as AddWrite +
    // AddPlace.
    double Open = 0, Add = 0, AddOpen = 0, AddWrite = 0, AddPlace = 0, AddFromOK = 0;
};

// TDialog must be the dialog that edit and add bring up, because the hook is set for that type
// alone. The caption selects the item to open, and the first matching row is taken.
template <class TDialog>
TEditorTimes MeasureItemEditor(TfrmEditor *editor, const QString &doc, const QString &caption, int reps,
                               std::optional<TWrittenItem> (*edit)(QWidget *, const QString &, const TListRow &),
                               std::optional<TWrittenItem> (*add)(QWidget *, const QString &, TWritePath))
{
    TEditorTimes times;
    TContentsModel *contents = editor->ContentsModel();
    // -1 means not found yet. It also ends the search, as the loop runs only while it is negative.
    int itemRow = -1;
    for (int r = 0; r < contents->rowCount() && itemRow < 0; ++r)
        if (contents->Row(r).Caption == caption)
            itemRow = r;
    if (itemRow >= 0) {
        const TListRow row = contents->Row(itemRow);
        // The hook's result is the user's answer: false cancels and true confirms. Cancelling lets
        // the same row be opened again on each run.
        DialogHook<TDialog>() = [](TDialog &) { return false; };
        times.Open = MedianMs(reps, [&] { edit(editor, doc, row); });
    }
    // From OK on: what the user waits for once the dialog is confirmed.
    QElapsedTimer clock;
    // Set by the hook in the middle of add() and read after it returns. It splits one run on the
    // same clock into the time before OK and the time after it.
    qint64 okAt = 0;
    // The hook captures clock and okAt by reference, so it may stay installed only while this
    // function runs.
    DialogHook<TDialog>() = [&](TDialog &dialog) {
        dialog.template findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Benchmark item"));
        okAt = clock.nsecsElapsed();
        return true;
    };
    QList<double> opens, writes, places;
    // Each call really adds an item, so the document grows with each run and later steps work on
    // the larger file. The three lists get an entry on each call, a warm-up included.
    times.Add = MedianMs(reps, [&] {
        clock.start();
        const std::optional<TWrittenItem> added = add(editor, doc, TWritePath::EditorAdd);
        // Read before the row is placed, so the file's part and the window's part do not overlap.
        // With OK at 40 ms, the write done at 90 and the row placed at 110, the parts are 40, 50
        // and 20.
        const qint64 written = clock.nsecsElapsed();
        opens << double(okAt) / 1e6;
        writes << double(written - okAt) / 1e6;
        if (added)
            editor->PlaceItemRow(added->Row, true, added->Stamps);
        places << double(clock.nsecsElapsed() - written) / 1e6;
    });
    // Takes the list by value, so sorting leaves the caller's order alone; writes and places must
    // still match by index further down. An even count gives the upper of the two middle values:
    // with four samples index 2 is taken, the third smallest. An empty list gives 0.
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.value(values.size() / 2);
    };
    times.AddOpen = median(opens);
    times.AddWrite = median(writes);
    times.AddPlace = median(places);
    // Summed run by run before the median is taken. Writes of 10, 20, 30 and places of 9, 1, 8
    // give sums of 19, 21, 38 and a median of 21, whereas adding the two medians would give 28.
    QList<double> fromOK;
    for (qsizetype i = 0; i < writes.size(); ++i)
        fromOK << writes[i] + places[i];
    times.AddFromOK = median(fromOK);
    // Cleared before the locals it refers to go out of scope; a dialog of this type opened later
    // would otherwise call into dead variables.
    DialogHook<TDialog>() = nullptr;
    // The adds may have left a backup running, which would share the disk and processor with the
    // caller's next measurement.
    WaitForBackups();
    return times;
}

// The goal after OK is a multiple of a plain rewrite of the same file, so it scales with the
// document and the disk: 500 ms after OK beside a rewrite of 200 ms is 2.5x. A rewrite time of 0
// is not divided by.
void PrintItemEditor(const char *kind, const TEditorTimes &times, double rewrite)
{
    std::printf("\n== %s editor ==\n", kind);
    Goal("opened on an item (file read, dialog filled)", times.Open, 300, "ms");
    std::printf("  %-44s %10.1f ms\n", "add, whole: dialog up, write, row, tree, tags", times.Add);
    std::printf("  %-44s %10.1f ms\n", "  the dialog up (filled, lists read)", times.AddOpen);
    std::printf("  %-44s %10.1f ms\n", "  after OK: the write", times.AddWrite);
    std::printf("  %-44s %10.1f ms\n", "  after OK: the row placed, tree and tags", times.AddPlace);
    Goal("after OK: write and row update / rewrite", rewrite > 0 ? times.AddFromOK / rewrite : 0, 3, "x");
}

} // namespace

// The longest the window's thread went without running a 10 ms timer while
// work ran on it: what a user feels as the window freezing.
double LongestPauseMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    // Both in nanoseconds from the clock's start, so the wait for the first tick counts as a pause
    // too.
    qint64 last = 0, longest = 0;
    QTimer tick;
    // The handler runs only when work lets events through, so the gap between two calls is the
    // time the thread was busy elsewhere. Ticks at 10, 20 and 95 ms with the work done at 100 give
    // gaps of 10, 10, 75 and 5, and the result is 75. A window that never stalls still reports
    // about 10, the timer's own interval.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(10);
    work();
    // Counts the stretch after the last tick. Work that never lets events through has no ticks at
    // all, and this line alone then reports its whole length.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    return double(longest) / 1e6;
}

// Returns 1 when the document cannot be generated or copied, the argument parser's own code when
// it asks to stop, and 0 otherwise.
int main(int argc, char **argv)
{
    // With TZ unset, glibc looks at /etc/localtime again on local time conversions; naming the
    // file spares that check. A zone set by the user is kept.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // Qt picks its platform plugin when QApplication is constructed, so this has to come first. A
    // value that is already set wins, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Holds the configuration, the documents and the scratch copies, and removes them when main
    // returns. It is declared before app and so outlives it.
    QTemporaryDir temp;
    // Set before ConfigPath() is asked below. The run writes configuration, for instance when tags
    // are merged, and this points it at the temporary folder.
    qputenv("ORLIMO_CONFIG_DIR", QFile::encodeName(temp.filePath("config")));

    QApplication app(argc, argv);
    const TBenchArgs parsed = ParseBenchArgs(app.arguments().mid(1), 3, argv[0],
                                             "opens it in an editor window offscreen and times the window's commands.");
    // A negative Exit means carry on; zero or more is the code to leave with.
    if (parsed.Exit >= 0)
        return parsed.Exit;
    const int reps = parsed.Reps;
    const int items = parsed.Items;
    QString file = parsed.File;
    Shell().ConfigPath = ConfigPath();
    TUserSeams::Install(); // no message box may stop the run

    if (file.isEmpty()) {
        file = temp.filePath(QString("orlimo-%1.Orlimo").arg(items));
        std::string error;
        if (!WriteGeneratedDocument(QFile::encodeName(file).toStdString(), items, &error)) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return 1;
        }
    }
    // The steps write to this copy, so a document named on the command line is only read.
    const QString doc = temp.filePath("document.Orlimo");
    // QFile::copy does not overwrite an existing target and would fail on one.
    QFile::remove(doc);
    if (!QFile::copy(file, doc)) {
        std::fprintf(stderr, "error: cannot copy %s\n", qPrintable(file));
        return 1;
    }
    // Taken before any step adds items, so it is the size of the file that the memory figure below
    // was measured on.
    const double fileMB = MB(double(QFileInfo(doc).size()));
    std::printf("document %s (%s MB); medians of %d runs after one warm-up; load average %s\n", qPrintable(file),
                Fixed(fileMB, 1).c_str(), reps, LoadAverage().c_str());
    // Shows the heading at once when the output goes to a pipe or a file, as the first figures
    // take a while.
    std::fflush(stdout);

    // Open: a new window, the load, shown and painted.
    const long rssBefore = StatusKB("VmRSS");
    // Starts the peak afresh, so that generating the document does not count as memory of the
    // window.
    ResetPeakRSS();
    TfrmEditor *editor = nullptr;
    const double open = MedianMs(
        reps,
        [&] {
            // Closing the previous window and its backup belongs to the untimed preparation. On
            // the first call editor is null, which delete allows. The last window opened stays
            // alive for the steps that follow.
            delete editor;
            editor = nullptr;
            Settle();
            WaitForBackups(); // no backup left running on the other core
        },
        [&] {
            editor = new TfrmEditor;
            editor->LoadDocument(doc);
            editor->show();
            Settle();
        });
    const long peak = StatusKB("VmHWM");
    const long rssOpen = StatusKB("VmRSS");
    // Also the divisor for choosing the row to change before each timed save, so the document must
    // not be empty.
    const int rows = editor->ContentsModel()->rowCount();

    // The window's thread while the shown window loads its document again
    // and saves it: the longest pause of a 10 ms timer.
    WaitForBackups();
    const double loadPause = LongestPauseMs([&] { editor->LoadDocument(doc); });
    WaitForBackups();
    // Changes one row so that the save has a difference to write. The remainder keeps the index
    // within 0 to 21, and 21 goes back to 0.
    editor->ContentsModel()->ChangeRow(0, [](TListRow &r) { r.StateIndex = (r.StateIndex + 1) % 22; });
    const double savePause = LongestPauseMs([&] { editor->SaveDocument(doc); });
    WaitForBackups();

    auto *box = editor->findChild<QLineEdit *>("txtQuickSearch");
    // The text is set once, outside the timing. What is timed is the button's handler and the
    // events it leaves behind.
    auto searchMs = [&](const char *text) {
        box->setText(QString::fromLatin1(text));
        return MedianMs(reps, [&] { editor->txtQuickSearchButtonClick(); Settle(); });
    };
    const double searchCommon = searchMs(CommonTitleWord);
    const double searchRare = searchMs(RareTitleWord);
    const double searchNone = searchMs(MissingWord);

    auto *tree = editor->findChild<QTreeWidget *>("tvContents");
    // Uses the first entry of the group, whatever the document has there. The double-click handler
    // is called directly after the entry is made current, so no mouse event is involved.
    auto filterMs = [&](const char *root) {
        QTreeWidgetItem *node = FirstChild(tree, QString::fromLatin1(root));
        if (!node)
            return -1.0;
        return MedianMs(reps, [&] {
            tree->setCurrentItem(node);
            editor->tvContentsDblClick();
            Settle();
        });
    };
    const double filterPriority = filterMs("By Priority");
    const double filterTag = filterMs("By Tag");
    const double filterModified = filterMs("By Modified By");

    editor->Action("actSettingsViewContents")->trigger();
    auto *list = editor->findChild<QTreeView *>("lvContents");
    // Emits the header's own signal, so the sort takes the path of a real click. Each run clicks
    // the same column again.
    auto sortMs = [&](int column) {
        return MedianMs(reps, [&] {
            emit list->header()->sectionClicked(column);
            Settle();
        });
    };
    const double sortTitle = sortMs(1);
    const double sortType = sortMs(0);

    const double rebuild = MedianMs(reps, [&] { editor->RebuildContentsTree(); });

    // Counts on through both save measurements, so successive saves change different rows. Call 1
    // sets row 1 to state 1, and call 23 sets row 23 to state 1 again, as 23 % 22 is 1.
    int flip = 0;
    const double save = MedianMs(
        reps,
        [&] {
            ++flip;
            // The backup of the previous save must be over before the clock starts, or its work
            // would be added to this save.
            WaitForBackups();
            editor->ContentsModel()->ChangeRow(flip % rows, [&](TListRow &r) { r.StateIndex = flip % 22; });
        },
        [&] { editor->SaveDocument(doc); });

    // The core's own save of the same rows, without a window.
    const QString login = LoginName();
    // Loaded after the window's saves, so the rows, view and baseline handed to SaveDocumentFile
    // belong to the file as it now stands.
    TLoadedDocument loaded = LoadDocumentFile(doc, login);
    const double coreSave = MedianMs(
        reps,
        [&] {
            ++flip;
            WaitForBackups();
            loaded.Rows[flip % loaded.Rows.size()].StateIndex = flip % 22;
        },
        [&] { SaveDocumentFile(doc, loaded.Rows, loaded.View, loaded.Baseline, login, QDateTime::currentDateTime()); });

    std::printf("\n== Editor window on %s rows ==\n", Thousands(qulonglong(rows)).c_str());
    std::printf("  %-44s %10s\n", "median ms", "");
    Goal("open until the contents page is shown", open, 2000, "ms");
    Goal("longest pause of the window while it loads", loadPause, 100, "ms");
    Goal("longest pause of the window while it saves", savePause, 100, "ms");
    Goal("quick search, common word", searchCommon, 100, "ms");
    Goal("quick search, rare word", searchRare, 100, "ms");
    Goal("quick search, no match", searchNone, 100, "ms");
    Goal("tree filter, By Priority", filterPriority, 100, "ms");
    Goal("tree filter, By Tag", filterTag, 100, "ms");
    Goal("tree filter, By Modified By", filterModified, 100, "ms");
    Goal("sort by Title", sortTitle, 500, "ms");
    Goal("sort by Type", sortType, 500, "ms");
    std::printf("  %-44s %10.1f ms\n", "RebuildContentsTree", rebuild);
    std::printf("  %-44s %10.1f ms\n", "save from the window", save);
    std::printf("  %-44s %10.1f ms\n", "SaveDocumentFile alone", coreSave);
    // Shows how much the window adds to the core's work: 90 ms against 40 ms is 2.25x and within
    // the goal.
    Goal("save / core row writing", save / coreSave, 3, "x");
    // The figures are in kB. The resident size is read after the peak and may have grown past it,
    // hence the larger of the two. A start of 50,000 and a peak of 152,400 give 100 MB, which for
    // a 30 MB file is 3.3x.
    const double memory = double(std::max(peak, rssOpen) - rssBefore) / 1024.0;
    std::printf("  %-44s %10.1f MB\n", "memory held by the open window (peak - start)", memory);
    Goal("memory / file size", memory / fileMB, 4, "x");

    // The tag list merged from every row, written to the configuration.
    const double merge = MedianMs(reps, [&] { editor->MergeDocumentTags(); });

    // The properties dialog opened from the window (filled with every note
    // of the document) and cancelled.
    const double propsDialog = MedianMs(reps, [&] {
        // Has to be armed before each trigger, because trigger() does not return until the dialog
        // is closed.
        CloseNextModal();
        editor->Action("actFileProperties")->trigger();
    });

    // The properties dialog's reading and its OK.
    const double propsRead =
        MedianMs(reps, [&] { ReadDocumentProperties(doc, login, login, QDateTime::currentDateTime()); });
    TDocumentProperties props = ReadDocumentProperties(doc, login, login, QDateTime::currentDateTime());
    // The first run puts this text into the file and later runs write the same value again.
    props.Summary = QStringLiteral("benchmark");
    const double propsWrite =
        MedianMs(reps, [&] { WriteDocumentProperties(doc, props, login, QDateTime::currentDateTime()); });

    // The note browser: the first page (the document read, the link index
    // built) and later pages of the same document.
    QStringList notes;
    {
        // Kept in a scope of its own, so this copy of the document is released before the browser
        // is timed.
        const TBigIniFile ini(doc);
        QStringList content;
        ReadNumberedList(ini, Doc::Content, content);
        for (const QString &id : std::as_const(content)) {
            if (IsMarkupKind(ini.ReadString(id, Doc::Type, QString())))
                notes << id;
            // Fifty are enough to move between; a smaller document gives fewer. With none at all
            // the browser steps are skipped and both figures stay 0.
            if (notes.size() == 50)
                break;
        }
    }
    double browserFirst = 0, browserLater = 0;
    if (!notes.isEmpty()) {
        // A new browser for each run, so no run can profit from what an earlier browser object
        // holds.
        browserFirst = MedianMs(reps, [&] {
            TfrmDLGDisplayNote browser;
            browser.OpenOn(doc, notes.first());
        });
        TfrmDLGDisplayNote browser;
        browser.OpenOn(doc, notes.first());
        int next = 0;
        // Starts at the second note because the first is already shown, and wraps round at the
        // end. With a single note it shows that one again.
        browserLater = MedianMs(reps, [&] { browser.Navigate(doc, notes[++next % notes.size()]); });
    }

    // The note and idea editors (the idea's list of projects filled),
    // beside the engine's rewrite of the same file.
    const TEditorTimes noteTimes = MeasureItemEditor<TfrmDLGNote>(editor, doc, QStringLiteral("Note"), reps,
                                                                  EditNoteThroughDialog, AddNoteThroughDialog);
    // Runs on the file that the note measurement has already added to.
    const TEditorTimes ideaTimes = MeasureItemEditor<TfrmDLGIdea>(editor, doc, QStringLiteral("Idea"), reps,
                                                                  EditIdeaThroughDialog, AddIdeaThroughDialog);
    // A list of 5,000 entries in the same document: its editor opened (the
    // file read, the entries sorted and shown), and opened and saved (OK:
    // the list written in one transaction, its row placed).
    double bigListOpen = 0, bigListSave = 0, aloneOpen = 0, aloneSave = 0;
    {
        TListRecord list = NewListRecord(QStringLiteral("bench"), QStringLiteral("bench"), QDateTime::currentDateTime());
        // One fixed ID ties together the section written to a file and the row handed to the
        // editor.
        list.ID = QStringLiteral("{B16L1570-0000-0000-0000-000000005000}");
        // 7919 and 5000 have no common factor, so each number from 0 to 4999 comes up exactly once
        // but out of order: 0, 2919, 838 and so on. The editor therefore gets entries that really
        // need sorting.
        for (int i = 0; i < 5000; ++i)
            list.Entries.append({QStringLiteral("entry %1").arg((i * 7919) % 5000), QStringLiteral("https://example.org/%1").arg(i),
                                 i % 3 == 0});
        const TListRow row = ListRow(list);
        // In a document of its own, and in the large document with the
        // window's row placed.
        auto measure = [&](const QString &path, bool place, double &open, double &save) {
            TItemWrite write;
            write.Section = ListSection(list, TWritePath::EditorAdd);
            write.AddToContent = true;
            WriteItem(path, write, QStringLiteral("bench"), QDateTime::currentDateTime());
            DialogHook<TfrmDLGList>() = [](TfrmDLGList &) { return false; };
            open = MedianMs(reps, [&] { EditListThroughDialog(editor, path, row); });
            DialogHook<TfrmDLGList>() = [](TfrmDLGList &) { return true; };
            save = MedianMs(reps, [&] {
                const std::optional<TWrittenItem> saved = EditListThroughDialog(editor, path, row);
                if (saved && place)
                    editor->PlaceItemRow(saved->Row, false, saved->Stamps);
            });
            DialogHook<TfrmDLGList>() = nullptr;
            WaitForBackups();
        };
        QTemporaryDir alone;
        const QString alonePath = alone.filePath(QStringLiteral("list.Orlimo"));
        QFile::remove(alonePath);
        {
            // The inner scope closes the file, so its text is on disk before WriteItem opens it.
            // An empty Content list is all the starting document holds.
            QFile f(alonePath);
            if (f.open(QIODevice::WriteOnly))
                f.write("[Content]\r\nCount=0\r\n");
        }
        measure(alonePath, false, aloneOpen, aloneSave);
        measure(doc, true, bigListOpen, bigListSave);
    }

    // A task with 2,000 efforts and 500 sub-tasks: its editor opened (the
    // file read, the lists shown, the totals computed) and Calculate.
    double bigTaskOpen = 0, bigTaskCalculate = 0;
    {
        TTaskRecord task = NewTaskRecord(QStringLiteral("bench"), QStringLiteral("bench"), QDateTime::currentDateTime(),
                                         TWritePath::EditorAdd);
        task.ID = QStringLiteral("{B16T0000-0000-0000-0000-000000002000}");
        // The dates repeat after 300 days, so effort 300 falls on the same day as effort 0. Starts
        // lie between 8:00 and 8:59 and ends between 17:00 and 17:59, so each effort has a
        // positive length: number 59 runs from 8:59 to 17:53.
        for (int i = 0; i < 2000; ++i)
            task.Efforts.append({QStringLiteral("effort %1").arg(i), DateToText(QDate(2026, 1, 1).addDays(i % 300)),
                                 TimeToText(QTime(8, i % 60)), TimeToText(QTime(17, (i * 7) % 60)),
                                 QStringLiteral("summary"), QStringLiteral("bench")});
        for (int i = 0; i < 500; ++i)
            task.SubTasks.append({QStringLiteral("sub-task %1").arg(i), QStringLiteral("ann"), QStringLiteral("roof"),
                                  DateToText(QDate(2026, 2, 1)), QStringLiteral("summary"), i % 2 == 0});
        QTemporaryDir alone;
        const QString path = alone.filePath(QStringLiteral("task.Orlimo"));
        {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write("[Content]\r\nCount=0\r\n");
        }
        TItemWrite write;
        write.Section = TaskSection(task, TWritePath::EditorAdd);
        write.AddToContent = true;
        WriteItem(path, write, QStringLiteral("bench"), QDateTime::currentDateTime());
        const TListRow row = TaskRow(task);
        DialogHook<TfrmDLGToDo>() = [](TfrmDLGToDo &) { return false; };
        bigTaskOpen = MedianMs(reps, [&] { EditTaskThroughDialog(editor, path, row); });
        // The button can only be timed while the dialog is open, so the whole measurement runs
        // inside the hook. Returning false then cancels the dialog.
        DialogHook<TfrmDLGToDo>() = [&](TfrmDLGToDo &dialog) {
            bigTaskCalculate = MedianMs(reps, [&] { dialog.btnCalculateClick(); });
            return false;
        };
        // Opened once more just to let the hook run; this call itself is not timed.
        EditTaskThroughDialog(editor, path, row);
        DialogHook<TfrmDLGToDo>() = nullptr;
        WaitForBackups();
    }

    // A project of 1,000 tasks with 10 efforts each in this document: its
    // editor opened, Calculate with nothing changed and after a change of
    // the file, and a task added from it.
    double projectOpen = 0, projectCalculate = 0, projectCalculateChanged = 0, projectTaskAdd = 0;
    {
        const QDateTime now = QDateTime::currentDateTime();
        TProjectRecord project = NewProjectRecord(QStringLiteral("bench"), QStringLiteral("bench"), now);
        project.ID = QStringLiteral("{B16P0000-0000-0000-0000-000000001000}");
        {
            // All sections go through one TBigIniFile and a single UpdateFile, instead of a write
            // of the file for each of the 1,000 tasks. The scope ends before the project's editor
            // reads the file.
            TBigIniFile ini(doc);
            for (int t = 0; t < 1000; ++t) {
                TTaskRecord task = NewTaskRecord(QStringLiteral("bench"), QStringLiteral("bench"), now,
                                                 TWritePath::EditorAdd);
                // The number is padded with zeros to twelve digits, so task 7 ends in 000000000007
                // and the IDs stay distinct.
                task.ID = QStringLiteral("{B16T0000-0000-0000-0000-%1}").arg(t, 12, 10, QLatin1Char('0'));
                task.Title = QStringLiteral("project task %1").arg(t);
                for (int e = 0; e < 10; ++e)
                    task.Efforts.append({QStringLiteral("effort %1").arg(e), DateToText(QDate(2026, 1, 1)),
                                         TimeToText(QTime(8, e)), TimeToText(QTime(9, e * 3)), QString(),
                                         QStringLiteral("bench")});
                const TItemSection section = TaskSection(task, TWritePath::EditorAdd);
                for (const auto &[key, value] : section.Values())
                    ini.WriteString(task.ID, key, value);
                // The project refers to its tasks by ID. Only the project's own ID is put into
                // Content below, so these tasks are reached through the project.
                project.ProjectTasks << task.ID;
            }
            const TItemSection section = ProjectSection(project, TWritePath::EditorAdd);
            for (const auto &[key, value] : section.Values())
                ini.WriteString(project.ID, key, value);
            QStringList content;
            ReadNumberedList(ini, "Content", content);
            content << project.ID;
            WriteNumberedList(ini, "Content", content);
            ini.UpdateFile();
        }
        const TListRow row = ProjectRow(project);
        DialogHook<TfrmDLGProject>() = [](TfrmDLGProject &) { return false; };
        projectOpen = MedianMs(reps, [&] { EditProjectThroughDialog(editor, doc, row); });
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            auto *calculate = dialog.findChild<QPushButton *>(QStringLiteral("btnCalculate"));
            projectCalculate = MedianMs(reps, [&] { calculate->click(); });
            int shift = 0;
            // Only the modification time changes, not the contents. It moves one second further
            // ahead on each run, so two runs within the same second still see different times.
            projectCalculateChanged = MedianMs(
                reps,
                [&] {
                    QFile f(doc);
                    if (f.open(QIODevice::ReadWrite))
                        f.setFileTime(QDateTime::currentDateTime().addSecs(++shift), QFileDevice::FileModificationTime);
                },
                [&] { calculate->click(); });
            // The Add button opens a task dialog on top of the project dialog, so the inner hook
            // must be in place before the click; true confirms the new task.
            DialogHook<TfrmDLGToDo>() = [](TfrmDLGToDo &) { return true; };
            QElapsedTimer clock;
            QList<double> adds;
            // Timed by hand and without a warm-up run, so there are exactly reps samples. Each
            // click adds one more task to the file.
            for (int i = 0; i < reps; ++i) {
                clock.start();
                dialog.btnAddTaskClick();
                adds << double(clock.nsecsElapsed()) / 1e6;
            }
            std::sort(adds.begin(), adds.end());
            projectTaskAdd = adds.value(adds.size() / 2);
            DialogHook<TfrmDLGToDo>() = nullptr;
            return false;
        };
        EditProjectThroughDialog(editor, doc, row);
        DialogHook<TfrmDLGProject>() = nullptr;
        WaitForBackups();
    }

    // Measured after the steps above have added their items, so the ratios printed later compare
    // against the grown file.
    double itemRewrite = 0;
    {
        TBigIniFile ini(doc);
        itemRewrite = MedianMs(reps, [&] {
            // Nothing in the file was changed, so it is marked as modified before each pass to
            // have UpdateFile write it.
            ini.SetModified(true);
            ini.UpdateFile();
        });
    }

    // The trash with 1,000 items: the dialog's list, then restoring them all
    // at once, then removing them for good (on a copy each time).
    delete editor;
    // Null until a new window is opened further down, so the pointer never refers to the deleted
    // one.
    editor = nullptr;
    WaitForBackups();
    constexpr int trashed = 1000;
    QStringList trashIds;
    // Moves a block out of the middle of Content: with 10,000 entries those at 5000 to 5999. mid()
    // stops at the end of the list, so 1,500 entries yield just 750, and the removal uses the
    // number really taken. trashIds keeps them for the restore and remove steps.
    auto fillTrash = [&](const QString &path) {
        TBigIniFile ini(path);
        QStringList content;
        ReadNumberedList(ini, "Content", content);
        trashIds = content.mid(content.size() / 2, trashed);
        content.remove(content.size() / 2, trashIds.size());
        WriteNumberedList(ini, "Content", content);
        WriteNumberedList(ini, "Trash", trashIds);
        ini.UpdateFile();
    };
    fillTrash(doc);
    const double trashRead = MedianMs(reps, [&] { ReadTrashEntries(doc); });
    // The whole command from a window: save, the dialog's list, closed, and
    // the document loaded again.
    editor = new TfrmEditor;
    editor->LoadDocument(doc);
    const double trashCommand = MedianMs(
        reps, [] { WaitForBackups(); },
        [&] {
            CloseNextModal();
            editor->Action("actContentViewTrash")->trigger();
        });
    delete editor;
    editor = nullptr;
    WaitForBackups();
    const QString scratch = temp.filePath("trash.Orlimo");
    // Restoring and removing both use up the trash, so each run needs a full one. The old scratch
    // file goes first because QFile::copy refuses an existing target.
    auto freshCopy = [&] {
        QFile::remove(scratch);
        QFile::copy(doc, scratch);
    };
    const TTrashRows all{QSet<QString>(trashIds.cbegin(), trashIds.cend()), trashIds};
    const double trashRestore = MedianMs(reps, freshCopy, [&] { RestoreFromTrash(scratch, trashIds, all); });
    const double trashRemove = MedianMs(reps, freshCopy, [&] { RemoveFromTrash(scratch, trashIds, all); });

    // The dialog on a large trash: half of 40,000 entries (or of two fifths
    // of a smaller document) restored at once through the dialog (answering
    // its question), rows taken out in one pass.
    qsizetype bigTrash = 40000;
    // Moves entries from the front of Content to the end of the Trash list, behind those already
    // there. 99,000 entries give 39,600, since two fifths is below the cap; 200,000 give the full
    // 40,000.
    auto fillBigTrash = [&] {
        QFile::remove(scratch);
        QFile::copy(doc, scratch);
        TBigIniFile ini(scratch);
        QStringList content, trash;
        ReadNumberedList(ini, "Content", content);
        ReadNumberedList(ini, "Trash", trash);
        bigTrash = std::min<qsizetype>(40000, content.size() * 2 / 5);
        trash += content.mid(0, bigTrash);
        content.remove(0, bigTrash);
        WriteNumberedList(ini, "Content", content);
        WriteNumberedList(ini, "Trash", trash);
        ini.UpdateFile();
    };
    TUserSeams::Install();
    std::unique_ptr<TfrmDLGTrash> trashDialog;
    const double bigRestore = MedianMs(
        reps,
        [&] {
            fillBigTrash();
            // The dialog is built, loaded and its rows selected in the untimed preparation, which
            // leaves only the click for the clock. Assigning the new dialog destroys the one from
            // the previous run.
            trashDialog = std::make_unique<TfrmDLGTrash>();
            trashDialog->LoadTrash(scratch);
            auto *list = trashDialog->findChild<QTreeWidget *>(QStringLiteral("lvTrash"));
            // Every second row, so the selected rows never touch and the list has to lose rows
            // scattered over its whole length.
            for (int row = 0; row < list->topLevelItemCount(); row += 2)
                list->topLevelItem(row)->setSelected(true);
            // One answer for each run, queued before the click, because the question comes up
            // while the click is being handled.
            TUserSeams::QueueYesNo(mrYes);
        },
        [&] { trashDialog->findChild<QToolButton *>(QStringLiteral("btnUndo"))->click(); });
    // The dialog is destroyed while the seams are still installed.
    trashDialog.reset();
    TUserSeams::Uninstall();

    std::printf("\n== Note browser ==\n");
    Goal("first page (document read, link index built)", browserFirst, 500, "ms");
    Goal("a later page", browserLater, 50, "ms");

    // The yardstick for the ratios in the item and project editor sections below.
    std::printf("\n  %-44s %10.1f ms\n", "TBigIniFile rewrite of the document", itemRewrite);
    PrintItemEditor("Note", noteTimes, itemRewrite);
    PrintItemEditor("Idea", ideaTimes, itemRewrite);
    std::printf("\n== List editor, 5,000 entries ==\n");
    Goal("alone in its document: opened", aloneOpen, 300, "ms");
    Goal("alone in its document: opened and saved", aloneSave, 300, "ms");
    Goal("in this document: opened", bigListOpen, 300, "ms");
    std::printf("  %-44s %10.1f ms\n", "in this document: opened, saved, row placed", bigListSave);

    std::printf("\n== Task editor, 2,000 efforts and 500 sub-tasks ==\n");
    Goal("opened (file read, lists shown, totals)", bigTaskOpen, 300, "ms");
    Goal("Calculate", bigTaskCalculate, 20, "ms");

    std::printf("\n== Project editor, 1,000 tasks of 10 efforts ==\n");
    Goal("opened (file read, tasks, ideas, totals)", projectOpen, 500, "ms");
    Goal("Calculate, nothing changed", projectCalculate, 20, "ms");
    Goal("Calculate after the file changed", projectCalculateChanged, 300, "ms");
    std::printf("  %-44s %10.1f ms\n", "a task added (dialog, write, totals)", projectTaskAdd);
    Goal("a task added / rewrite", itemRewrite > 0 ? projectTaskAdd / itemRewrite : 0, 3, "x");

    std::printf("\n== Tags, properties and trash ==\n");
    std::printf("  %-44s %10.1f ms\n", "MergeDocumentTags (all rows, config written)", merge);
    std::printf("  %-44s %10.1f ms\n", "properties dialog opened from the window", propsDialog);
    std::printf("  %-44s %10.1f ms\n", "properties: read for the dialog", propsRead);
    std::printf("  %-44s %10.1f ms\n", "properties: write on OK", propsWrite);
    std::printf("  %-44s %10.1f ms\n", "trash of 1,000: list for the dialog", trashRead);
    std::printf("  %-44s %10.1f ms\n", "trash of 1,000: Trash command, closed at once", trashCommand);
    std::printf("  %-44s %10.1f ms\n", "trash of 1,000: restore all", trashRestore);
    std::printf("  %-44s %10.1f ms\n", "trash of 1,000: remove all for good", trashRemove);
    std::printf("  %-44s %10.1f ms\n",
                qPrintable(QStringLiteral("trash dialog: restore %1 of %2").arg((bigTrash + 1) / 2).arg(bigTrash + trashed)),
                bigRestore);
    return 0;
}
