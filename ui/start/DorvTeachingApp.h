#pragma once

#include "platform/stage/Clip.h"

/// The root screen. It shows one `RootState` at a time; what is placed on a state wires itself up by name.
class DorvTeachingApp : public Clip {
    Q_OBJECT
    QML_ELEMENT
    /// Set once a lesson has told that the device has no sound, which the later lessons of the run then leave
    /// unsaid.
    Q_PROPERTY(bool silenceTold MEMBER m_silenceTold NOTIFY silenceToldChanged)

public:
    /// Puts a new root on the stage, showing the start screen.
    static void show();

    /// For a playing movie: the lesson menu's operation, which is needed where there is no menu too.
    Q_INVOKABLE static void reload_func(const QString& path);

signals:
    void silenceToldChanged();

protected:
    void init() override;
    void frameEntered() override;

private:
    bool m_silenceTold = false;
};
