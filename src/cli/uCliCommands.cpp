/*
 * Keeps the table of commands and derives both option parsing and the bash completion script from
 * it. ParseCliCommand looks a command up by name and hands its option words to ParseCliOptions.
 * BashCompletion walks the same table several times and joins fixed shell text with generated case
 * lines, those for choices coming from ChoiceCases. The table is built on the first call of
 * CliCommands and is not changed afterwards.
 */
#include "cli/uCliCommands.h"

namespace {

QStringList Words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A bash word list, each word as it is (the table holds no quotes).
QString Joined(const QStringList &words)
{
    return words.join(QLatin1Char(' '));
}

} // namespace

const QList<TCliCommand> &CliCommands();

namespace {

// The "case" lines that offer the choices of the options' values (options)
// or of the positional arguments, each as "'COMMAND WORD')".
QString ChoiceCases(bool options)
{
    QString cases;
    // For add this gives 'add --priority') with its six words when options is true, and 'add
    // KIND') when it is false. The hash has no fixed order, which does no harm because no two
    // patterns are equal. An option's line ends with return so the later steps do not add to its
    // answers; the positional lines come last and need none.
    for (const TCliCommand &command : CliCommands())
        for (auto it = command.Choices.cbegin(); it != command.Choices.cend(); ++it)
            if (it.key().startsWith(QLatin1Char('-')) == options)
                cases += QStringLiteral("    '%1 %2') _orlimo_reply compgen -W '%3' -- \"$cur\"%4 ;;\n")
                             .arg(command.Name, it.key(), Joined(it.value()),
                                  options ? QStringLiteral("; return") : QString());
    return cases;
}

} // namespace

const QList<TCliCommand> &CliCommands()
{
    // Kept until the program ends, so the references CliCommand returns stay valid. The braces
    // follow the field order of TCliCommand; two lists swapped would still compile.
    static const QList<TCliCommand> commands = [] {
        TCliCommand list{QStringLiteral("list"), Words("DOC"), {}, Words("--json"), {}, {}};
        TCliCommand search{QStringLiteral("search"), Words("DOC TEXT"), {}, Words("--json"), {}, {}};
        // Parsing is given just ValueOptions and Flags, so Choices do not make it refuse a wrong
        // priority. A key in Choices must be spelled as in Positional or ValueOptions, or the
        // completion never matches it. --content stands in both option lists because it takes a
        // value and that value is a file.
        TCliCommand add{QStringLiteral("add"),
                        Words("DOC KIND"),
                        Words("--title --summary --tags --folder --priority --due --content --wait"),
                        {},
                        {{QStringLiteral("KIND"), Words("note task todo list journal idea")},
                         {QStringLiteral("--priority"), Words("Lowest Low Medium High very-high Urgent")}},
                        Words("--content")};
        TCliCommand exporting{QStringLiteral("export"),
                              Words("DOC"),
                              Words("--format --kind --tag -o --output"),
                              {},
                              {{QStringLiteral("--format"), Words("csv md html ics")},
                               {QStringLiteral("--kind"), Words("note task todo list project journal idea")}},
                              Words("-o --output")};
        TCliCommand timesheet{QStringLiteral("timesheet"),
                              Words("DOC"),
                              Words("--from --to --by --person"),
                              Words("--csv"),
                              {{QStringLiteral("--by"), Words("day week month")}},
                              {}};
        return QList<TCliCommand>{list, search, add, exporting, timesheet};
    }();
    return commands;
}

const TCliCommand &CliCommand(const QString &name)
{
    for (const TCliCommand &command : CliCommands())
        if (command.Name == name)
            return command;
    // Getting here is undefined behaviour, so name must be in the table, in the same case.
    Q_UNREACHABLE();
}

std::optional<QString> ParseCliCommand(const QString &name, QStringList args, TCliOptions &out)
{
    const TCliCommand &command = CliCommand(name);
    return ParseCliOptions(std::move(args), command.ValueOptions, out, command.Flags);
}

QString BashCompletion()
{
    QStringList names;
    for (const TCliCommand &command : CliCommands())
        names << command.Name;
    QString script = QStringLiteral(
        "# bash completion for orlimo-cli; written by \"orlimo-cli --completion bash\"\n"
        "# The answers of a command, one per line (a file name may hold blanks).\n"
        "_orlimo_reply()\n"
        "{\n"
        "    local answers\n"
        "    answers=$(\"$@\")\n"
        "    local IFS=$'\\n'\n"
        "    COMPREPLY=($answers)\n"
        "}\n"
        "_orlimo_documents()\n"
        "{\n"
        "    compgen -f -X '!*.[Oo]rlimo' -- \"$1\"\n"
        "    compgen -d -- \"$1\"\n"
        "}\n"
        "_orlimo_cli()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    COMPREPLY=()\n"
        "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
        "        _orlimo_reply compgen -W '%1 --help --version' -- \"$cur\"\n"
        "        return\n"
        "    fi\n"
        "    local cmd=${COMP_WORDS[1]} values='' flags='' files='' positional=''\n"
        "    case $cmd in\n")
                         .arg(Joined(names));
    // For export this writes values='--format --kind --tag -o --output', flags='', files='-o
    // --output' and positional='DOC'. The shell code below splits these strings at blanks.
    for (const TCliCommand &command : CliCommands())
        script += QStringLiteral("    %1) values='%2'; flags='%3'; files='%4'; positional='%5' ;;\n")
                      .arg(command.Name, Joined(command.ValueOptions), Joined(command.Flags),
                           Joined(command.FileOptions), Joined(command.Positional));
    script += QStringLiteral("    *) return ;;\n    esac\n");
    // The choices of an option's value, then a file, then nothing to offer.
    script += QStringLiteral("    case \"$cmd $prev\" in\n");
    // Choices and files must be tried before the loop over $values: --format and -o are in that
    // list too, and the loop returns with nothing to offer.
    script += ChoiceCases(true);
    script += QStringLiteral(
        "    esac\n"
        "    local word\n"
        "    for word in $files; do\n"
        "        if [ \"$prev\" = \"$word\" ]; then _orlimo_reply compgen -f -- \"$cur\"; return; fi\n"
        "    done\n"
        "    for word in $values; do\n"
        "        [ \"$prev\" = \"$word\" ] && return\n"
        "    done\n"
        "    if [[ $cur == -* ]]; then\n"
        "        _orlimo_reply compgen -W \"$values $flags\" -- \"$cur\"\n"
        "        return\n"
        "    fi\n"
        "    # Which positional argument this is: the words before it that are\n"
        "    # neither options nor their values.\n"
        "    local i n=0 skip=0\n"
        "    for ((i = 2; i < COMP_CWORD; i++)); do\n"
        "        word=${COMP_WORDS[i]}\n"
        "        if [ $skip -eq 1 ]; then skip=0; continue; fi\n"
        "        case \" $values \" in *\" $word \"*) skip=1; continue ;; esac\n"
        "        [[ $word == -* ]] && continue\n"
        "        n=$((n + 1))\n"
        "    done\n"
        "    local names=($positional) name\n"
        "    name=${names[n]}\n"
        "    case \"$cmd $name\" in\n");
    // After "add my.orlimo --title Call" the loop counts my.orlimo, skips --title and its value,
    // and ends with n=1, so the name is KIND and 'add KIND') offers the kinds. Past the last
    // positional argument the name is empty and no pattern matches.
    script += ChoiceCases(false);
    script += QStringLiteral(
        "    *' DOC') _orlimo_reply _orlimo_documents \"$cur\" ;;\n"
        "    esac\n"
        "}\n"
        "complete -o filenames -F _orlimo_cli orlimo-cli\n");
    return script;
}
