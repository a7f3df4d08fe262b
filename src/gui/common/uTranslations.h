// The language of the windows: the program's texts and Qt's own (standard
// buttons, file dialogs), in the first of the user's languages that the
// program has a translation for.
#pragma once

#include <QString>

class QLocale;

// Installs the program's translation (built in under ":/i18n") and Qt's
// own of the same language for the locale's user-interface languages, in
// their order. Returns the language installed ("de"), or an empty string
// when none of them has a translation: the windows then show the program's
// own English texts. Documents and the configuration never see a
// translated word, whatever is installed.
QString InstallTranslations(const QLocale &locale);
