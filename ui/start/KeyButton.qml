import QtQuick
import Phonics.Start
import Phonics.Theme

KeyButtonBase {
    id: key

    readonly property color keyColor: currentFrame === 1 ? "#cccccc" : "#aaaaaa"
    readonly property color lineColor: currentFrame === 1 ? "#888888" : "#666666"
    readonly property color charColor: "#000000"

    // The keyboard is shown stretched; this gives the letters their own shape back.
    component KeyLabel: Caption {
        id: label

        font.bold: false
        transform: Scale { xScale: 0.58; origin.x: label.width / 2 }
    }

    totalFrames: 2
    touchMargin: 2.5
    Accessible.role: Accessible.Button
    Accessible.name: character
    Accessible.onPressAction: activate()

    Rectangle {
        anchors.fill: parent
        color: key.pressed ? Qt.darker(key.keyColor, 1.2) : key.keyColor
        border.color: key.lineColor
    }
    KeyLabel { y: 5; width: key.width; size: 16; text: key.character; color: key.charColor }
    KeyLabel { width: key.width / 2; size: 10; text: key.shiftChar; color: key.charColor }
}
