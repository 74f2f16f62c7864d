#pragma once

#include "ui/browse/DragView.h"

/// The background of a type tab's list. No press starts its vertical drag: only the tab's arrows move it.
class dragbg : public DragView {
    Q_OBJECT
    QML_NAMED_ELEMENT(Dragbg)

public:
    static inline bool candrag = true;
    /// False from the begin of a drag to its end.
    static inline bool clickfalse = true;

protected:
    void init() override;

    void touchBegin(const InputEvent&) override {}
    void touchBeginC(const InputEvent&) override {}
    void OnDragBegin(const InputEvent& event) override;
    void OnDragMove(const InputEvent& event) override;
    void OnDragEnd(const InputEvent&) override { clickfalse = true; }
};
