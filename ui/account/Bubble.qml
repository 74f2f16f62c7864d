import QtQuick
import Phonics.Theme

// A help text that points up at its button, `tip` from its left edge.
Rectangle {
    id: bubble

    property alias text: caption.text
    property real tip
    // A longer text wraps, so that the bubble stays within its card.
    property real widest: 540

    width: caption.width + 36
    height: caption.implicitHeight + 20
    radius: 14
    color: Theme.ink

    Rectangle { x: bubble.tip - 8; y: -7; width: 16; height: 16; rotation: 45; color: bubble.color }
    Caption {
        id: caption

        anchors.centerIn: parent
        width: Math.min(implicitWidth, bubble.widest - 36)
        size: 15
        color: Theme.white
        font.bold: false
        fontSizeMode: Text.FixedSize
        wrapMode: Text.WordWrap
    }
}
