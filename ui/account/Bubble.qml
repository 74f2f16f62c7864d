import QtQuick
import Phonics.Theme

// A help text that points up at its button, `tip` from its left edge.
Rectangle {
    id: bubble

    property alias text: caption.text
    property real tip

    width: caption.implicitWidth + 36
    height: caption.implicitHeight + 20
    radius: 14
    color: Theme.ink

    Rectangle { x: bubble.tip - 8; y: -7; width: 16; height: 16; rotation: 45; color: bubble.color }
    Caption { id: caption; anchors.centerIn: parent; size: 15; color: Theme.white; font.bold: false }
}
