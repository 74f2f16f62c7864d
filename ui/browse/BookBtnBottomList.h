#pragma once

#include "ui/browse/DragView.h"

/// A strip whose x is the pointer's horizontal distance from the press.
class BookBtnBottomList : public DragView {
    Q_OBJECT
    QML_ELEMENT

public:
    void addItem() {}

protected:
    void OnDragMove(const InputEvent& event) override { setX(event.stage.x() - stageBeginX); }
};
