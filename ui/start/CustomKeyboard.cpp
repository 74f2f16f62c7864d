#include "ui/start/CustomKeyboard.h"

#include "platform/net/Resources.h"
#include "platform/stage/Library.h"
#include "platform/stage/Stage.h"
#include "ui/start/KeyButton.h"

namespace {
constexpr auto layoutFile = "xml/keys.xml";
constexpr qreal gap = 5;
} // namespace

void CustomKeyboard::shiftToggle()
{
    shift = !shift;
    caps = false;
}

void CustomKeyboard::capsToggle()
{
    caps = !caps;
    shift = false;
}

uint CustomKeyboard::checkWidth(const QString& label)
{
    static const QHash<QString, uint> wideKeys{{"Tab", 75},       {"Enter", 75}, {"Backspace", 75},
                                               {"Caps Lock", 75}, {"Shift", 95}, {"Space Bar", 595}};
    return wideKeys.value(label, 35);
}

void CustomKeyboard::init()
{
    Resources::loadBytes(layoutFile, this, [this](const Http::Answer& xml) {
        if (!xml)
            return qWarning("ioErrorHandler: %s cannot be read", layoutFile);
        // The keyboard starts parked, so its keys need not hold up the first picture of the start screen.
        Stage::instance().afterFirstPicture(this,
                                            [this, layout = KeyLayout::parse(*xml)] { addKeys(layout); });
    });
}

void CustomKeyboard::addKeys(const KeyLayout& layout)
{
    Clip& holder = *child("holder");
    QPointF place;
    for (const QList<KeyLayout::Key>& row : layout.rows) {
        place.setX(gap);
        for (const KeyLayout::Key& key : row) {
            auto button = Library::create<KeyButton>("Start/KeyButton");
            button->setPosition(place);
            button->build(key, checkWidth(key.character));
            place.rx() += button->width() + gap;
            holder.addChild(std::move(button));
        }
        place.ry() += KeyButton::keyHeight + gap;
    }
}
