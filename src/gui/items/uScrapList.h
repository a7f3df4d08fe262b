// The scrap list a note, idea or project dialog holds (`lvScrap`) with its
// toolbar: add, edit, delete and, for ideas, the brainstorm. Changes stay
// in the list until the owner's dialog is confirmed.
#pragma once

#include "items/uScraps.h"

#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TScrapList : public QWidget
{
    Q_OBJECT

public:
    explicit TScrapList(QWidget *parent = nullptr);

    // Ideas: the last column reads "Thought", the dialog "Thought : ", and
    // the brainstorm button shows.
    void SetThoughts(bool thoughts);
    bool Thoughts() const { return FThoughts; }
    // Where a new scrap takes its default title and subject from: the
    // owner's title and subject fields as they are when it is added.
    void SetOwnerFields(std::function<QString()> title, std::function<QString()> subject);

    void SetScraps(const QList<TScrap> &scraps);
    QList<TScrap> Scraps() const;
    int Count() const;
    // True once a command changed the list.
    bool Changed() const { return FChanged; }

signals:
    // A command changed the list.
    void ScrapsChanged();

public slots:
    void btnAddScrapClick();
    void btnEditScrapClick();
    void btnDeleteScrapClick();
    // Asks, then shows the thought dialog until Cancel; returns how many
    // thoughts were added.
    int btnBrainStormClick();

private:
    void AddRow(const TScrap &scrap);
    static void SetRow(QTreeWidgetItem *item, const TScrap &scrap);
    TScrap NewScrap() const;
    // The scrap dialog showing a scrap (captioned for thoughts in an idea);
    // the scrap as confirmed, nothing on Cancel.
    std::optional<TScrap> AskScrap(const TScrap &shown, const QString &thoughtCaption);

    QTreeWidget *lvScrap;
    QToolButton *btnAddScrap;
    QToolButton *btnEditScrap;
    QToolButton *btnDeleteScrap;
    QToolButton *btnBrainStorm;
    bool FThoughts = false;
    bool FChanged = false;
    std::function<QString()> FOwnerTitle;
    std::function<QString()> FOwnerSubject;
};
