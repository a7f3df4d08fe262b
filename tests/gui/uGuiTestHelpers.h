// Shared pieces of the window tests.
#pragma once

#include "uConfig.h"
#include "uSeams.h"
#include "uShellState.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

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
        Current() = this;
    }
    // A folder replaced by a newer one (a test whose cleanup stopped at a
    // failed check) leaves the seam to the newer one, so the following
    // tests still never open a real question window.
    ~TGuiTestFolder()
    {
        if (Current() == this) {
            TUserSeams::Uninstall();
            Current() = nullptr;
        }
    }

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

private:
    static TGuiTestFolder *&Current()
    {
        static TGuiTestFolder *current = nullptr;
        return current;
    }
};

// Arm before the call that opens a modal dialog: once a modal dialog other
// than `outer` is up, `act` runs on it (and must close it). Reports a
// failure when none comes within a few seconds.
inline void WhenModal(std::function<void(QWidget *)> act, QWidget *outer = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QPointer<QWidget> skip(outer);
    QObject::connect(timer, &QTimer::timeout, [timer, skip, act, left = 500]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != skip && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (--left == 0) {
            timer->stop();
            timer->deleteLater();
            QTest::qFail("no modal dialog came", __FILE__, __LINE__);
        }
    });
    timer->start();
}
