/*
 * Puts questions to the user, or has them answered from queues while the seam is installed. The
 * Ask functions offer their question to the matching Answer method first and show a Qt dialog only
 * when it returns false. An answered question is also recorded, so a test can check what was asked
 * and in which order. All of this lives in one shared state: call Install first, then queue the
 * answers, because Install starts from an empty state.
 */
#include "common/uSeams.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QQueue>

namespace {
struct TSeamState
{
    bool Installed = false;
    QQueue<int> YesNo;
    QQueue<QString> OpenFiles;
    QQueue<QString> SaveFiles;
    QQueue<QStringList> OpenFileLists;
    QQueue<QString> Inputs;
    QList<TAskedQuestion> Asked;
    QList<QUrl> Opened;
    std::function<void(const TAskedQuestion &)> MessageHook;
};

TSeamState &State()
{
    // Made at the first call and shared by all the methods here, with no locking.
    static TSeamState state;
    return state;
}

QString DocumentFilter()
{
    return QObject::tr("Orlimo Documents (*.Orlimo)");
}

} // namespace

void TUserSeams::Install()
{
    // Replacing the whole state drops leftover answers, records and the message hook, so nothing
    // carries over from an earlier run.
    State() = TSeamState();
    State().Installed = true;
}

void TUserSeams::Uninstall()
{
    State() = TSeamState();
}

bool TUserSeams::Installed()
{
    return State().Installed;
}

void TUserSeams::QueueYesNo(int answer)
{
    State().YesNo.enqueue(answer);
}

void TUserSeams::QueueOpenFile(const QString &path)
{
    State().OpenFiles.enqueue(path);
}

void TUserSeams::QueueSaveFile(const QString &path)
{
    State().SaveFiles.enqueue(path);
}

void TUserSeams::QueueOpenFiles(const QStringList &paths)
{
    State().OpenFileLists.enqueue(paths);
}

void TUserSeams::QueueInput(const QString &text)
{
    State().Inputs.enqueue(text);
}

int TUserSeams::PendingAnswers()
{
    const TSeamState &s = State();
    // Counts answers not yet taken, over all five queues; zero after a run means every queued
    // answer was used.
    return int(s.YesNo.size() + s.OpenFiles.size() + s.SaveFiles.size() + s.OpenFileLists.size() + s.Inputs.size());
}

void TUserSeams::SetMessageHook(std::function<void(const TAskedQuestion &)> hook)
{
    State().MessageHook = std::move(hook);
}

const QList<TAskedQuestion> &TUserSeams::Asked()
{
    // A reference to the live list, not a copy: later questions show up in it, and ClearAsked,
    // Install and Uninstall empty it.
    return State().Asked;
}

void TUserSeams::ClearAsked()
{
    State().Asked.clear();
}

const QList<QUrl> &TUserSeams::Opened()
{
    return State().Opened;
}

bool TUserSeams::RecordOpen(const QUrl &url)
{
    if (!State().Installed)
        return false;
    State().Opened.append(url);
    return true;
}

bool TUserSeams::RecordMessage(const QString &title, const QString &text)
{
    if (!State().Installed)
        return false;
    const TAskedQuestion asked{TAskedQuestion::Message, title, text, {}};
    // Recorded before the hook runs, so the hook already finds this message in Asked().
    State().Asked.append(asked);
    // A copy: the hook may end the seam or show another message meanwhile.
    if (const auto hook = State().MessageHook)
        hook(asked);
    return true;
}

QString QuestionCaption(const QString &documentPath)
{
    const QString program = QStringLiteral("Orlimo");
    if (documentPath.isEmpty())
        return program;
    // The folder is left out: for "/home/docs/Work.Orlimo" the caption is "Orlimo - Work.Orlimo".
    return QStringLiteral("%1 - %2").arg(program, QFileInfo(documentPath).fileName());
}

bool TUserSeams::AnswerYesNo(const QString &question, const TQuestionStyle &style, int &answer)
{
    TSeamState &s = State();
    if (!s.Installed)
        return false;
    s.Asked.append({TAskedQuestion::YesNo, QuestionCaption(style.Document), question,
                    style.DefaultNo ? QStringLiteral("No") : QString()});
    // With nothing queued the question counts as cancelled, which a caller testing for mrYes takes
    // as a refusal. answer is left untouched when the seam is not installed.
    answer = s.YesNo.isEmpty() ? mrCancel : s.YesNo.dequeue();
    return true;
}

namespace {
// Records the question and takes the next queued answer (a default-made one
// when the queue is empty: cancelled).
template <typename T>
bool Answer(QQueue<T> &answers, TAskedQuestion asked, T &answer)
{
    TSeamState &s = State();
    if (!s.Installed)
        return false;
    s.Asked.append(std::move(asked));
    // T() is an empty string or an empty list, which is also what the callers get from a cancelled
    // dialog.
    answer = answers.isEmpty() ? T() : answers.dequeue();
    return true;
}
} // namespace

bool TUserSeams::AnswerOpenFile(const QString &caption, const QString &folder, QString &path)
{
    // For the file questions the start folder is recorded in the place where a message has its
    // text.
    return Answer(State().OpenFiles, {TAskedQuestion::OpenFile, caption, folder, {}}, path);
}

bool TUserSeams::AnswerSaveFile(const QString &caption, const QString &folder, QString &path)
{
    return Answer(State().SaveFiles, {TAskedQuestion::SaveFile, caption, folder, {}}, path);
}

bool TUserSeams::AnswerOpenFiles(const QString &caption, const QString &folder, QStringList &paths)
{
    // Recorded as the same kind as a single-file question, though the answer comes from the queue
    // of lists.
    return Answer(State().OpenFileLists, {TAskedQuestion::OpenFile, caption, folder, {}}, paths);
}

bool TUserSeams::AnswerInput(const QString &caption, const QString &prompt, const QString &def, QString &text)
{
    // def is only recorded. An empty queue gives an empty text, not the default.
    return Answer(State().Inputs, {TAskedQuestion::Input, caption, prompt, def}, text);
}

QString AskOpenDocument(QWidget *parent, const QString &folder)
{
    const QString caption = QObject::tr("Open");
    QString path;
    if (TUserSeams::AnswerOpenFile(caption, folder, path))
        return path;
    return QFileDialog::getOpenFileName(parent, caption, folder, DocumentFilter());
}

QString AskSaveDocument(QWidget *parent, const QString &folder)
{
    return AskSaveFile(parent, QObject::tr("Save As"), folder, DocumentFilter(), QStringLiteral("Orlimo"));
}

QString AskSaveFile(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                    const QString &suffix)
{
    QString path;
    // True means the question is settled, even when path is empty.
    if (TUserSeams::AnswerSaveFile(caption, start, path))
        return path;
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds the suffix when the typed name has none: "Work" becomes "Work.Orlimo" for a
    // document.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QStringList AskOpenDocuments(QWidget *parent, const QString &folder)
{
    const QString caption = QObject::tr("Open");
    QStringList paths;
    if (TUserSeams::AnswerOpenFiles(caption, folder, paths))
        return paths;
    return QFileDialog::getOpenFileNames(parent, caption, folder, DocumentFilter());
}

QStringList AskOpenAnyFiles(QWidget *parent, const QString &caption, const QString &folder)
{
    QStringList paths;
    if (TUserSeams::AnswerOpenFiles(caption, folder, paths))
        return paths;
    return QFileDialog::getOpenFileNames(parent, caption, folder, QObject::tr("Any File (*)"));
}

QString AskInputText(QWidget *parent, const QString &caption, const QString &prompt, const QString &def)
{
    QString text;
    if (TUserSeams::AnswerInput(caption, prompt, def, text))
        return text;
    bool ok = false;
    text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, def, &ok);
    // Cancelling and confirming an empty field both give an empty text, so callers cannot tell
    // them apart by isEmpty().
    return ok ? text : QString();
}
