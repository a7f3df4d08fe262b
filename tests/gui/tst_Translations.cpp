// The windows in German, as on a German system: captions, menus and a
// dialog speak German while everything written into the document stays in
// English; and the German translation file is complete, each translation
// keeping the placeholders of its text.
#include "common/uTranslations.h"
#include "editor/uContentsModel.h"
#include "items/uDLGEffort.h"
#include "items/uDLGToDo.h"
#include "items/uEffortList.h"
#include "shell/uMain.h"
#include "uGuiTestHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

const QString GermanFile = QStringLiteral(ORLIMO_SOURCE_DIR "/translations/orlimo_de.ts");

QByteArray Document()
{
    return "[Content]\r\nCount=1\r\n1={N}\r\n[{N}]\r\nType=Note\r\nTitle=Shopping\r\n";
}

// The placeholders %1 to %9 a text holds.
QSet<QString> Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
        found.insert(m.captured());
    return found;
}

struct TMessage
{
    QString Context, Source;
    QStringList Translations; // one, or one per plural form
    QString Type;             // "unfinished", "vanished", ...: not in use
};

// The messages of a .ts file, as lupdate and Qt Linguist write it.
QList<TMessage> ReadTsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TMessage> messages;
    QString context;
    bool inMessage = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            inMessage = false;
        } else if (name == QLatin1String("name") && !inMessage) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
            inMessage = true;
        } else if (inMessage && name == QLatin1String("source")) {
            messages.last().Source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (inMessage && name == QLatin1String("translation")) {
            TMessage &m = messages.last();
            m.Type = xml.attributes().value(QLatin1String("type")).toString();
            // A counted text holds one form per plural instead of text.
            if (!m.Source.contains(QLatin1String("%n")))
                m.Translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (inMessage && name == QLatin1String("numerusform")) {
            messages.last().Translations << xml.readElementText();
        }
    }
    return xml.hasError() ? QList<TMessage>{} : messages;
}

} // namespace

class tst_Translations : public TEditorWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A language the program has no file for keeps its English texts,
        // and Qt's.
        QCOMPARE(InstallTranslations(QLocale(QLocale::Swahili, QLocale::Kenya)), QString());
        QCOMPARE(TfrmEditor::tr("&File"), QStringLiteral("&File"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // German, as main() does on a German system, for every test here.
        QCOMPARE(InstallTranslations(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    void windowsSpeakGerman();
    void storedValuesStayEnglish();
    void germanFileIsComplete_data();
    void germanFileIsComplete();

    void init()
    {
        if (QTest::currentTestFunction() != QLatin1String("germanFileIsComplete"))
            QVERIFY(OpenEditor(QStringLiteral("Team.Orlimo"), Document(), QDateTime({2026, 5, 4}, {9, 30})));
    }
    void cleanup()
    {
        if (FFolder)
            CloseEditor();
    }
};

void tst_Translations::windowsSpeakGerman()
{
    QCOMPARE(FEditor->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
    QCOMPARE(FEditor->Action(QStringLiteral("actContentAddTask"))->text(), QStringLiteral("&Aufgabe hinzufügen"));
    QVERIFY(RibbonTabButtons(FEditor, QStringLiteral("Allgemein")).contains(QStringLiteral("Speichern unter...")));
    QCOMPARE(FEditor->ContentsModel()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Priorität"));

    TfrmMain tray;
    QMenu *menu = tray.findChild<QMenu *>(QStringLiteral("popMain"));
    menu->popup(QPoint(0, 0));
    menu->hide();
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text();
    QVERIFY2(entries.contains(QStringLiteral("Aufgabe hinzufügen zu...")), qPrintable(entries.join(u'|')));
    QVERIFY(entries.contains(QStringLiteral("&Beenden")));
}

// A task added through its dialog with what the dialog proposes: the dialog
// and the list show German words, the file holds the English ones.
void tst_Translations::storedValuesStayEnglish()
{
    QString title, priority;
    DialogHook<TfrmDLGToDo>() = [&](TfrmDLGToDo &dialog) {
        title = dialog.windowTitle();
        priority = dialog.findChild<QComboBox *>(QStringLiteral("cboPriority"))->currentText();
        dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Dach flicken"));
        DialogHook<TfrmDLGEffort>() = [](TfrmDLGEffort &) { return true; };
        dialog.Efforts()->btnAddEffortClick();
        return true;
    };
    TriggerCommand(FEditor, "actContentAddTask");
    QCOMPARE(title, QStringLiteral("Orlimo :: Aufgabe bearbeiten"));
    QCOMPARE(priority, QStringLiteral("Mittel"));

    const TContentsModel *rows = FEditor->ContentsModel();
    QCOMPARE(rows->rowCount(), 2);
    const QString id = rows->Row(1).ID();
    QCOMPARE(rows->data(rows->index(1, TContentsModel::ColType)).toString(), QStringLiteral("Aufgabe"));
    QCOMPARE(rows->data(rows->index(1, 2)).toString(), QStringLiteral("Mittel"));
    QCOMPARE(rows->data(rows->index(0, TContentsModel::ColType)).toString(), QStringLiteral("Notiz"));

    const QList<std::pair<QString, QString>> stored = {
        {QStringLiteral("Type"), QStringLiteral("Task")},
        {QStringLiteral("Priority"), QStringLiteral("Medium")},
        {QStringLiteral("Folder"), QStringLiteral("Default")},
        {QStringLiteral("ForeColor"), QStringLiteral("clWindowText")},
        {QStringLiteral("BackColor"), QStringLiteral("clWindow")},
        {QStringLiteral("Complete"), QStringLiteral("0")},
    };
    for (const auto &[key, value] : stored)
        QCOMPARE(StoredValue(FDoc, id, key), value);
    QVERIFY2(StoredValue(FDoc, id, QStringLiteral("EffortTitle0")).startsWith(QLatin1String("Effort for - [Dach flicken]")),
             qPrintable(StoredValue(FDoc, id, QStringLiteral("EffortTitle0"))));

    // The tree shows the kind in German and still finds the task by its
    // stored word.
    QTreeWidgetItem *node = TreeNode(FEditor, QStringLiteral("Nach Art"), QStringLiteral("Aufgabe"));
    QVERIFY(node);
    ClickTreeNode(FEditor, node);
    QCOMPARE(FEditor->ResultsModel()->rowCount(), 1);
    QCOMPARE(FEditor->ResultsModel()->Row(0).ID(), id);
    node = TreeNode(FEditor, QStringLiteral("Nach Priorität"), QStringLiteral("Mittel"));
    QVERIFY(node);
    ClickTreeNode(FEditor, node);
    QCOMPARE(FEditor->ResultsModel()->rowCount(), 2); // a note shows "Medium" too
}

void tst_Translations::germanFileIsComplete_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("type");
    const QList<TMessage> messages = ReadTsFile(GermanFile);
    QVERIFY2(messages.size() > 500, qPrintable(GermanFile));
    for (const TMessage &m : messages)
        QTest::addRow("%s: %s", qPrintable(m.Context), qPrintable(m.Source.left(60).simplified()))
            << m.Source << m.Translations << m.Type;
}

void tst_Translations::germanFileIsComplete()
{
    QFETCH(QString, source);
    QFETCH(QStringList, translations);
    QFETCH(QString, type);
    QCOMPARE(type, QString());
    QVERIFY(!translations.isEmpty());
    for (const QString &translation : translations) {
        QVERIFY(!translation.isEmpty());
        QCOMPARE(Placeholders(translation), Placeholders(source));
        QCOMPARE(translation.contains(QLatin1String("%n")), source.contains(QLatin1String("%n")));
    }
}

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
