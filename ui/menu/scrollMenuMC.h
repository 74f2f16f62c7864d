#pragma once

#include "core/data/Modules.h"
#include "platform/media/Sound.h"
#include "ui/menu/LessonLoadSwf.h"

/// The lesson menu: the openers, panels and module lights of all six sections, and the launch of their
/// lessons.
class scrollMenuMC : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonMenuBase)

public:
    enum class PanelFrame { Closed = 1, Open };

    /// The movie path and the record name of the lesson launched last.
    static inline QString filestring;
    static inline QString filestring2;
    /// The menu's player slot.
    static inline std::unique_ptr<LessonLoadSwf> loadSwf;

    /// Opens the module's panel, closes the others of its group and wires it.
    void openModule(const Module& module);
    static void playItem(const LessonItem& item);

    /// For a playing movie: replaces it with the movie at that path.
    Q_INVOKABLE static void reload_func(const QString& path);
    Q_INVOKABLE static void close_func();
    /// Writes a play record, unless the guest is playing.
    Q_INVOKABLE static void sendresult(const QString& stageName, int timeUse, const QString& recordName);

    /// Takes the refresh button off the screen, and brings it back.
    Q_INVOKABLE static void MoveAway();
    Q_INVOKABLE static void MoveBack();

protected:
    void init() override;

private:
    static void showlesson();

    Sound ButtonSound{"zoom3"};
};
