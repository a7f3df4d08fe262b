// Shared pieces of the window tests.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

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
