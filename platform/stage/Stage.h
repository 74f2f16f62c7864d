#pragma once

#include "platform/stage/Clip.h"

#include <QMatrix4x4>

#include <functional>

class InputRouter;
class QJSEngine;
class QQmlEngine;

/// The top of the display tree: 1024 × 552 units, scaled to fit a window. There is one at a time. It outlives
/// every screen, so it also owns the objects that must.
class Stage : public Clip {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Clip* root READ rootScreen NOTIFY rootChanged)
    /// Device pixels per unit, for drawing pictures sharply.
    Q_PROPERTY(qreal pixelScale READ pixelScale NOTIFY pixelScaleChanged)

public:
    static constexpr QSize extent{1024, 552};

    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    static Stage& instance();
    static Stage* create(QQmlEngine*, QJSEngine*);

    void showRoot(std::unique_ptr<Clip> root);
    Clip* rootScreen() const { return m_root; }
    QQmlEngine& engine() const { return *m_engine; }
    qreal pixelScale() const { return m_pixelScale; }

    /// The topmost clip that takes a tap at that point; the stage itself when there is none.
    Clip* clipAt(QPointF point);

    /// Runs `work` once the window has shown its first picture, or at once when it has; never when `owner` is
    /// gone by then. What the first screen doesn't show waits here, so that the screen shows sooner.
    void afterFirstPicture(const QObject* owner, std::function<void()> work);

    /// Sets how clips that turn out of the plane are seen. The field of view is in degrees.
    void setPerspective(qreal fieldOfView, QPointF centre);
    const QMatrix4x4& projection() const { return m_projection; }

signals:
    void rootChanged();
    void pixelScaleChanged();
    void firstPictureShown();

private:
    void fitWindow();

    std::unique_ptr<QQmlEngine> m_engine;
    InputRouter* m_router;
    QPointer<Clip> m_root;
    QMatrix4x4 m_projection;
    qreal m_pixelScale = 1;
    bool m_pictured = false;
};
