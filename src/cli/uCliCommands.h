// orlimo-cli's commands and their arguments as one table: the commands
// read their options through it, and the shell completion is generated
// from it, so the two cannot drift apart.
#pragma once

#include "cli/uCliOptions.h"

#include <QHash>
#include <QString>
#include <QStringList>

struct TCliCommand
{
    QString Name;
    QStringList Positional;   // "DOC", "KIND", "TEXT", in order
    QStringList ValueOptions; // options followed by a value
    QStringList Flags;        // options without a value
    // The values an option (or a positional argument, by its name) takes.
    QHash<QString, QStringList> Choices;
    // Options whose value is a file.
    QStringList FileOptions;
};

const QList<TCliCommand> &CliCommands();
// The command of that name; every name the program runs is in the table.
const TCliCommand &CliCommand(const QString &name);

// Reads a command's arguments with the options the table gives it.
std::optional<QString> ParseCliCommand(const QString &name, QStringList args, TCliOptions &out);

// The bash completion script for orlimo-cli ("orlimo-cli --completion
// bash"): commands, each command's options, the choices of an option's
// value, documents for DOC and files where a file is asked for.
QString BashCompletion();
