#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>

class Clip;
class QKeyEvent;
class QMouseEvent;
class QQuickItem;
class QTouchEvent;
class Stage;
class TextField;
enum class Input;

/// Turns the window's mouse, touch and key events into the stage's. Qt Quick's own delivery sees a pointer
/// only when it went down on a clip with native input, so a covered text field cannot be reached.
class InputRouter : public QObject {
public:
    explicit InputRouter(Stage& stage);

    Clip* clipAt(QPointF point) const;

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    using Lineage = QList<QPointer<Clip>>;

    /// A finger, or the mouse while its button is down.
    struct Contact {
        Lineage pressed;
        Lineage over;
        QPointF point;
        bool native = false;
    };

    bool routeMouse(const QMouseEvent& event);
    bool routeTouch(const QTouchEvent& event);
    bool routeKey(const QKeyEvent& event);

    void begin(int id, QPointF point);
    void move(int id, QPointF point);
    void end(int id, QPointF point, bool mayClick);
    void cancelAll();
    void hover(const Lineage& over, QPointF point);
    bool hasNativeContact() const;

    static Clip* hit(QQuickItem& item, QPointF scenePoint);
    static void notifyMissing(Input type, const Lineage& these, const Lineage& from, QPointF point);

    QList<TextField*> reachableFields() const;
    void dropUnreachableFocus();

    Stage& m_stage;
    QHash<int, Contact> m_contacts;
    std::optional<int> m_primary; ///< The contact that also sends mouse events.
    Lineage m_hovered;
};
