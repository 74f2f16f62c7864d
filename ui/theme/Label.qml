import QtQuick
import Phonics.Platform

// A text that code writes. Give it a size; taps pass through it.
TextField {
    id: label

    property alias size: caption.size
    property alias color: caption.color
    property bool bold: true
    property alias horizontalAlignment: caption.horizontalAlignment
    property alias verticalAlignment: caption.verticalAlignment
    property alias wrapMode: caption.wrapMode

    solid: false
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Caption {
        id: caption

        anchors.fill: parent
        text: label.text
        font.bold: label.bold
        elide: Text.ElideRight
    }
}
