#pragma once

#include "platform/stage/Clip.h"

struct KeyLayout;

/// The start screen's on-screen keyboard. Its keys appear once its layout file has loaded.
class CustomKeyboard : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyboardBase)

public:
    /// The modes of all keyboards; they are never both on.
    static inline bool shift = false;
    static inline bool caps = false;

    static void shiftToggle();
    static void capsToggle();
    static uint checkWidth(const QString& label);

protected:
    void init() override;

private:
    void addKeys(const KeyLayout& layout);
};
