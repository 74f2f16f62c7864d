#pragma once

#include "platform/stage/Clip.h"

/// The class chooser: it shows a teacher's current class, and each tap moves on to the next. For anyone else
/// it only shows what the account controller writes into its `classname`.
class chooseclass : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClassChooserBase)
    /// Whether a tap leads to another class.
    Q_PROPERTY(bool hasChoice READ hasChoice NOTIFY classesCounted)

public:
    /// Selects the first class and lets taps change it. It does not repaint the lights.
    void setdefaultclass();
    void setlessonCL_1A_M1_();

    bool hasChoice() const { return m_totalclass > 1; }

signals:
    void classesCounted();

protected:
    void init() override;

private:
    void changeclass();
    /// Makes the class at `m_currentclick` the current one; false when there is none.
    bool select();

    int m_currentclick = 0;
    std::optional<int> m_totalclass;
};
