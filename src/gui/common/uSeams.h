// One seam for everything that asks the user: message boxes, yes/no
// questions, input boxes and the file dialogs. A test installs the seam, queues the
// answers, and afterwards reads what was asked; no window opens then.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

// Modal results of the question dialog.
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

struct TAskedQuestion
{
    enum TKind { Message, YesNo, OpenFile, SaveFile, Input };
    TKind Kind;
    QString Title;    // message title, dialog caption
    QString Text;     // message text, question, input prompt, or the starting folder of a file dialog
    QString Default;  // the text an input box offered; "No" for a question whose default answer is No
};

// How a yes/no question looks: which button Enter presses, and the
// document it is about. Every question window is titled by one rule,
// QuestionCaption: the program's name, and the document's file name when
// the question is about a document.
struct TQuestionStyle
{
    // Not shown: kept so that code written when each caller chose its own
    // caption still builds. Set Document instead.
    QString Caption{};
    bool DefaultNo = false;
    // The path of the document the question is about; empty when none.
    QString Document{};
};

// "Orlimo", or "Orlimo - Work.Orlimo" for a question about the document
// at documentPath.
QString QuestionCaption(const QString &documentPath = QString());

class TUserSeams
{
public:
    // From Install() until Uninstall() every question is recorded and
    // answered from the queues (an empty queue answers "closed": mrCancel,
    // or no file chosen).
    static void Install();
    static void Uninstall();
    static bool Installed();

    static void QueueYesNo(int answer);
    static void QueueOpenFile(const QString &path);  // empty: cancelled
    static void QueueSaveFile(const QString &path);  // empty: cancelled
    // Several files chosen at once; an empty list: cancelled.
    static void QueueOpenFiles(const QStringList &paths);
    // The text an input box returns; a null string: cancelled.
    static void QueueInput(const QString &text);
    // Answers queued but not used yet.
    static int PendingAnswers();

    static const QList<TAskedQuestion> &Asked();
    static void ClearAsked();

    // Runs while a recorded message box would be on the screen, after it
    // was recorded. A test holds the box open by running an event loop here,
    // as the box's own modal loop would; empty: the box closes at once.
    static void SetMessageHook(std::function<void(const TAskedQuestion &)> hook);

    // For the dialogs themselves: true when the seam answered.
    static bool RecordMessage(const QString &title, const QString &text);
    static bool AnswerYesNo(const QString &question, const TQuestionStyle &style, int &answer);
    static bool AnswerOpenFile(const QString &caption, const QString &folder, QString &path);
    static bool AnswerSaveFile(const QString &caption, const QString &folder, QString &path);
    static bool AnswerOpenFiles(const QString &caption, const QString &folder, QStringList &paths);
    static bool AnswerInput(const QString &caption, const QString &prompt, const QString &def, QString &text);

    // Addresses, mail links and files handed to the system while installed
    // (recorded instead of opened).
    static const QList<QUrl> &Opened();
    static bool RecordOpen(const QUrl &url);
};

// The open-file dialog for documents ("Orlimo Documents (*.Orlimo)"): an
// existing file, or empty when cancelled.
QString AskOpenDocument(QWidget *parent, const QString &folder);
// The save dialog for documents (default extension ".Orlimo"); empty when
// cancelled.
QString AskSaveDocument(QWidget *parent, const QString &folder);
// The same dialog choosing several documents at once; empty when cancelled.
QStringList AskOpenDocuments(QWidget *parent, const QString &folder);
// A save dialog for any file: start is a folder or a proposed path,
// filter the dialog's file types ("CSV (*.csv)"), suffix what a name
// without one gets. Empty when cancelled.
QString AskSaveFile(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                    const QString &suffix);

// Several files of any kind (the task's associated files); empty when
// cancelled.
QStringList AskOpenAnyFiles(QWidget *parent, const QString &caption, const QString &folder);

// A simple input box with caption, prompt and default text: the text
// entered, or a null string when cancelled.
QString AskInputText(QWidget *parent, const QString &caption, const QString &prompt, const QString &def = QString());

// A test's stand-in for one kind of modal dialog: while the seam is
// installed the dialog is not shown; the hook, when set, fills it and
// answers OK (true) or Cancel (false).
template <class TDialog> std::function<bool(TDialog &)> &DialogHook()
{
    static std::function<bool(TDialog &)> hook;
    return hook;
}

// Shows the dialog modally, or under the seam hands it to its hook; true
// on OK. A hook that did not close the dialog has it closed with its
// answer, so the dialog finishes as after a real run.
template <class TDialog> bool RunModal(TDialog &dialog)
{
    if (TUserSeams::Installed()) {
        const auto &hook = DialogHook<TDialog>();
        bool finished = false;
        const QMetaObject::Connection watch =
            QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished] { finished = true; });
        const bool ok = hook && hook(dialog);
        QObject::disconnect(watch);
        if (!finished)
            dialog.done(ok ? QDialog::Accepted : QDialog::Rejected);
        return ok;
    }
    return dialog.exec() == QDialog::Accepted;
}
