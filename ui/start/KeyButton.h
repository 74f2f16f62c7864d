#pragma once

#include "platform/stage/Clip.h"
#include "ui/start/KeyLayout.h"

/// One key of the on-screen keyboard. It types into the field that `Config::menuButtonClick` names.
class KeyButton : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyButtonBase)
    Q_PROPERTY(QString character READ character NOTIFY built)
    Q_PROPERTY(QString shiftChar READ shiftChar NOTIFY built)

public:
    enum class Look { Normal = 1, Highlighted };

    static constexpr uint keyHeight = 35;

    /// Gives the key its labels and its size, before it is put on the stage.
    void build(const KeyLayout::Key& key, uint keyWidth);

    uint code() const { return m_key.code; }
    QString character() const { return m_key.character; }
    QString shiftChar() const { return m_key.shiftChar; }

signals:
    void built();

protected:
    void init() override;

private:
    void followMode(const bool& mode, void (*toggle)());
    void type();

    KeyLayout::Key m_key;
};
