import QtQuick
import Phonics.Theme

// The ground of an account card, with its heading. Its rim sets it off from a panel beneath.
Item {
    property alias heading: caption.text

    anchors.fill: parent

    Rectangle {
        anchors { fill: parent; margins: -3 }
        radius: 29
        color: Theme.shadow
    }
    Surface {
        anchors.fill: parent
        radius: 26
        color: Theme.cream
    }
    Caption {
        id: caption

        x: 60; y: 8; width: parent.width - 120; height: 48
        size: 26
    }
}
