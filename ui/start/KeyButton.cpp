#include "ui/start/KeyButton.h"

#include "core/data/Config.h"
#include "platform/stage/TextField.h"
#include "ui/start/CustomKeyboard.h"
#include "ui/start/KeyboardTargets.h"

namespace {

TextField* targetField()
{
    for (const KeyboardTarget& target : keyboardTargets) {
        if (Config::menuButtonClick == target.key)
            return Clip::root().child<TextField>(target.field);
    }
    return nullptr;
}

} // namespace

void KeyButton::build(const KeyLayout::Key& key, uint keyWidth)
{
    m_key = key;
    setName(key.character);
    setSize(QSizeF(keyWidth, keyHeight));
    emit built();
}

void KeyButton::init()
{
    if (character() == "Shift")
        return followMode(CustomKeyboard::shift, CustomKeyboard::shiftToggle);
    if (character() == "Caps Lock")
        return followMode(CustomKeyboard::caps, CustomKeyboard::capsToggle);
    on(Input::Enter, "highlight", [this] { gotoAndStop(Look::Highlighted); });
    on(Input::Leave, "unhighlight", [this] { gotoAndStop(Look::Normal); });
    on(Input::Click, "type", [this] { type(); });
}

void KeyButton::followMode(const bool& mode, void (*toggle)())
{
    on(Input::Click, "toggle", toggle);
    on(Input::EnterFrame, "follow", [this, &mode] { gotoAndStop(mode ? Look::Highlighted : Look::Normal); });
}

void KeyButton::type()
{
    static const QHash<QString, QString> blanks{{"Space Bar", " "}, {"Tab", "\t"}, {"Enter", "\n"}};

    TextField* field = targetField();
    QString text = field ? field->text() : QString();
    if (character() == "Backspace") {
        text.chop(!text.isEmpty() && text.back().isLowSurrogate() ? 2 : 1);
    } else if (blanks.contains(character())) {
        text += blanks[character()];
    } else {
        const bool shifted = std::exchange(CustomKeyboard::shift, false) || CustomKeyboard::caps;
        text += shifted ? shiftChar() : character();
    }
    if (field)
        field->setText(text);
}
