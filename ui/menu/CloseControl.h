#pragma once

#include "platform/stage/Clip.h"

/// The root's `closeMC`, which the player brings into view with a movie.
class CloseControl : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(CloseControlBase)
    /// Whether it stands in view, not parked: the layout dims what lies around the stage only then.
    Q_PROPERTY(bool inView READ isInView NOTIFY inViewChanged)

public:
    explicit CloseControl(QQuickItem* parent = nullptr);

    bool isInView() const;

signals:
    void inViewChanged();

protected:
    void init() override;
};
