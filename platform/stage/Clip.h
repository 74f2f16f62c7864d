#pragma once

#include "platform/stage/Clock.h"
#include "platform/stage/Lifetime.h"
#include "platform/stage/Listeners.h"
#include "platform/stage/Pose.h"

#include <QQuickItem>

/// An object on the stage, with a name, numbered frames, named children and input handlers.
///
/// Its children are the clips inside it, through any number of plain items. A clip with a size takes the
/// taps that fall on it; plain items only draw. A screen class derives from it and starts its work in `init`.
class Clip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int currentFrame READ currentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(int totalFrames MEMBER m_totalFrames)
    /// Frame numbers by label.
    Q_PROPERTY(QVariantMap labels MEMBER m_labels)
    /// The frames on which playing comes to rest.
    Q_PROPERTY(QList<int> stops MEMBER m_stops)
    Q_PROPERTY(bool playing READ isPlaying WRITE setPlaying)
    /// False lets taps through to whatever lies behind, although the clip has a size.
    Q_PROPERTY(bool solid MEMBER m_solid)
    /// How far beyond its edges the clip takes taps.
    Q_PROPERTY(qreal touchMargin MEMBER m_touchMargin)
    /// True hands the input that falls on the clip to its Qt Quick items as well.
    Q_PROPERTY(bool nativeInput READ hasNativeInput WRITE setNativeInput)
    /// When set, the clip's bounds whatever it holds.
    Q_PROPERTY(QRectF fixedBounds MEMBER m_fixedBounds)
    Q_PROPERTY(Pose* pose READ pose CONSTANT)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit Clip(QQuickItem* parent = nullptr);

    QString name() const { return objectName(); }
    void setName(const QString& name);

    // The tree

    /// The root screen, through which screens reach their siblings.
    static Clip& root();
    Clip* parentClip() const;
    /// In layout order, followed by those that code added.
    QList<Clip*> childClips() const;
    /// The child of that name, or null; "a/b" is the child b of the child a.
    Q_INVOKABLE Clip* child(const QString& path) const;
    template <typename T>
    T* child(const QString& path) const
    {
        return dynamic_cast<T*>(child(path));
    }

    /// Puts a clip on top of the others and initialises it. It stays through changes of frame.
    template <typename T>
    T* addChild(std::unique_ptr<T> clip)
    {
        T* added = clip.release();
        adopt(*added);
        return added;
    }
    /// Moves a direct child to that depth, 0 being the back.
    void setChildIndex(Clip& child, qsizetype index);
    /// Ends the clip's names, input and timers at once; it is deleted after the running handler has returned.
    void remove();
    /// Removes the child of that name if there is one.
    void removeChild(const QString& name);
    bool isRemoved() const { return m_removed; }

    // The timeline

    int currentFrame() const { return m_frame; }
    /// The number of a labelled frame, or 0.
    int frameOf(const QString& label) const { return m_labels.value(label).toInt(); }
    /// On return the frame's children exist and are initialised. A frame that the clip lacks is ignored.
    Q_INVOKABLE void gotoAndStop(int frame);
    void gotoAndStop(const QString& label) { gotoAndStop(frameOf(label)); }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void gotoAndStop(Enum frame) { gotoAndStop(static_cast<int>(frame)); }
    template <typename Enum>
    bool shows(Enum frame) const
    {
        return m_frame == static_cast<int>(frame);
    }
    /// Plays on from that frame, past the last to the first, until one of the `stops`.
    void gotoAndPlay(int frame);
    bool isPlaying() const { return m_playing; }
    void setPlaying(bool playing);

    // Input

    /// Attaches a handler under its name; attaching it again changes nothing.
    void on(Input type, const QString& name, InputHandler handler)
    {
        on(type, name, this, std::move(handler));
    }
    /// The same for a handler that must end with `owner`, when this clip may outlive it.
    void on(Input type, const QString& name, const QObject* owner, InputHandler handler);
    void off(Input type, const QString& name) { off(type, name, this); }
    void off(Input type, const QString& name, const QObject* owner);
    /// Sends an event to this clip and up to the stage.
    void dispatch(Input type, QPointF stagePoint = {});
    /// Acts as a tap would, for assistive technology.
    Q_INVOKABLE void activate();
    bool isPressed() const { return m_pressed; }
    bool hasNativeInput() const { return acceptedMouseButtons() != Qt::NoButton; }
    void setNativeInput(bool native);

    // Geometry

    /// The box around the clip and all that it shows, in its own coordinates.
    QRectF bounds() const;
    /// The scaled size of the bounds; setting it sets the scale.
    qreal displayWidth() const;
    qreal displayHeight() const;
    void setDisplayWidth(qreal width);
    void setDisplayHeight(qreal height);
    Pose* pose();

signals:
    void nameChanged();
    void currentFrameChanged();
    void pressedChanged();
    void removed();

protected:
    /// Runs once, when everything that was placed together with this clip exists and its children have run
    /// theirs.
    virtual void init() {}
    /// Runs after `init` and after each change of frame, once the frame's children are initialised.
    virtual void frameEntered() {}

    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class Frame;
    friend class InputRouter;

    static void build(QQuickItem& item, const Clip& owner);
    static void initialise(QQuickItem& item);
    static void discard(QQuickItem& item);

    void adopt(Clip& clip);
    void enterFrame(int frame);
    void tick();
    void updateTicker();
    void deliver(Input type, QPointF stagePoint, const QList<QPointer<Clip>>& receivers);
    /// This clip and its ancestors up to the stage.
    QList<QPointer<Clip>> lineage();
    void setPressed(bool pressed);

    int m_frame = 1;
    int m_totalFrames = 1;
    QVariantMap m_labels;
    QList<int> m_stops;
    Listeners m_listeners;
    Timer m_ticker;
    QRectF m_fixedBounds;
    Pose* m_pose = nullptr;
    qreal m_touchMargin = 0;
    bool m_playing = false;
    bool m_solid = true;
    bool m_pressed = false;
    bool m_initialised = false;
    bool m_removed = false;
};
