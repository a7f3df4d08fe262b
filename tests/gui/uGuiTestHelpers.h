// Shared pieces of the window tests.
#pragma once

#include "uConfig.h"
#include "uSeams.h"
#include "uShellState.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A temporary folder that holds the configuration and the documents of one
// test, with the question seam installed.
class TGuiTestFolder
{
public:
    TGuiTestFolder()
    {
        qputenv("ORLIMO_CONFIG_DIR", QFile::encodeName(Dir.filePath(QStringLiteral("config"))));
        Shell().ConfigPath = ConfigPath();
        Shell().LastDir = Dir.path() + QLatin1Char('/');
        TUserSeams::Install();
    }
    ~TGuiTestFolder() { TUserSeams::Uninstall(); }

    QString Path(const QString &name) const { return Dir.filePath(name); }
    // A copy of a fixture from tests/data under a name of the test's own.
    QString CopyFixture(const QString &fixture, const QString &name) const
    {
        const QString target = Path(name);
        QFile::remove(target);
        QFile::copy(QStringLiteral(ORLIMO_TEST_DATA "/") + fixture, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        return target;
    }

    QTemporaryDir Dir;
};
