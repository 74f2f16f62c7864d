#pragma once

#include "platform/stage/Stage.h"
#include "tests/support/Sandbox.h"

#include <QQuickWindow>

/// Uses a stage as a person would, through real input events. Paths are instance names from the root down, as
/// in "menuMC/scrollMenu/ButtonA". The test fails on a QML warning, and on touching what is covered, hidden
/// or parked.
class StageDriver : public Sandbox {
public:
    enum class Pointer { Mouse, Finger };

    explicit StageDriver(QSize windowSize = Stage::extent);
    ~StageDriver();

    /// Shows a layout as the root; QtQuick and Phonics.Platform are imported for it.
    Clip& show(const QByteArray& layout);

    Clip& root() const { return Clip::root(); }
    /// Null when there is none.
    Clip* find(const QString& path) const { return root().child(path); }
    /// The same for a clip that must exist.
    template <typename T = Clip>
    T& at(const QString& path) const
    {
        T* clip = root().child<T>(path);
        if (!clip)
            qFatal("There is no such clip: %s", qPrintable(path));
        return *clip;
    }
    int frame(const QString& path) const { return at(path).currentFrame(); }
    QString text(const QString& path) const;
    /// Whether the clip exists and a tap can land on it.
    bool canTap(const QString& path) const { return tapPoint(path).has_value(); }
    std::optional<QPointF> tapPoint(const QString& path) const;
    /// How far a tap reaches the clip, across and down through its centre, in stage units.
    QSizeF touchSize(const QString& path) const;
    /// The visible texts on the stage, or within a clip; they may be covered.
    QStringList texts(const QString& path = {}) const;

    // Each of these settles before it returns. Points are in stage coordinates.
    StageDriver& tap(const QString& path);
    StageDriver& tapAt(QPointF point) { return pressAt(point).release(); }
    StageDriver& press(const QString& path);
    StageDriver& pressAt(QPointF point);
    StageDriver& moveTo(QPointF point);
    StageDriver& release();
    StageDriver& drag(QPointF from, QPointF to)
    {
        return pressAt(from).moveTo((from + to) / 2).moveTo(to).release();
    }
    StageDriver& key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types ASCII on the keyboard and anything else through the input method.
    StageDriver& type(const QString& text);
    /// Taps a field and types over what it holds.
    StageDriver& fill(const QString& path, const QString& text);

    QImage screenshot() { return window.grabWindow(); }

    Pointer pointer = Pointer::Mouse;
    bool expectsQmlWarnings = false;
    QQuickWindow window;

protected:
    void createStage();

    std::optional<Stage> m_stage;

private:
    StageDriver& settled();
    QPoint inWindow() const;

    QPointF m_point;
};
